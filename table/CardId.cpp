/*
 * `CardName` turns a picture id into a spoken name by passing `Tr` an English and a Russian text.
 * A face-down card wins over any id, then the ids are checked as faces, backs, table marks and
 * finally unknown.
 */
#include "table/CardId.h"

#include "core/Texts.h"

QString CardName(int pictureId, bool faceUp)
{
    if (!faceUp)
        return Tr("Face-down card", "Карта рубашкой вверх");
    if (pictureId >= 0 && pictureId < 52) {
        static const char* const ranksEn[] = {"Ace", "2", "3", "4",  "5",     "6",    "7",
                                              "8",   "9", "10", "Jack", "Queen", "King"};
        static const char* const ranksRu[] = {"Туз", "2", "3",  "4",     "5",    "6",     "7",
                                              "8",   "9", "10", "Валет", "Дама", "Король"};
        static const char* const suitsEn[] = {"clubs", "diamonds", "hearts", "spades"};
        static const char* const suitsRu[] = {"треф", "бубен", "червей", "пик"};
        const int rank = CardRank(pictureId);
        const int suit = CardSuit(pictureId);
        // Example: id 50 gives rank 11 and suit 3, so "Queen of spades".
        return Tr(QString::fromUtf8(ranksEn[rank]) + " of " + suitsEn[suit],
                  QString::fromUtf8(ranksRu[rank]) + ' ' + QString::fromUtf8(suitsRu[suit]));
    }
    if (pictureId >= FirstBackPicture && pictureId < FirstBackPicture + BackPictureCount) {
        // Backs are numbered from 1: id 52 gives "Back 1" and id 61 gives "Back 10".
        const QString n = QString::number(pictureId - FirstBackPicture + 1);
        return Tr("Back ", "Рубашка ") + n;
    }
    switch (pictureId) {
    case NoRedealMark: return Tr("Stock exhausted", "Колода кончилась");
    case PlaceholderMark: return Tr("Empty place", "Пустое место");
    case RedealMark: return Tr("Turn the waste over", "Перевернуть сброс");
    default: return Tr("Unknown card", "Неизвестная карта");
    }
}
