// The Golf window played with real mouse clicks on its card windows (offscreen).

#include "games/golf/TGolf.h"

#include "club/Club.h"
#include "core/Settings.h"
#include "table/CardId.h"
#include "table/SolStatic.h"
#include "tests/table/GameWindowFixture.h"
#include "tests/table/GameWindowTestKit.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace game_test;

namespace {

constexpr int Tableau = GolfRules::TableauPile;
constexpr int Stock = GolfRules::StockPile;
constexpr int Foundation = GolfRules::FoundationPile;

class GolfWindow : public game_test::GameWindowTest<TGolf, GameGolf> {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        AutoPlay = true; // the game has none: the setting must not matter
    }
};

// One move of a planned game: a stock turn, or the next tableau card.
struct Step {
    int card;
    bool fromStock;
};

// Every suit goes up in runs that a stock card starts and tableau cards continue one rank
// higher each: A23 456 789 TJQK, the last suit's King a stock card of its own, so 17 stock
// turns and 35 tableau cards.
std::vector<Step> WinningPlan()
{
    std::vector<Step> plan;
    for (int suit = 0; suit < 4; ++suit) {
        std::vector<std::vector<int>> runs = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11, 12}};
        if (suit == 3)
            runs = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}, {12}};
        for (const auto& run : runs)
            for (size_t i = 0; i < run.size(); ++i)
                plan.push_back({suit * 13 + run[i], i == 0});
    }
    return plan;
}

// The deck that makes the plan playable: the stock turns deck[16] first, down to deck[0];
// the tableau cards are played from position 34 down to 0, and position p is deck[51 - p].
std::vector<int> DeckFor(const std::vector<Step>& plan)
{
    std::vector<int> deck(52, -1);
    int turned = 0, played = 0;
    for (const Step& s : plan) {
        if (s.fromStock)
            deck[16 - turned++] = s.card;
        else
            deck[51 - (34 - played++)] = s.card;
    }
    return deck;
}

} // namespace

TEST_F(GolfWindow, AWholeGameWonWithRealClicks)
{
    const std::vector<Step> plan = WinningPlan();
    TGolf* game = launch(DeckFor(plan));
    EXPECT_EQ(CurrentGame, game);
    EXPECT_EQ(stats().gamesPlayed, 1.0f) << "counted at the deal";
    Settle(*game);
    EXPECT_EQ(game->score(), 0) << "AutoPlay does nothing in Golf";
    EXPECT_EQ(game->scoreLabel()->geometry(), QRect(15, 320, 80, 24));

    int played = 0;
    for (const Step& s : plan) {
        const int before = game->score();
        if (s.fromStock) {
            ClickCard(*game, Stock, GolfRules::StockCode);
        } else {
            ClickCard(*game, Tableau, 34 - played);
            ++played;
        }
        ASSERT_EQ(game->score(), before + 1) << CardText(s.card) << "\n" << game->dump();
        const TCardWindow* top = Card(*game, Foundation, GolfRules::FoundationCode);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->pictureId, s.card);
        EXPECT_TRUE(top->faceUp);
        EXPECT_EQ(top->pos(), QPoint(350, 320));
    }
    EXPECT_EQ(game->score(), 52);
    EXPECT_TRUE(game->gameOver());
    EXPECT_EQ(game->scoreLabel()->text(), "Score:   52");
    EXPECT_EQ(TourScores[GameGolf], 52);
    EXPECT_EQ(stats().gamesWon, 1.0f);
    EXPECT_EQ(stats().results[0].score, 52);
    EXPECT_EQ(winSounds(), 1);
    EXPECT_EQ(testing_support::Sounds().count("sstop.wav"), 1);
    game->Tick();
    EXPECT_EQ(winSounds(), 1) << "the fanfare plays once";
    EXPECT_FALSE(BackUpHook);
}

TEST_F(GolfWindow, ADoubleClickOnTheStockTurnsOneCard)
{
    const std::vector<int> deck = DeckFor(WinningPlan());
    TGolf* game = launch(deck);
    DoubleClickCard(*game, Stock, GolfRules::StockCode);
    EXPECT_EQ(game->score(), 1) << "the second click lands on the foundation card";
    EXPECT_EQ(game->rules().table().foundationTop, deck[16]);
    EXPECT_EQ(Card(*game, Stock, GolfRules::StockCode)->pictureId, deck[15]);
}

TEST_F(GolfWindow, BackUpTakesBackOneMove)
{
    const std::vector<int> deck = DeckFor(WinningPlan());
    TGolf* game = launch(deck);
    EXPECT_FALSE(BackUpHook) << "nothing to take back after the deal";
    ClickCard(*game, Stock, GolfRules::StockCode); // AC
    ClickCard(*game, Tableau, 34);                 // 2C
    ASSERT_EQ(game->score(), 2);
    EXPECT_TRUE(Card(*game, Tableau, 27)->isEnabled());

    ASSERT_TRUE(bool(BackUpHook));
    BackUpHook();
    EXPECT_EQ(game->score(), 1);
    EXPECT_EQ(Card(*game, Tableau, 34)->pictureId, deck[17]);
    EXPECT_EQ(Card(*game, Tableau, 34)->pos(), QPoint(50 + 6 * 76, 210));
    EXPECT_FALSE(Card(*game, Tableau, 27)->isEnabled());
    EXPECT_EQ(Card(*game, Foundation, GolfRules::FoundationCode)->pictureId, deck[16]);
    EXPECT_FALSE(BackUpHook) << "one step only";

    // After a stock turn the card goes back onto the stock and the old foundation card returns.
    ClickCard(*game, Tableau, 34);
    ClickCard(*game, Stock, GolfRules::StockCode);
    ASSERT_EQ(game->score(), 3);
    BackUpHook();
    EXPECT_EQ(game->score(), 2);
    const TCardWindow* stockTop = Card(*game, Stock, GolfRules::StockCode);
    EXPECT_EQ(stockTop->pictureId, deck[15]);
    EXPECT_FALSE(stockTop->faceUp);
    EXPECT_EQ(Card(*game, Foundation, GolfRules::FoundationCode)->pictureId, deck[17]);
}
