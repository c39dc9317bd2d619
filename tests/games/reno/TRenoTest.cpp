// The Reno window played with real mouse clicks on its card windows, and from the keyboard
// (offscreen).

#include "games/reno/TReno.h"

#include "club/Club.h"
#include "core/Settings.h"
#include "table/CardId.h"
#include "table/CardWindow.h"
#include "table/SolStatic.h"
#include "tests/table/GameWindowFixture.h"
#include "tests/table/GameWindowTestKit.h"
#include "TestSupport.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace game_test;
using R = RenoRules;

namespace {

class RenoWindow : public game_test::GameWindowTest<TReno, GameReno> {};

std::vector<int> Suit(const char* suit, int fromRank)
{
    static const char ranks[] = "A23456789TJQK";
    std::vector<int> cards;
    for (int r = fromRank; r < 13; ++r)
        cards.push_back(CardFromText(std::string{ranks[r], suit[0]}));
    return cards;
}

// The four Aces in the columns; the reserve turns up the clubs from the Two and then the Two,
// Three and Four of diamonds; the stock turns up the rest of the diamonds, the hearts and the
// spades, in playing order.
std::vector<int> WinnableDeck()
{
    std::vector<int> deck(52, -1);
    const std::vector<int> aces = CardsFromText("AC AD AH AS");
    for (int c = 0; c < 4; ++c)
        deck[51 - c] = aces[c];
    std::vector<int> reserve = Suit("C", 1);
    for (int card : CardsFromText("2D 3D 4D"))
        reserve.push_back(card);
    for (int i = 0; i < 15; ++i)
        deck[33 + i] = reserve[i]; // the reserve down is deck[33]
    std::vector<int> stock = Suit("D", 4);
    for (const char* suit : {"H", "S"})
        for (int card : Suit(suit, 1))
            stock.push_back(card);
    for (int i = 0; i < 33; ++i)
        deck[32 - i] = stock[i]; // the stock top is deck[32]
    return deck;
}

} // namespace

TEST_F(RenoWindow, AWholeGameWonWithRealClicks)
{
    AutoPlay = false;
    TReno* game = launch(WinnableDeck());
    EXPECT_EQ(stats().gamesPlayed, 1.0f) << "counted at the deal";

    for (int c = 0; c < 4; ++c)
        DoubleClickCard(*game, R::TableauPile, c * RenoColumnRows);
    ASSERT_EQ(game->score(), 4) << game->dump();

    // The clubs and the Two and Three of diamonds from the reserve.
    for (int n = 0; n < 14; ++n) {
        ClickCard(*game, R::ReserveDownPile, R::ReserveCode);
        DoubleClickCard(*game, R::ReserveUpPile, R::ReserveCode);
        ASSERT_EQ(game->score(), 5 + n) << game->dump();
    }

    // The Five of diamonds cannot go up yet: discarded, it lies at (100, 10) itself, and the
    // stock answers again.
    ClickCard(*game, R::StockPile, R::StockCode);
    TCardWindow* up = Card(*game, R::StockUpPile, R::StockUpCode);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->pos(), QPoint(20, 20));
    EXPECT_EQ(up->pictureId, CardFromText("5D"));
    EXPECT_FALSE(Card(*game, R::StockPile, R::StockCode)->isEnabled());
    ClickCard(*game, R::StockUpPile, R::StockUpCode);
    ClickCard(*game, R::WastePile, R::WastePlaceholderCode);
    TCardWindow* top = Card(*game, R::WastePile, R::WasteCode);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->pictureId, CardFromText("5D"));
    EXPECT_EQ(top->pos(), QPoint(100, 10));
    EXPECT_EQ(game->cardAt({R::StockUpPile, R::StockUpCode}), nullptr);
    EXPECT_TRUE(Card(*game, R::StockPile, R::StockCode)->isEnabled());

    // The last reserve card stops the reserve; then the waste's Five follows it up.
    testing_support::Sounds().clear();
    ClickCard(*game, R::ReserveDownPile, R::ReserveCode);
    EXPECT_TRUE(testing_support::Sounds().contains("sstop.wav"));
    DoubleClickCard(*game, R::ReserveUpPile, R::ReserveCode);
    DoubleClickCard(*game, R::WastePile, R::WasteCode);
    ASSERT_EQ(game->score(), 20) << game->dump();
    const TCardWindow* place = Card(*game, R::WastePile, R::WastePlaceholderCode);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->pictureId, PlaceholderMark);
    EXPECT_TRUE(game->rules().table().reserveExhausted());

    // The rest of the stock straight from the stock up; the King of diamonds goes through an
    // empty column, which takes Kings now that the reserve is gone.
    for (int n = 0; n < 32; ++n) {
        testing_support::Sounds().clear();
        ClickCard(*game, R::StockPile, R::StockCode);
        EXPECT_EQ(testing_support::Sounds().contains("sstop.wav"), n == 31) << n;
        if (game->rules().table().stockUp == CardFromText("KD")) {
            ClickCard(*game, R::StockUpPile, R::StockUpCode);
            ClickCard(*game, R::TableauPile, 0);
            ASSERT_EQ(game->rules().table().columns[0], CardsFromText("KD")) << game->dump();
            DoubleClickCard(*game, R::TableauPile, 0);
        } else {
            DoubleClickCard(*game, R::StockUpPile, R::StockUpCode);
        }
        ASSERT_EQ(game->score(), 21 + n) << game->dump();
    }
    EXPECT_EQ(game->cardAt({R::StockPile, R::StockCode}), nullptr);
    ASSERT_EQ(game->score(), 52);
    EXPECT_TRUE(game->gameOver());
    EXPECT_EQ(game->scoreLabel()->text(), "Score:   52");
    EXPECT_EQ(TourScores[GameReno], 52);
    EXPECT_FALSE(BackUpHook);
    EXPECT_EQ(stats().gamesPlayed, 1.0f);
    EXPECT_EQ(stats().gamesWon, 1.0f);
    EXPECT_EQ(stats().results[0].score, 52);
    game->Tick();
    Settle(*game);
    EXPECT_EQ(winSounds(), 1);
}

