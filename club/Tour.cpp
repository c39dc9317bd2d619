#include "club/Tour.h"

#include "club/BigBest.h"
#include "club/Club.h"
#include "club/CurScore.h"
#include "club/HallOfFame.h"
#include "core/Ask.h"
#include "core/Clock.h"
#include "core/Sound.h"
#include "core/Texts.h"

#include <numeric>

bool TourActive = false;

namespace {

// The game the small tour hands over to: the first one of the full tour alone.
constexpr int FirstFullTourGame = GameTurkishKerchief;

// The scores are written on the games' ticks; a card played since then counts as well.
void storeLiveScore(TourTable& table)
{
    const int kind = table.liveKind();
    if (kind >= 0 && kind < GameCount)
        table.scores()[size_t(kind)] = table.liveScore();
}

// The first game from `kind` on that this table can deal; GameCount when none is left.
int nextPlayable(const TourTable& table, int kind)
{
    while (kind < GameCount && !table.available(kind))
        ++kind;
    return kind;
}

void record(bool fullTour, int total)
{
    PlayerRecord* player = CurrentPlayer();
    if (!player)
        return;
    AddResult(fullTour ? player->tourStats : player->smallTourStats,
              MakeResultEntry(total, LocalNow()));
}

} // namespace

int TourTotal(const TourScoreArray& scores)
{
    return std::accumulate(scores.begin(), scores.end(), 0);
}

void StartTour(TourTable& table)
{
    if (table.busy() || TourActive)
        return;
    TourActive = true;
    // The abandoned game writes its score as it goes; the clearing below wipes it again.
    table.deleteGame();
    table.scores().fill(0);
    PlaySoundFile("tour.wav");
    table.setGameKind(-1);
    NextTourGame(table);
}

void NextTourGame(TourTable& table)
{
    if (table.busy() || !TourActive)
        return;
    table.dropBackUp();
    const int current = table.gameKind();
    const int next = nextPlayable(table, current + 1);
    if (next >= GameCount) {
        FinishTour(table);
        return;
    }
    storeLiveScore(table);
    const int total = TourTotal(table.scores());
    if (!table.launch(next))
        return; // still at the same game: the player may try again
    if (current < FirstFullTourGame && next >= FirstFullTourGame)
        record(false, total);
}

void FinishTour(TourTable& table)
{
    if (table.busy() || !TourActive)
        return;
    const bool fullTour = table.gameKind() >= FirstFullTourGame;
    const AskAnswer answer =
        Ask(Tr("Are you shure?", "Вы уверены?"),
            fullTour ? Tr("Finish tour", "Закончить тур")
                     : Tr("Finish small tour", "Закончить малый тур"),
            AskButtons::YesNo, AskIcon::Question, table.window());
    if (answer != AskAnswer::Yes)
        return;
    TourActive = false;
    storeLiveScore(table);
    const int total = TourTotal(table.scores());
    record(fullTour, total);
    if (const PlayerRecord* player = CurrentPlayer())
        EnterHallOfFame(total, PlayerNameBytes(*player));
    // A move may have started while the question was open; the score can wait for it.
    if (!table.busy())
        ShowCurScore(table.window(), table.scores());
    OpenGloryHall(table.window());
}

void ShowTourScore(TourTable& table)
{
    if (table.busy() || !TourActive)
        return;
    storeLiveScore(table);
    ShowCurScore(table.window(), table.scores());
}

void AbandonTour()
{
    TourActive = false;
}
