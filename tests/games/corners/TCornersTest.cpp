// The Corners window played with real mouse clicks on its card windows (offscreen).

#include "games/corners/TCorners.h"

#include "CornersFixtures.h"
#include "club/Club.h"
#include "core/Settings.h"
#include "table/CardWindow.h"
#include "table/SolStatic.h"
#include "TestSupport.h"
#include "tests/table/GameWindowFixture.h"

#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

using namespace game_test;
using corners_test::Lay;

namespace {

constexpr int Grid = CornersRules::Grid;
constexpr int Open = CornersRules::Open;
constexpr int Discard = CornersRules::Discard;
constexpr int Stock = CornersRules::Stock;

// Runs the real TCorners window through the GameWindowTest launcher with AutoPlay off, so each
// test decides when automatic moves happen.
class CornersWindow : public game_test::GameWindowTest<TCorners, GameCorners> {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        AutoPlay = false;
    }
    // How many card windows show this card.
    static int Showing(const TGameWindow& game, int card)
    {
        // Counting windows by pictureId catches a card drawn twice, e.g. one left behind on the
        // discard fan after it moved.
        return int(std::count_if(game.cardWindows().begin(), game.cardWindows().end(),
                                 [card](const TCardWindow* w) { return w->pictureId == card; }));
    }
};

// The turned order of the stock: the Two of diamonds (to wait on the discard pile), the other
// Aces, then every card from the Twos to the Queens but the Queen of spades.
std::vector<int> TurnedOrder()
{
    // Cards are numbered suit * 13 + rank with zero-based rank and suits in the order C, D, H, S.
    // The loop adds the Threes to the Queens and skips rank 11 of suit 3, the Queen of spades,
    // which is dealt to place 7. That gives 7 + 40 - 1 = 46 cards.
    std::vector<int> order = CardsFromText("2D AD AH AS 2C 2H 2S");
    for (int rank = 2; rank <= 11; ++rank)
        for (int suit = 0; suit < 4; ++suit)
            if (!(rank == 11 && suit == 3))
                order.push_back(suit * 13 + rank);
    return order;
}

// Dealt from its end: the Ace of clubs to the top left corner, then KC KD KH KS QS to places
// 1, 3, 4, 5, 7, then the stock.
std::vector<int> WinnableDeck()
{
    // Reversed because the deal takes from the end: the six cards pushed last are dealt first, AC
    // first, and the stock then turns in TurnedOrder's order.
    std::vector<int> deck = TurnedOrder();
    std::reverse(deck.begin(), deck.end());
    for (const char* card : {"QS", "KS", "KH", "KD", "KC", "AC"})
        deck.push_back(CardFromText(card));
    return deck;
}

} // namespace

TEST_F(CornersWindow, AWholeGameWonWithRealClicks)
{
    TCorners* game = launch(WinnableDeck());
    ASSERT_EQ(game->rules().table().stock.count(), 46);
    EXPECT_EQ(game->score(), 1);
    EXPECT_EQ(stats().gamesPlayed, 1.0f);
    // The game counts as played from the launch.
    EXPECT_EQ(stats().results[0].score, 1) << "counted at the deal with its starting score";
    EXPECT_EQ(game->scoreLabel()->text(), "Score:    1");

    // The Queen of spades onto the King of diamonds.
    ClickCard(*game, Grid, 7);
    // The first click selects the Queen on place 7 and the second lays it on place 3, which leaves
    // place 7 showing its placeholder.
    ClickCard(*game, Grid, 3);
    EXPECT_EQ(game->rules().table().places[3], CardsFromText("KD QS"));
    EXPECT_EQ(Card(*game, Grid, 7)->pictureId, PlaceholderMark);

    // The Two of diamonds waits on the discard pile for its Ace.
    ClickCard(*game, Stock, CornersRules::StockCode);
    ClickCard(*game, Open, CornersRules::OpenCode);
    // The Two is turned, selected and laid on the empty discard pile. The next turn brings the Ace
    // of diamonds, which a double click sends to corner 2, the first empty corner.
    ClickCard(*game, Discard, CornersRules::DiscardPlaceholderCode);
    ClickCard(*game, Stock, CornersRules::StockCode);
    DoubleClickCard(*game, Open, CornersRules::OpenCode);
    EXPECT_EQ(game->rules().table().places[2], CardsFromText("AD"));
    DoubleClickCard(*game, Discard, CornersRules::DiscardCode);
    EXPECT_EQ(game->rules().table().places[2], CardsFromText("AD 2D")) << game->dump();
    // With its only card gone, the discard placeholder is shown again.
    EXPECT_NE(game->cardAt({Discard, CornersRules::DiscardPlaceholderCode}), nullptr);

    // Every card left in the stock is turned and sent straight to a corner, each raising the score
    // by one: AH and AS start corners 6 and 8, the Twos follow, and then the cards go up rank by
    // rank in suit order.
    while (!game->rules().table().stock.empty()) {
        ClickCard(*game, Stock, CornersRules::StockCode);
        const int before = game->score();
        DoubleClickCard(*game, Open, CornersRules::OpenCode);
        ASSERT_EQ(game->score(), before + 1) << game->dump();
    }
    // The last stock card plays sstop.wav exactly once in the whole game.
    EXPECT_EQ(testing_support::Sounds().count("sstop.wav"), 1);
    // What is left is QS on KD at place 3 and the Kings on places 1, 4 and 5. The Queen of spades
    // goes first, then the King of diamonds from the same place, then the rest, reaching 52.
    for (int place : {3, 3, 1, 4, 5}) {
        const int before = game->score();
        DoubleClickCard(*game, Grid, place);
        ASSERT_EQ(game->score(), before + 1) << game->dump();
    }
    ASSERT_EQ(game->score(), 52);
    EXPECT_TRUE(game->gameOver());
    EXPECT_EQ(stats().gamesWon, 1.0f);
    EXPECT_EQ(stats().results[0].score, 52);
    EXPECT_EQ(TourScores[GameCorners], 52);
    game->Tick();
    int wins = 0;
    for (const QString& s : testing_support::Sounds())
        wins += s.startsWith("win");
    EXPECT_EQ(wins, 1) << "the victory wave once";
    // Every corner shows its first card under its last one.
    for (int corner : CornersCorners) {
        EXPECT_EQ(game->cardAt({Grid, corner})->pos(), CornersCornerTopPlace(corner));
        // Each corner was built from an Ace, and its Ace stays shown as the base window under the
        // top card.
        EXPECT_EQ(CardRank(game->cardByKey(CornersBaseKey + corner)->pictureId), 0);
    }
}

