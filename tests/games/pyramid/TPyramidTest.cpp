// The Pyramid window played with real mouse clicks on its card windows, and from the keyboard
// (offscreen).

#include "games/pyramid/TPyramid.h"

#include "club/Club.h"
#include "core/Settings.h"
#include "table/CardId.h"
#include "table/SolStatic.h"
#include "tests/table/GameWindowFixture.h"
#include "tests/table/GameWindowTestKit.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

using namespace game_test;

namespace {

constexpr int Pyr = PyramidRules::PyramidPile;
constexpr int Open = PyramidRules::OpenPile;
constexpr int Discard = PyramidRules::DiscardPile;
constexpr int Stock = PyramidRules::StockPile;

class PyramidWindow : public game_test::GameWindowTest<TPyramid, GamePyramid> {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        AutoPlay = false;
    }
    // The discard pile's top window, or its empty place.
    static void ClickDiscard(TPyramid& game)
    {
        ClickCard(game, Discard,
                  game.rules().table().discard.empty() ? PyramidRules::DiscardPlaceholderCode
                                                       : PyramidRules::DiscardCode);
    }
};

// The 24 pairs adding up to 13: low rank q (Ace .. Six) with high rank 11 - q, in each suit.
std::pair<int, int> Pair(int q, int suit) { return {suit * 13 + q, suit * 13 + 11 - q}; }

// Pyramid positions holding the pairs of Aces, Twos and Threes, taken off row by row from the
// bottom; the four Kings lie at the end of rows 6, 4, 2 and at the apex.
constexpr std::pair<int, int> PyramidPairs[12] = {{21, 22}, {23, 24}, {25, 26}, {15, 16},
                                                  {17, 18}, {19, 20}, {10, 11}, {12, 13},
                                                  {6, 7},   {8, 9},   {3, 4},   {1, 2}};
constexpr int KingPlaces[4] = {27, 14, 5, 0};

// The stock (turned from deck[23] down) gives the twelve low cards of the Fours, Fives and
// Sixes pairs first, then their high cards in the opposite order, so that each pairs with the
// discard pile's top.
std::vector<int> WinnableDeck()
{
    std::vector<int> deck(52, -1);
    for (int i = 0; i < 12; ++i) {
        const auto [low, high] = Pair(i / 4, i % 4);
        deck[51 - PyramidPairs[i].first] = low;
        deck[51 - PyramidPairs[i].second] = high;
    }
    for (int s = 0; s < 4; ++s)
        deck[51 - KingPlaces[s]] = s * 13 + 12;
    for (int i = 0; i < 12; ++i) {
        const auto [low, high] = Pair(3 + i / 4, i % 4);
        deck[23 - i] = low;
        deck[i] = high; // turned 13th to 24th: the last low card's partner first
    }
    return deck;
}

} // namespace

TEST_F(PyramidWindow, AWholeGameWonWithRealClicks)
{
    const std::vector<int> deck = WinnableDeck();
    TPyramid* game = launch(deck);
    EXPECT_EQ(CurrentGame, game);
    EXPECT_EQ(stats().gamesPlayed, 1.0f) << "counted at the deal";
    EXPECT_EQ(game->scoreLabel()->geometry(), QRect(15, 150, 90, 24));
    EXPECT_EQ(game->timeLabel()->geometry(), QRect(15, 180, 90, 24));
    EXPECT_EQ(Card(*game, Stock, PyramidRules::StockCode)->pos(), QPoint(15, 5));

    // The pyramid, bottom up.
    int next = 0;
    for (int row = 6; row >= 0; --row) {
        for (; next < 12 && PyramidRules::rowOf(PyramidPairs[next].first) == row; ++next) {
            const int before = game->score();
            ClickCard(*game, Pyr, PyramidPairs[next].first);
            ClickCard(*game, Pyr, PyramidPairs[next].second);
            ASSERT_EQ(game->score(), before + 2) << game->dump();
        }
        for (int king : KingPlaces)
            if (PyramidRules::rowOf(king) == row) {
                const int before = game->score();
                ClickCard(*game, Pyr, king);
                ASSERT_EQ(game->score(), before + 1) << game->dump();
            }
    }
    EXPECT_EQ(game->score(), 28);

    // Twelve low cards onto the discard pile, fanned over its edge.
    for (int i = 0; i < 12; ++i) {
        ClickCard(*game, Stock, PyramidRules::StockCode);
        EXPECT_FALSE(Card(*game, Stock, PyramidRules::StockCode)->isEnabled());
        EXPECT_EQ(Card(*game, Open, PyramidRules::OpenCode)->pos(), QPoint(20, 20));
        ClickCard(*game, Open, PyramidRules::OpenCode);
        ClickDiscard(*game);
    }
    const TCardWindow* top = Card(*game, Discard, PyramidRules::DiscardCode);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->pos(), QPoint(136, 10));
    EXPECT_EQ(top->pictureId, deck[12]);
    int atEdge = 0;
    for (const TCardWindow* w : game->cardWindows())
        atEdge += w->pos() == QPoint(98, 10);
    EXPECT_EQ(atEdge, 1) << game->dump();

    // Their partners take them off again, one by one.
    testing_support::Sounds().clear();
    for (int i = 0; i < 12; ++i) {
        ClickCard(*game, Stock, PyramidRules::StockCode);
        ClickCard(*game, Open, PyramidRules::OpenCode);
        const int before = game->score();
        ClickDiscard(*game);
        ASSERT_EQ(game->score(), before + 2) << game->dump();
    }
    EXPECT_EQ(testing_support::Sounds().count("sstop.wav"), 1);
    EXPECT_NE(game->cardAt({Discard, PyramidRules::DiscardPlaceholderCode}), nullptr);
    EXPECT_EQ(game->cardAt({Stock, PyramidRules::StockCode}), nullptr);
    EXPECT_EQ(game->view().painted, (std::vector<PaintedCard>{{10, 10, NoRedealMark, true}}));

    EXPECT_EQ(game->score(), 52);
    EXPECT_TRUE(game->gameOver());
    EXPECT_EQ(game->scoreLabel()->text(), "Score:   52");
    EXPECT_EQ(TourScores[GamePyramid], 52);
    EXPECT_EQ(stats().gamesWon, 1.0f);
    EXPECT_EQ(stats().results[0].score, 52);
    EXPECT_EQ(winSounds(), 1);
    game->Tick();
    EXPECT_EQ(winSounds(), 1) << "the fanfare plays once";
    EXPECT_FALSE(BackUpHook);
}

