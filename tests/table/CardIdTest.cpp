/*
 * Checks the card-number helpers and card names. Numbers 0 to 51 run through the four suits in
 * blocks of thirteen, and the middle two suits are red. CardName gives an English or Russian name
 * depending on the global RusInterface. Face-down cards, marks, backs and unknown ids each get a
 * name of their own.
 */
#include "core/Settings.h"
#include "table/CardId.h"

#include <gtest/gtest.h>

namespace {

// Worked example: card 38 is 2 × 13 + 12, so suit 2 and rank 12, and suit 2 is red.
TEST(CardIdTest, SuitRankAndColourFollowTheCardNumber)
{
    struct Case {
        int card, suit, rank;
        bool red;
    };
    const Case cases[] = {
        {0, 0, 0, false},   // Ace of clubs
        {12, 0, 12, false}, // King of clubs
        {13, 1, 0, true},   // Ace of diamonds
        {26, 2, 0, true},   // Ace of hearts
        {38, 2, 12, true},  // King of hearts
        {39, 3, 0, false},  // Ace of spades
        {51, 3, 12, false}, // King of spades
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CardSuit(c.card), c.suit) << c.card;
        EXPECT_EQ(CardRank(c.card), c.rank) << c.card;
        EXPECT_EQ(IsRed(c.card), c.red) << c.card;
    }
}

TEST(CardIdTest, NamesInBothLanguages)
{
    struct Case {
        int picture;
        bool faceUp;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {0, true, "Ace of clubs", "Туз треф"},
        {1, true, "2 of clubs", "2 треф"},
        {22, true, "10 of diamonds", "10 бубен"},
        {35, true, "10 of hearts", "10 червей"},
        {23, true, "Jack of diamonds", "Валет бубен"},
        {50, true, "Queen of spades", "Дама пик"},
        {38, true, "King of hearts", "Король червей"},
        {51, true, "King of spades", "Король пик"},
        {51, false, "Face-down card", "Карта рубашкой вверх"},
        {PlaceholderMark, false, "Face-down card", "Карта рубашкой вверх"},
        {PlaceholderMark, true, "Empty place", "Пустое место"},
        {NoRedealMark, true, "Stock exhausted", "Колода кончилась"},
        {RedealMark, true, "Turn the waste over", "Перевернуть сброс"},
        {FirstBackPicture, true, "Back 1", "Рубашка 1"},
        {FirstBackPicture + 9, true, "Back 10", "Рубашка 10"},
    };
    for (const Case& c : cases) {
        // RusInterface is set before each call because CardName reads it every time it builds a
        // name.
        RusInterface = 0;
        EXPECT_EQ(CardName(c.picture, c.faceUp), QString::fromUtf8(c.english)) << c.picture;
        RusInterface = 1;
        EXPECT_EQ(CardName(c.picture, c.faceUp), QString::fromUtf8(c.russian)) << c.picture;
    }
}

// Ids outside the picture range (-1, PictureCount, 1000) must still get a non-empty name that
// differs from card 0's, so a bad id is never named as the Ace of clubs.
TEST(CardIdTest, UnknownPictureStillHasAName)
{
    for (int id : {-1, PictureCount, 1000}) {
        EXPECT_FALSE(CardName(id, true).isEmpty()) << id;
        EXPECT_NE(CardName(id, true), CardName(0, true)) << id;
    }
}

} // namespace