TEST_F(CornersWindow, ADoubleClickSlidesATableauCardUpAndBackUpReturnsIt)
{
    TCorners* game = launch(WinnableDeck());
    const CornersTable position = Lay(9).at(0, "9C").at(4, "3D TC").stock("2H");
    game->layPosition(CornersRules(position));
    testing_support::Sounds().clear();
    // One double click on place 4 selects TC and slides it to corner 0; the place's window then
    // shows 3D again at its own grid point.
    DoubleClickCard(*game, Grid, 4);
    EXPECT_EQ(game->rules().table().places[0], CardsFromText("9C TC")) << game->dump();
    EXPECT_EQ(game->score(), 2);
    EXPECT_EQ(testing_support::Sounds(), QStringList({"select.wav", "oneplus.wav"}));
    // Corner 0 now holds two cards, so its top card moves out to (220, 20).
    EXPECT_EQ(game->cardAt({Grid, 0})->pos(), QPoint(220, 20));
    EXPECT_EQ(game->cardAt({Grid, 4})->pictureId, CardFromText("3D"));
    EXPECT_EQ(game->cardAt({Grid, 4})->pos(), QPoint(326, 150)) << "the place's window is back";

    ASSERT_TRUE(bool(BackUpHook));
    // The BackUp restores the table, the score and the layout: corner 0 returns to its grid point
    // and has no base window.
    BackUpHook();
    EXPECT_EQ(game->rules().table(), position) << game->dump();
    EXPECT_EQ(game->score(), 1);
    EXPECT_EQ(game->cardAt({Grid, 4})->pictureId, CardFromText("TC"));
    EXPECT_EQ(game->cardAt({Grid, 0})->pos(), QPoint(250, 50));
    EXPECT_EQ(game->cardByKey(CornersBaseKey), nullptr);

    // A card no corner takes is selected and let go again.
    game->layPosition(CornersRules(Lay(9).at(0, "9C").at(4, "3D")));
    testing_support::Sounds().clear();
    DoubleClickCard(*game, Grid, 4);
    EXPECT_FALSE(game->rules().hasSelection());
    EXPECT_EQ(testing_support::Sounds(), QStringList({"select.wav", "unselect.wav"}));
}

TEST_F(CornersWindow, ASlideHoldsTheBusyStateToItsEnd)
{
    TCorners* game = launch(WinnableDeck());
    game->layPosition(CornersRules(Lay(9).at(0, "9C").at(4, "TC").at(1, "5D").open("4S")));
    int busyFrames = 0;
    bool quiet = true;
    QTimer probe;
    probe.setInterval(0);
    // The probe fires between slide frames. While GameBusy is set, it clicks place 1 and the open
    // card and calls BackUp, and none of these may change the rules.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!GameBusy)
            return;
        ++busyFrames;
        EXPECT_TRUE(game->moveRunning());
        const CornersRules before = game->rules();
        if (TCardWindow* other = game->cardAt({Grid, 1}))
            QTest::mouseClick(other, Qt::LeftButton);
        if (TCardWindow* open = game->cardAt({Open, 0}))
            QTest::mouseClick(open, Qt::LeftButton);
        if (BackUpHook)
            BackUpHook();
        quiet = quiet && game->rules() == before;
    });
    probe.start();
    DoubleClickCard(*game, Grid, 4);
    probe.stop();
    EXPECT_GT(busyFrames, 0);
    EXPECT_TRUE(quiet);
    EXPECT_FALSE(GameBusy);
    // Only the slid Ten was added to the score, and no selection was left behind.
    EXPECT_EQ(game->score(), 2);
    EXPECT_FALSE(game->rules().hasSelection());
}

