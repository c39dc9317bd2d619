// The Calculation window played with real mouse clicks on its card windows (offscreen).

#include "games/calculation/TCalculation.h"

#include "CalculationFixtures.h"
#include "club/Club.h"
#include "core/Settings.h"
#include "table/CardWindow.h"
#include "table/SolStatic.h"
#include "table/TableWidgets.h"
#include "TestSupport.h"
#include "tests/table/GameWindowFixture.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <QAccessible>
#include <gtest/gtest.h>

using namespace game_test;
using calculation_test::Lay;

namespace {

constexpr int Stock = CalculationRules::Stock;
constexpr int Open = CalculationRules::Open;
constexpr int Waste = CalculationRules::Waste;
constexpr int Found = CalculationRules::Foundation;

// Runs the real Calculation window, with Lay positions laid in through layPosition.
class CalculationWindow : public game_test::GameWindowTest<TCalculation, GameCalculation> {
protected:
    void SetUp() override
    {
        // The wide 800 by 600 table is chosen before the base fixture's SetUp runs.
        tableSize_ = QSize(800, 600);
        GameWindowTest::SetUp();
        // AutoPlay is a global flag, cleared so that stock turns come only from clicks unless a
        // test sets it.
        AutoPlay = false;
    }
    std::string helpState(const TGameWindow& game) const
    {
        // Panel key 1 is the hint window; its state lists the played counts, such as "0 3 0 0 ". A
        // missing panel gives a text that no expected state matches.
        const TTablePanel* help = game.panelByKey(1);
        return help ? help->shown().state : "no hint window";
    }
};

// The 48 stock cards in the order they go up: round after round, each foundation's next rank,
// of the first suit still free. Card i goes on foundation i % 4.
std::vector<int> PlayingOrder()
{
    // Base cards start out used so that no step picks them.
    std::vector<bool> used(52, false);
    for (int base : CalculationRules::fixedCards())
        used[base] = true;
    std::vector<int> order;
    for (int step = 1; step <= 12; ++step)
        for (int f = 0; f < 4; ++f) {
            // Foundation f's rank after step s is the base rank f plus s(f + 1), modulo 13. For f
            // = 1 and s = 5 that is 1 + 10 = 11, a Queen, matching "2 4 6 8 10 Q".
            const int rank = (f + step * (f + 1)) % 13;
            // Card ids are suit * 13 + rank; the first suit whose copy is still free is taken.
            for (int suit = 0; suit < 4; ++suit)
                if (!used[suit * 13 + rank]) {
                    used[suit * 13 + rank] = true;
                    order.push_back(suit * 13 + rank);
                    break;
                }
        }
    // 48 cards: entry i goes on foundation i % 4 at step i / 4 + 1.
    return order;
}

// A deck (dealt from its end) whose first four cards wait on a waste pile, the last of them on
// top, and whose others go up as they are turned.
std::vector<int> WinnableDeck()
{
    // After the first four are reversed they are turned in the order order[3]..order[0] onto pile
    // 2, leaving order[0] on top to go to foundation 0 first.
    std::vector<int> turned = PlayingOrder();
    std::reverse(turned.begin(), turned.begin() + 4);
    // The deck is dealt from its end, so the turn order is returned backwards.
    return {turned.rbegin(), turned.rend()};
}


} // namespace

