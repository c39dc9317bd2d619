// The Canfield window played with real mouse clicks on its card windows (offscreen).

#include "games/canfield/TCanfield.h"

#include "club/Club.h"
#include "core/Settings.h"
#include "table/CardId.h"
#include "table/SolStatic.h"
#include "tests/table/GameWindowFixture.h"
#include "tests/table/GameWindowTestKit.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace game_test;
using R = CanfieldRules;

namespace {

constexpr int K = CanfieldColumnRows;

class CanfieldWindow : public game_test::GameWindowTest<TCanfield, GameCanfield> {};

// The four Aces in the columns; the reserve turns up the clubs from the Two; the stock deals
// diamonds, hearts and spades from the Two, three at a time, each three in playing order.
std::vector<int> WinnableDeck()
{
    std::vector<int> deck(52, -1);
    const std::vector<int> aces = CardsFromText("AC AD AH AS");
    for (int c = 0; c < 4; ++c)
        deck[51 - c] = aces[c];
    for (int i = 0; i < 12; ++i)
        deck[36 + i] = CardFromText("AC") + 1 + i; // the reserve down is deck[36]
    std::vector<int> stock;
    for (const char* suit : {"D", "H", "S"})
        for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"})
            stock.push_back(CardFromText(std::string(rank) + suit));
    for (int g = 0; g < 12; ++g)
        for (int k = 0; k < 3; ++k)
            deck[33 - 3 * g + k] = stock[3 * g + k];
    return deck;
}

// The waste shows its placeholder and no card at all.
void ExpectEmptyWaste(const TCanfield& game)
{
    const TCardWindow* place = game.cardAt({R::WastePile, R::WastePlaceholderCode});
    ASSERT_TRUE(place) << game.dump();
    EXPECT_EQ(place->pictureId, PlaceholderMark);
    for (const TCardWindow* w : game.cardWindows()) {
        if (w->y == 10 && w->x >= 98 && w->x <= 128) {
            EXPECT_EQ(w->pictureId, PlaceholderMark) << game.dump();
        }
    }
}

} // namespace

TEST_F(CanfieldWindow, AWholeGameWonWithRealClicks)
{
    AutoPlay = false;
    TCanfield* game = launch(WinnableDeck());
    EXPECT_EQ(CurrentGame, game);
    EXPECT_EQ(stats().gamesPlayed, 1.0f) << "counted at the deal";
    EXPECT_FALSE(BackUpHook);

    // Deal the stock through once and turn it over: it comes back in the same order.
    for (int i = 0; i < 12; ++i)
        ClickCard(*game, R::StockPile, R::StockCode);
    ASSERT_NE(game->cardAt({R::StockPile, R::RedealCode}), nullptr) << game->dump();
    EXPECT_EQ(game->cardAt({R::StockPile, R::StockCode}), nullptr);
    ClickCard(*game, R::StockPile, R::RedealCode);
    ExpectEmptyWaste(*game);
    EXPECT_EQ(game->rules().table().stock.top, CardFromText("4D"));

    for (int c = 0; c < 4; ++c)
        DoubleClickCard(*game, R::TableauPile, c * K);
    ASSERT_EQ(game->score(), 4) << game->dump();

    // The first reserve card goes through an empty column on its way up.
    ClickCard(*game, R::ReserveDownPile, R::ReserveCode);
    ClickCard(*game, R::ReserveUpPile, R::ReserveCode);
    ClickCard(*game, R::TableauPile, 0);
    ASSERT_EQ(game->rules().table().columns[0], CardsFromText("2C")) << game->dump();
    EXPECT_EQ(game->cardAt({R::ReserveUpPile, R::ReserveCode}), nullptr);
    DoubleClickCard(*game, R::TableauPile, 0);
    ASSERT_EQ(game->score(), 5);

    for (int rank = 2; rank < 13; ++rank) {
        testing_support::Sounds().clear();
        ClickCard(*game, R::ReserveDownPile, R::ReserveCode);
        EXPECT_EQ(testing_support::Sounds().contains("sstop.wav"), rank == 12) << rank;
        DoubleClickCard(*game, R::ReserveUpPile, R::ReserveCode);
        ASSERT_EQ(game->score(), 4 + rank) << game->dump();
    }
    EXPECT_TRUE(game->rules().table().reserveExhausted());
    EXPECT_EQ(game->cardAt({R::ReserveDownPile, R::ReserveCode}), nullptr);

    for (int g = 0; g < 12; ++g) {
        ClickCard(*game, R::StockPile, R::StockCode);
        for (int k = 0; k < 3; ++k) {
            const int before = game->score();
            DoubleClickCard(*game, R::WastePile, R::WasteCode);
            ASSERT_EQ(game->score(), before + 1) << game->dump();
        }
        if (g < 11)
            ExpectEmptyWaste(*game);
    }
    ASSERT_EQ(game->score(), 52);
    EXPECT_TRUE(game->gameOver());
    EXPECT_EQ(game->scoreLabel()->text(), "Score:   52");
    EXPECT_EQ(TourScores[GameCanfield], 52);
    EXPECT_FALSE(BackUpHook);
    EXPECT_EQ(stats().gamesPlayed, 1.0f);
    EXPECT_EQ(stats().gamesWon, 1.0f);
    EXPECT_EQ(stats().results[0].score, 52);
    game->Tick();
    Settle(*game);
    EXPECT_EQ(winSounds(), 1);
}

TEST_F(CanfieldWindow, AutoPlayTurnsTheReserveAndSendsColumnsAndTheReserveUp)
{
    AutoPlay = true;
    TCanfield* game = launch(WinnableDeck());
    Settle(*game);
    // The Aces go up from the columns and the Two of clubs from the reserve, turned up
    // without a click; the next club is turned up at once and waits, as the other suits have
    // only their Aces up. The stock and the waste are never touched.
    EXPECT_EQ(game->score(), 5) << game->dump();
    EXPECT_EQ(game->rules().table().reserveUp, CardFromText("3C"));
    EXPECT_EQ(game->rules().table().reserve.count(), 10);
    EXPECT_EQ(game->rules().table().stock.stockCount(), 36);
    EXPECT_FALSE(BackUpHook) << "automatic moves take no snapshot";
}

TEST_F(CanfieldWindow, BackUpTakesBackAMoveAndTheAutoPlayAfterIt)
{
    AutoPlay = false;
    TCanfield* game = launch(WinnableDeck());
    CanfieldTable position;
    position.stock.fill(CardsFromText("9H"));
    position.reserve.cards = CardsFromText("5C AD");
    position.columns[0] = CardsFromText("9S 8H");
    position.columns[1] = CardsFromText("TD");
    position.columns[2] = CardsFromText("AS");
    game->layPosition(CanfieldRules(position));
    AutoPlay = true;

    // The column moves whole; AutoPlay then turns the reserve up and sends both Aces.
    ClickCard(*game, R::TableauPile, 1);
    ClickCard(*game, R::TableauPile, K);
    Settle(*game);
    EXPECT_EQ(game->rules().table().columns[1], CardsFromText("TD 9S 8H")) << game->dump();
    EXPECT_EQ(game->score(), 2) << game->dump();

    AutoPlay = false;
    ASSERT_TRUE(bool(BackUpHook));
    BackUpHook();
    Settle(*game);
    EXPECT_EQ(game->rules().table(), position) << game->dump();
    EXPECT_EQ(game->score(), 0);
    EXPECT_NE(game->cardAt({R::ReserveDownPile, R::ReserveCode}), nullptr);
    EXPECT_EQ(game->cardAt({R::ReserveUpPile, R::ReserveCode}), nullptr);
}