TEST_F(RenoWindow, AutoPlayTurnsBothPilesAndPlaysEveryPlace)
{
    AutoPlay = true;
    TReno* game = launch(WinnableDeck());
    Settle(*game);
    // The Aces, and the Two of clubs from the reserve; the next reserve card and the first
    // stock card are turned up without a click and wait.
    EXPECT_EQ(game->score(), 5) << game->dump();
    EXPECT_EQ(game->rules().table().reserveUp, CardFromText("3C"));
    EXPECT_EQ(game->rules().table().stockUp, CardFromText("5D"));
    EXPECT_TRUE(game->rules().table().waste.empty()) << "only the player discards";
    EXPECT_FALSE(BackUpHook);

    // A column, the waste top, the reserve up and the stock up all go up.
    AutoPlay = false;
    RenoTable position;
    position.columns[0] = CardsFromText("AC");
    position.waste = CardsFromText("7S AD");
    position.reserveUp = CardFromText("AH");
    position.stockUp = CardFromText("AS");
    position.stock.cards = CardsFromText("9C");
    position.reserve.cards = CardsFromText("9D");
    game->layPosition(RenoRules(position));
    AutoPlay = true;
    testing_support::Sounds().clear();
    game->scheduleAutoPlay();
    Settle(*game);
    EXPECT_EQ(game->score(), 4) << game->dump();
    EXPECT_EQ(game->rules().table().waste, CardsFromText("7S"));
    EXPECT_EQ(game->rules().table().stockUp, CardFromText("9C"));
    EXPECT_EQ(game->rules().table().reserveUp, CardFromText("9D"));
    EXPECT_EQ(testing_support::Sounds().count("sstop.wav"), 2);
    EXPECT_EQ(testing_support::Sounds().count("oneplus.wav"), 4);
}

TEST_F(RenoWindow, TheDestroyHandlerWritesRenosOwnTourScore)
{
    AutoPlay = false;
    TReno* game = launch(WinnableDeck());
    DoubleClickCard(*game, R::TableauPile, 0);
    ASSERT_EQ(game->score(), 1);
    GameKind = GameCanfield; // the client changes it before it deletes the old game
    delete game;
    EXPECT_EQ(TourScores[GameReno], 1);
    EXPECT_EQ(TourScores[GameCanfield], 0);
}

// The turned stock card lies level with the waste beside it; the reserve, turned up below,
// only touches it with the slant of its face-down cards.
TEST_F(RenoWindow, TheKeysGoFromTheStockCardAcrossToTheWaste)
{
    TReno* game = launch(WinnableDeck());
    ClickCard(*game, R::StockPile, R::StockCode);
    ClickCard(*game, R::ReserveDownPile, R::ReserveCode);
    TCardWindow* stockCard = Card(*game, R::StockUpPile, R::StockUpCode);
    ASSERT_NE(stockCard, nullptr);
    for (int i = 0; i < 20 && game->keyboardCursor() != stockCard; ++i) {
        QTest::keyClick(game, Qt::Key_Tab);
        Settle(*game);
    }
    ASSERT_EQ(game->keyboardCursor(), stockCard);
    QTest::keyClick(game, Qt::Key_Right);
    Settle(*game);
    EXPECT_EQ(HeardCursor(*game), "Empty place / Waste");
    QTest::keyClick(game, Qt::Key_Left);
    Settle(*game);
    EXPECT_EQ(game->keyboardCursor(), stockCard);
}