TEST_F(CornersWindow, AutoPlaySendsTableauCardsOnlyOnceEverythingElseIsEmpty)
{
    TCorners* game = launch(WinnableDeck());
    // Corners 0 and 2 hold 4C and 4H. 6H on 5C at place 1 and 5H on place 3 could go up, but the
    // stock card 9S keeps AutoPlay waiting.
    const CornersTable position =
        Lay(4).at(0, "4C").at(2, "4H").at(1, "6H 5C").at(3, "5H").at(4, "KD").stock("9S");
    game->layPosition(CornersRules(position));
    AutoPlay = true;
    game->scheduleAutoPlay();
    Settle(*game);
    // The stock is turned; with the Nine on the open place nothing goes up.
    EXPECT_EQ(game->rules().table().open, CardFromText("9S"));
    EXPECT_EQ(game->score(), 2);
    EXPECT_FALSE(BackUpHook);

    // Onto the discard pile: still nothing while a card lies there.
    ClickCard(*game, Open, CornersRules::OpenCode);
    ClickCard(*game, Discard, CornersRules::DiscardPlaceholderCode);
    Settle(*game);
    EXPECT_EQ(game->score(), 2) << game->dump();

    // Off the discard pile onto the tableau: now the tableau goes up, place by place.
    testing_support::Sounds().clear();
    // Moving 9S from the discard pile onto the empty place 7 empties the stock, the open place and
    // the discard pile. AutoPlay then sends 5H, 6H and 5C up, three cards and three oneplus
    // sounds, taking the score from 2 to 5.
    ClickCard(*game, Discard, CornersRules::DiscardCode);
    ClickCard(*game, Grid, 7);
    Settle(*game);
    const CornersTable& t = game->rules().table();
    EXPECT_EQ(t.places[0], CardsFromText("4C 5C")) << game->dump();
    EXPECT_EQ(t.places[2], CardsFromText("4H 5H 6H"));
    EXPECT_EQ(t.places[4], CardsFromText("KD")) << "never onto an empty corner";
    EXPECT_EQ(game->score(), 5);
    EXPECT_EQ(testing_support::Sounds().count("oneplus.wav"), 3);

    // One BackUp takes back the player's move and everything AutoPlay did after it.
    ASSERT_TRUE(bool(BackUpHook));
    // With AutoPlay off, nothing plays on after the restore.
    AutoPlay = false;
    BackUpHook();
    // The restored position is the one just before the player's move from the discard pile, with
    // 9S still on the discard.
    EXPECT_EQ(game->rules().table(), CornersTable(Lay(position).stock("").discard("9S")))
        << game->dump();
    EXPECT_EQ(game->score(), 2);
}

TEST_F(CornersWindow, TheDiscardPileThroughTheWindows)
{
    TCorners* game = launch(WinnableDeck());
    // With base Two, 9S goes from the open place to the empty discard pile, and from there onto TD
    // at place 1.
    game->layPosition(CornersRules(Lay(2).at(0, "2C").at(1, "TD").open("9S")));
    const int nine = CardFromText("9S");
    ClickCard(*game, Open, CornersRules::OpenCode);
    ClickCard(*game, Discard, CornersRules::DiscardPlaceholderCode);
    EXPECT_FALSE(game->cardAt({Discard, CornersRules::DiscardPlaceholderCode}))
        << "the placeholder goes when the first card is laid there";
    EXPECT_EQ(Card(*game, Discard, CornersRules::DiscardCode)->pictureId, nine);
    EXPECT_EQ(Showing(*game, nine), 1);

    ClickCard(*game, Discard, CornersRules::DiscardCode);
    ClickCard(*game, Grid, 1);
    EXPECT_EQ(game->rules().table().places[1], CardsFromText("TD 9S"));
    EXPECT_TRUE(game->rules().table().discard.empty());
    EXPECT_EQ(Showing(*game, nine), 1) << "popped once: the card lies only on the tableau";
    EXPECT_EQ(Card(*game, Discard, CornersRules::DiscardPlaceholderCode)->pictureId,
              PlaceholderMark);

    ASSERT_TRUE(bool(BackUpHook));
    // Taking the move back puts 9S on the discard pile again, still shown by only one window.
    BackUpHook();
    EXPECT_EQ(game->rules().table().discard, CardsFromText("9S"));
    EXPECT_EQ(Showing(*game, nine), 1);
}