TEST_F(CalculationWindow, AWholeGameWonWithRealClicks)
{
    TCalculation* game = launch(WinnableDeck());
    // The four base cards give the starting score.
    EXPECT_EQ(game->score(), 4);
    // The game is counted as played at the deal, already with score 4.
    EXPECT_EQ(stats().gamesPlayed, 1.0f);
    EXPECT_EQ(stats().results[0].score, 4) << "counted at the deal with its starting score";
    EXPECT_EQ(game->scoreLabel()->text(), "Score:    4");

    // Four cards onto waste pile 2, then back up from its top.
    for (int i = 0; i < 4; ++i) {
        ClickCard(*game, Stock, CalculationRules::StockCode);
        ClickCard(*game, Open, CalculationRules::OpenCode);
        ClickCard(*game, Waste, CalculationRules::topSlot(game->rules().table(), 2));
    }
    ASSERT_EQ(game->rules().table().waste[2].size(), 4u) << game->dump();
    // Key 103 is pile 2's slot 3, its fourth card: x 350, y 120 + 3 * 30 = 210.
    const TCardWindow* top = Card(*game, Waste, 103);
    ASSERT_TRUE(top);
    EXPECT_EQ(QPoint(top->x, top->y), QPoint(350, 210));
    // Each waste top in turn is selected and played on foundation i, raising the score to 5
    // through 8.
    for (int i = 0; i < 4; ++i) {
        ClickCard(*game, Waste, CalculationRules::topSlot(game->rules().table(), 2));
        ClickCard(*game, Found, i);
        ASSERT_EQ(game->score(), 5 + i) << game->dump();
    }
    // Code 100 is pile 2's first slot, which once more shows the empty place's window.
    EXPECT_NE(game->cardAt({Waste, 100}), nullptr) << "the empty pile shows its place again";
    EXPECT_EQ(helpState(*game), "1 1 1 1 ");

    // The remaining cards are turned and played straight from the open place, card i onto
    // foundation i % 4.
    for (int i = 4; i < 48; ++i) {
        ClickCard(*game, Stock, CalculationRules::StockCode);
        ClickCard(*game, Open, CalculationRules::OpenCode);
        const int before = game->score();
        ClickCard(*game, Found, i % 4);
        ASSERT_EQ(game->score(), before + 1) << game->dump();
    }
    ASSERT_EQ(game->score(), 52);
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(CardRank(game->cardAt({Found, f})->pictureId), 12);
    EXPECT_EQ(helpState(*game), "12 12 12 12 ");
    EXPECT_TRUE(game->gameOver());
    EXPECT_EQ(stats().gamesWon, 1.0f);
    EXPECT_EQ(stats().results[0].score, 52);
    // TourScores keeps the final score for this game.
    EXPECT_EQ(TourScores[GameCalculation], 52);
    // After Tick exactly one win sound has been recorded.
    game->Tick();
    int wins = 0;
    for (const QString& s : testing_support::Sounds())
        wins += s.startsWith("win");
    EXPECT_EQ(wins, 1) << "the victory wave once";
    // The stop sound is heard once, when the stock runs out.
    EXPECT_EQ(testing_support::Sounds().count("sstop.wav"), 1);
}

TEST_F(CalculationWindow, BackUpTakesBackAFoundationMoveAndItsCrossingOut)
{
    TCalculation* game = launch(WinnableDeck());
    // Foundation 1 holds 2, 4, 6, 8 (three played); waste pile 0 holds KD under TH.
    game->layPosition(Lay().found(1, "8C", 4).waste(0, "KD TH").stock("5C 3H").rules());
    EXPECT_EQ(helpState(*game), "0 3 0 0 ");
    // Code 1 is pile 0's slot 1, TH. It is selected and then played on foundation 1, where a 10
    // follows the 8.
    ClickCard(*game, Waste, 1);
    ClickCard(*game, Found, 1);
    EXPECT_EQ(helpState(*game), "0 4 0 0 ");
    EXPECT_EQ(game->cardAt({Found, 1})->pictureId, CardFromText("TH"));
    // The move's snapshot is what gives BackUpHook a target.
    ASSERT_TRUE(bool(BackUpHook));
    BackUpHook();
    EXPECT_EQ(game->rules().table(), CalculationTable(Lay().found(1, "8C", 4).waste(0, "KD TH").stock("5C 3H")))
        << game->dump();
    EXPECT_EQ(helpState(*game), "0 3 0 0 ");
    // After the undo the score is 1 + 4 + 1 + 1 = 7.
    EXPECT_EQ(game->score(), 7);
    EXPECT_EQ(game->cardAt({Found, 1})->pictureId, CardFromText("8C"));
    EXPECT_EQ(Card(*game, Waste, 1)->pictureId, CardFromText("TH"));
}

TEST_F(CalculationWindow, AutoPlayTurnsTheStockAndBackUpGoesToThePlayersMove)
{
    TCalculation* game = launch(WinnableDeck());
    game->layPosition(Lay().stock("9C 6D 2S").rules());
    AutoPlay = true;
    // Settle runs the scheduled automatic turn, which puts 2S (the last listed) on the open place.
    game->scheduleAutoPlay();
    Settle(*game);
    EXPECT_EQ(game->rules().table().open, CardFromText("2S")) << game->dump();
    EXPECT_FALSE(BackUpHook) << "an automatic turn takes no snapshot";

    ClickCard(*game, Open, CalculationRules::OpenCode);
    // 2S goes on foundation 0's Ace; the open place is then empty, so AutoPlay turns 6D at once.
    ClickCard(*game, Found, 0);
    Settle(*game);
    EXPECT_EQ(game->rules().table().open, CardFromText("6D")) << "turned at once";
    EXPECT_EQ(game->score(), 5);
    EXPECT_EQ(game->rules().table().foundations[0].top, CardFromText("2S"));

    ASSERT_TRUE(bool(BackUpHook));
    // The only snapshot is the player's foundation move, so the undo also takes back the automatic
    // turn after it: 2S is open again with two cards in the stock.
    BackUpHook();
    Settle(*game);
    EXPECT_EQ(game->score(), 4);
    EXPECT_EQ(game->rules().table().open, CardFromText("2S")) << game->dump();
    EXPECT_EQ(game->rules().table().stock.count(), 2);
}

