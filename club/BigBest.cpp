/*
 * Builds the Glory hall window by collecting a pointer to every club record into one view. It
 * ranks them for tours, small tours, the general rating and each game, adding one page per
 * ranking. OpenGloryHall creates such a window and shows it.
 */
#include "club/BigBest.h"

#include "club/BigBestPages.h"
#include "club/Club.h"
#include "club/Rankings.h"
#include "club/StatTabRows.h"
#include "core/Texts.h"

#include <vector>

TBigBest::TBigBest(QWidget* parent) : TStatWindow(5, Tr("Glory hall", "Зал славы"), parent)
{
    std::vector<const PlayerRecord*> members;
    members.reserve(size_t(ClubCount()));
    for (int i = 0; i < ClubCount(); ++i)
        members.push_back(&ClubRecord(i));
    const ClubView club(members.data(), members.size());

    // The pages get finished lines only: nothing here refers into the club table afterwards.
    QWidget* const pages = pageParent();
    addPage(TourTabName(),
            new TRatingDlg(ResultLines(club, RankResults(club, &PlayerRecord::tourStats)), pages));
    addPage(SmallTourTabName(),
            new TRatingDlg(ResultLines(club, RankResults(club, &PlayerRecord::smallTourStats)), pages));
    addPage(Tr("General rating", "Общий рейтинг"),
            new TRatingDlg(GeneralRatingLines(club, RankGeneralRating(club)), pages));
    // One TGameRating page per game index, from 0 to StatisticsGameCount - 1.
    for (int game = 0; game < StatisticsGameCount; ++game)
        addPage(GameTabName(game), new TGameRating(GameRatingLines(club, game), pages));
    // Page 0, the tours ranking, is the one shown first.
    showFirst(0);
}

TBigBest* OpenGloryHall(QWidget* parent)
{
    auto* dialog = new TBigBest(parent);
    dialog->show();
    return dialog;
}