TEST_F(PyramidWindow, AutoPlayTurnsTheStockWheneverTheOpenPlaceIsEmpty)
{
    AutoPlay = true;
    const std::vector<int> deck = WinnableDeck();
    TPyramid* game = launch(deck);
    Settle(*game);
    EXPECT_EQ(Card(*game, Open, PyramidRules::OpenCode)->pictureId, deck[23]);
    EXPECT_FALSE(Card(*game, Stock, PyramidRules::StockCode)->isEnabled());
    ClickCard(*game, Open, PyramidRules::OpenCode);
    ClickDiscard(*game);
    Settle(*game);
    EXPECT_EQ(Card(*game, Open, PyramidRules::OpenCode)->pictureId, deck[22]);
    EXPECT_EQ(game->score(), 0) << "nothing but the stock is automatic";
    EXPECT_EQ(game->rules().table().discard, std::vector<int>({deck[23]}));
}

TEST_F(PyramidWindow, ADoubleClickActsAsTwoClicks)
{
    const std::vector<int> deck = WinnableDeck();
    TPyramid* game = launch(deck);
    // On the stock: the card turns, and the second click selects it on the open place.
    DoubleClickCard(*game, Stock, PyramidRules::StockCode);
    const TCardWindow* open = Card(*game, Open, PyramidRules::OpenCode);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->pictureId, deck[23]);
    EXPECT_TRUE(open->highlighted);
    // On a pyramid card: select, then unselect.
    ClickCard(*game, Open, PyramidRules::OpenCode);
    testing_support::Sounds().clear();
    DoubleClickCard(*game, Pyr, 21);
    EXPECT_EQ(testing_support::Sounds(), QStringList({"select.wav", "unselect.wav"}));
    EXPECT_FALSE(Card(*game, Pyr, 21)->highlighted);
}

TEST_F(PyramidWindow, BackUpAfterAPairBringsBothCardsBack)
{
    const std::vector<int> deck = WinnableDeck();
    TPyramid* game = launch(deck);
    EXPECT_FALSE(BackUpHook) << "nothing to take back after the deal";
    ClickCard(*game, Pyr, 21);
    ClickCard(*game, Pyr, 22);
    ASSERT_EQ(game->score(), 2);
    EXPECT_TRUE(Card(*game, Pyr, 15)->isEnabled());
    ClickCard(*game, Stock, PyramidRules::StockCode); // no snapshot of its own

    ASSERT_TRUE(bool(BackUpHook));
    BackUpHook();
    EXPECT_EQ(game->score(), 0);
    EXPECT_EQ(Card(*game, Pyr, 21)->pictureId, deck[30]);
    EXPECT_EQ(Card(*game, Pyr, 22)->pictureId, deck[29]);
    EXPECT_FALSE(Card(*game, Pyr, 15)->isEnabled());
    EXPECT_EQ(game->cardAt({Open, PyramidRules::OpenCode}), nullptr)
        << "the stock turn after the pair goes back with it";
    EXPECT_TRUE(Card(*game, Stock, PyramidRules::StockCode)->isEnabled());
    EXPECT_FALSE(BackUpHook) << "a second BackUp does nothing";
}

TEST_F(PyramidWindow, TheKeyboardCursorGoesCardByCardAlongARowAndPlaysAPair)
{
    const std::vector<int> deck = WinnableDeck();
    TPyramid* game = launch(deck);
    auto press = [&](Qt::Key key) {
        QTest::keyClick(game, key);
        Settle(*game);
    };
    auto place = [&] {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(game->keyboardCursor());
        return a ? a->text(QAccessible::Description).toStdString() : std::string("none");
    };
    EXPECT_EQ(place(), "Stock");
    for (int i = 0; i < 12 && game->keyboardCursor() != Card(*game, Pyr, 21); ++i)
        press(Qt::Key_Tab);
    ASSERT_EQ(game->keyboardCursor(), Card(*game, Pyr, 21));

    // The cards of a row share their place's words, but each is a stop of its own.
    for (int p = 22; p <= 27; ++p) {
        press(Qt::Key_Right);
        EXPECT_EQ(game->keyboardCursor(), Card(*game, Pyr, p));
        EXPECT_EQ(place(), "Row 7");
    }
    for (int p = 26; p >= 21; --p) {
        press(Qt::Key_Left);
        EXPECT_EQ(game->keyboardCursor(), Card(*game, Pyr, p));
    }

    // The Ace and the Queen beside it, taken off with Enter; the cursor moves on to the card
    // they uncovered.
    press(Qt::Key_Return);
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    EXPECT_EQ(game->score(), 2);
    EXPECT_EQ(game->keyboardCursor(), Card(*game, Pyr, 15));
    EXPECT_EQ(place(), "Row 6");
}