TEST_F(CalculationWindow, TheLastStockCardLeavesTheMarkAndStaysPlayable)
{
    TCalculation* game = launch(WinnableDeck());
    game->layPosition(Lay().stock("2D").rules());
    // The recorded sounds are cleared so that only this turn's sounds are checked.
    testing_support::Sounds().clear();
    ClickCard(*game, Stock, CalculationRules::StockCode);
    EXPECT_EQ(testing_support::Sounds(), QStringList({"sstop.wav"}));
    // The empty stock has no window, only the painted mark.
    EXPECT_FALSE(game->cardAt({Stock, CalculationRules::StockCode}));
    EXPECT_EQ(game->view().painted, (std::vector<PaintedCard>{{10, 10, NoRedealMark, true}}));

    ClickCard(*game, Open, CalculationRules::OpenCode);
    ClickCard(*game, Found, 0);
    EXPECT_EQ(game->score(), 5);
    ASSERT_TRUE(bool(BackUpHook));
    BackUpHook(); // the card comes back to the open place, once
    EXPECT_EQ(game->rules().table().open, CardFromText("2D"));
    EXPECT_EQ(Card(*game, Open, CalculationRules::OpenCode)->pictureId, CardFromText("2D"));
    // Only one window may show 2D, so the foundation's window no longer shows it after the undo.
    EXPECT_EQ(std::count_if(game->cardWindows().begin(), game->cardWindows().end(),
                            [](const TCardWindow* w) { return w->pictureId == CardFromText("2D"); }),
              1);
    // The undo does not play the stop sound again.
    EXPECT_EQ(testing_support::Sounds().count("sstop.wav"), 1);
}

TEST_F(CalculationWindow, ANarrowTableMovesThePilesAndTheHintWindow)
{
    // The window is resized before launch, so it starts with the narrow positions: foundation 0 at
    // 125, pile 3 at 425, the hint window at 512.
    client_.resize(640, 480);
    TCalculation* game = launch(WinnableDeck());
    EXPECT_EQ(Card(*game, Found, 0)->x, 125);
    EXPECT_EQ(Card(*game, Waste, 150)->x, 425);
    EXPECT_EQ(Card(*game, Waste, 150)->y, 120);
    EXPECT_EQ(game->panelByKey(1)->geometry(), QRect(512, 10, 120, 260));

    // Resizing the running window lays it out again with the wide positions.
    client_.resize(1000, 700);
    EXPECT_EQ(Card(*game, Found, 0)->x, 150);
    EXPECT_EQ(game->panelByKey(1)->geometry(), QRect(650, 10, 120, 260));
    // The hint window lets mouse events pass through to whatever lies under it.
    EXPECT_TRUE(game->panelByKey(1)->testAttribute(Qt::WA_TransparentForMouseEvents));
    QAccessibleInterface* hint = QAccessible::queryAccessibleInterface(game->panelByKey(1));
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->text(QAccessible::Name), "Foundation sequences");
    // With nothing played yet, foundation 1's sequence is read from its first entry.
    EXPECT_TRUE(hint->text(QAccessible::Description).startsWith("Foundation 1 needs 2, then 3"));
}

TEST_F(CalculationWindow, PaintingChangesNothing)
{
    TCalculation* game = launch(WinnableDeck());
    ClickCard(*game, Stock, CalculationRules::StockCode);
    // The rules and the window dump are captured before render, which must change neither and must
    // not start a move.
    const CalculationRules before = game->rules();
    const std::string windows = game->dump();
    QImage shot(game->size(), QImage::Format_RGB32);
    game->render(&shot);
    EXPECT_EQ(game->rules(), before);
    EXPECT_EQ(game->dump(), windows);
    EXPECT_FALSE(game->moveRunning());
}
