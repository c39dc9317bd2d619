// The Klondike window played with real mouse clicks on its card windows (offscreen).

#include "games/klondike/TKlondike.h"

#include "club/Club.h"
#include "core/Settings.h"
#include "table/CardId.h"
#include "table/SolStatic.h"
#include "tests/table/GameWindowTestKit.h"
#include "TestSupport.h"

#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace game_test;

namespace {

constexpr int Stock = KlondikeRules::StockPile;
constexpr int Waste = KlondikeRules::WastePile;
constexpr int Tableau = KlondikeRules::TableauPile;

class KlondikeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        UnloadClub();
        AppendPlayer("Tester", "pw");
        SetCurrentPlayer(0);
        TourScores = {};
        GameKind = GameKlondike;
        FrameCount = 4; // slides of a few frames, no pause between them
        FrameDelay = 0;
        client_.resize(640, 480);
        client_.show();
    }
    void TearDown() override
    {
        delete CurrentGame;
        UnloadClub();
    }

    TKlondike* launch(const std::vector<int>& deck)
    {
        PresetNextDeck(deck);
        return new TKlondike(&client_);
    }
    const GameStatistics& stats() const { return CurrentPlayer()->gameStats[GameKlondike]; }
    int winSounds() const
    {
        int n = 0;
        for (const QString& s : testing_support::Sounds())
            n += s.startsWith("win");
        return n;
    }

    QWidget client_;
};

// Column c, row r comes from deck[51 - (c(c+1)/2 + r)]; the stock is deck[0..23], and each
// click on it puts deck[k+2], deck[k+1], deck[k] on the waste (deck[k] on top).
std::vector<int> WinnableDeck()
{
    std::vector<int> deck(52, -1);
    const char* columns[7] = {
        "KS", "KD QD", "QS JS TS", "9S 8S 7S 6S", "5S 4S 3S 2S AS",
        "KH QH JH TH 9H 8H", "7H 6H 5H 4H 3H 2H AH",
    };
    for (int c = 0; c < 7; ++c) {
        const std::vector<int> cards = CardsFromText(columns[c]);
        for (int r = 0; r <= c; ++r)
            deck[51 - (c * (c + 1) / 2 + r)] = cards[r];
    }
    // Clubs, then diamonds up to the Jack, in the order the waste gives them up.
    const std::vector<int> stock =
        CardsFromText("AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD");
    for (int g = 0; g < 8; ++g)
        for (int k = 0; k < 3; ++k)
            deck[21 - 3 * g + k] = stock[3 * g + k];
    return deck;
}

// Plays a column to the foundations from its last card up, turning each hidden card up first.
void PlayColumnUp(TKlondike& game, int column)
{
    while (!game.rules().table().columns[column].empty()) {
        const int slot = KlondikeRules::lastSlot(game.rules().table(), column);
        if (!game.rules().table().columns[column].back().faceUp)
            ClickCard(game, Tableau, slot);
        const int before = game.score();
        DoubleClickCard(game, Tableau, slot);
        ASSERT_EQ(game.score(), before + 1) << game.dump();
    }
}

} // namespace

TEST_F(KlondikeWindow, AWholeGameWonWithRealClicks)
{
    AutoPlay = false;
    TKlondike* game = launch(WinnableDeck());
    EXPECT_EQ(CurrentGame, game);
    EXPECT_EQ(stats().gamesPlayed, 1.0f) << "counted at the deal";
    EXPECT_FALSE(BackUpHook) << "nothing to take back after the deal";

    for (int g = 0; g < 8; ++g) {
        ClickCard(*game, Stock, KlondikeRules::StockCode);
        for (int k = 0; k < 3; ++k) {
            testing_support::Sounds().clear();
            const int before = game->score();
            DoubleClickCard(*game, Waste, KlondikeRules::WasteCode);
            ASSERT_EQ(game->score(), before + 1) << game->dump();
            EXPECT_EQ(testing_support::Sounds(), QStringList({"select.wav", "oneplus.wav"}));
        }
    }
    EXPECT_NE(game->cardAt({Stock, KlondikeRules::RedealCode}), nullptr) << game->dump();
    EXPECT_TRUE(bool(BackUpHook));

    for (int column : {4, 3, 2, 0, 6, 5})
        PlayColumnUp(*game, column);
    testing_support::Clock().advance(61000);
    PlayColumnUp(*game, 1);
    ASSERT_EQ(game->score(), 52);
    for (int f = 0; f < 4; ++f)
        EXPECT_EQ(CardRank(game->cardAt({KlondikeRules::FoundationPile, f})->pictureId), 12);

    // Over the moment the last card lands, without waiting for the next tick.
    EXPECT_TRUE(game->gameOver());
    EXPECT_EQ(game->seconds(), 61);
    EXPECT_EQ(game->scoreLabel()->text(), "Score:   52");
    EXPECT_EQ(game->timeLabel()->text(), "Time :   61");
    EXPECT_EQ(TourScores[GameKlondike], 52);
    EXPECT_FALSE(BackUpHook) << "a won game cannot be taken back";
    EXPECT_EQ(stats().gamesPlayed, 1.0f);
    EXPECT_EQ(stats().gamesWon, 1.0f);
    EXPECT_EQ(stats().results[0].score, 52);

    // The clock stands still and the fanfare is not repeated.
    testing_support::Clock().advance(5000);
    game->Tick();
    Settle(*game);
    EXPECT_EQ(game->seconds(), 61);
    EXPECT_EQ(game->timeLabel()->text(), "Time :   61");
    EXPECT_EQ(winSounds(), 1);
}

TEST_F(KlondikeWindow, ALaunchInTheMiddleKeepsTheAbandonedScore)
{
    AutoPlay = false;
    TKlondike* game = launch(WinnableDeck());
    ClickCard(*game, Stock, KlondikeRules::StockCode);
    DoubleClickCard(*game, Waste, KlondikeRules::WasteCode);
    testing_support::Clock().advance(500);
    game->Tick();
    EXPECT_EQ(stats().results[0].score, 1);
    // A second card goes up after the last tick; the game is replaced before the next one.
    DoubleClickCard(*game, Waste, KlondikeRules::WasteCode);
    ASSERT_EQ(game->score(), 2);

    GameKind = GameKlondike;
    delete CurrentGame;
    EXPECT_EQ(CurrentGame, nullptr);
    EXPECT_EQ(TourScores[GameKlondike], 2);
    EXPECT_EQ(stats().results[0].score, 2) << "the last moves reach the statistics";

    TKlondike* next = launch(WinnableDeck());
    EXPECT_EQ(CurrentGame, next);
    EXPECT_EQ(stats().gamesPlayed, 2.0f);
    EXPECT_EQ(stats().results[0].score, 2);
    EXPECT_EQ(stats().results[1].score, 0);
    EXPECT_EQ(TourScores[GameKlondike], 2) << "until the new game's first tick";
}

TEST_F(KlondikeWindow, OneBackUpTakesBackAMoveAndTheAutoPlayThatFollowed)
{
    AutoPlay = true;
    TKlondike* game = launch(WinnableDeck());
    Settle(*game); // AutoPlay sends up the dealt Aces of hearts and spades
    AutoPlay = false;
    KlondikeTable position;
    position.columns[0] = {{CardFromText("AS"), false}, {CardFromText("AD"), false},
                           {CardFromText("5S"), true}};
    position.columns[1] = {{CardFromText("6H"), true}};
    position.talon.top = CardFromText("9C");
    game->layPosition(KlondikeRules(position));
    EXPECT_FALSE(BackUpHook);
    AutoPlay = true;

    ClickCard(*game, Tableau, 2);
    ClickCard(*game, Tableau, KlondikeColumnRows);
    Settle(*game);
    EXPECT_EQ(game->score(), 2) << game->dump();
    EXPECT_TRUE(game->rules().table().columns[0].empty());

    ASSERT_TRUE(bool(BackUpHook));
    BackUpHook();
    EXPECT_EQ(game->rules().table(), position) << game->dump();
    EXPECT_EQ(game->score(), 0);
    EXPECT_FALSE(BackUpHook) << "one step only";
    // The windows follow the restored position: the 5S is back on its hidden cards.
    EXPECT_EQ(game->cardAt({Tableau, 2})->pictureId, CardFromText("5S"));
    EXPECT_FALSE(game->cardAt({Tableau, 1})->faceUp);
}

TEST_F(KlondikeWindow, StockCycleAndRedealThroughTheWindows)
{
    AutoPlay = false;
    TKlondike* game = launch(WinnableDeck());
    for (int i = 0; i < 8; ++i)
        ClickCard(*game, Stock, KlondikeRules::StockCode);
    EXPECT_EQ(game->cardAt({Stock, KlondikeRules::StockCode}), nullptr);
    const TCardWindow* mark = Card(*game, Stock, KlondikeRules::RedealCode);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->pictureId, RedealMark);
    EXPECT_EQ(std::pair(mark->x, mark->y), std::pair(10, 10));
    // Four cards lie fanned at the waste: the edge at 98, two under the top, the top at 128.
    const TCardWindow* top = Card(*game, Waste, KlondikeRules::WasteCode);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->x, 128);
    EXPECT_EQ(top->pictureId, WinnableDeck()[0]);

    ClickCard(*game, Stock, KlondikeRules::RedealCode);
    EXPECT_EQ(game->cardAt({Stock, KlondikeRules::RedealCode}), nullptr);
    const TCardWindow* stockTop = Card(*game, Stock, KlondikeRules::StockCode);
    ASSERT_NE(stockTop, nullptr);
    EXPECT_FALSE(stockTop->faceUp);
    EXPECT_EQ(stockTop->pictureId, WinnableDeck()[23]);
    EXPECT_NE(game->cardAt({Waste, KlondikeRules::WastePlaceholderCode}), nullptr);

    // One BackUp brings the exhausted stock and the full waste back.
    ASSERT_TRUE(bool(BackUpHook));
    BackUpHook();
    EXPECT_NE(game->cardAt({Stock, KlondikeRules::RedealCode}), nullptr);
    EXPECT_EQ(game->rules().table().talon.waste.size(), 24u);
}

TEST_F(KlondikeWindow, AutoPlayTurnsUpAndSendsUpSureCardsOnly)
{
    AutoPlay = true;
    TKlondike* game = launch(WinnableDeck());
    Settle(*game);
    // Dealt face up: AS (column 4) and AH (column 6); behind them the Twos follow, then every
    // card of those two columns goes up as its turn comes, while clubs and diamonds stay
    // below: with two empty foundations only Aces and Twos are sure.
    const KlondikeTable& t = game->rules().table();
    EXPECT_EQ(t.foundations.top[0], CardFromText("2S")) << game->dump();
    EXPECT_EQ(t.foundations.top[1], CardFromText("2H"));
    EXPECT_EQ(t.foundations.top[2], NoCard);
    EXPECT_TRUE(t.columns[4].back().faceUp && t.columns[6].back().faceUp)
        << "uncovered cards were turned up without a click";
    EXPECT_EQ(game->score(), 4);
    EXPECT_FALSE(BackUpHook) << "automatic moves take no BackUp";
    EXPECT_FALSE(game->autoPlayPending()) << "a pass that finds nothing asks for no other";
}

namespace {

// A small table for the busy-state tests: an Ace to send up, other cards to click meanwhile.
KlondikeTable BusyTable()
{
    KlondikeTable t;
    t.columns[0] = {{CardFromText("2C"), false}, {CardFromText("AS"), true}};
    t.columns[1] = {{CardFromText("8H"), true}};
    t.columns[2] = {{CardFromText("9S"), true}};
    t.talon.stock = CardsFromText("3D 4D 5D");
    t.talon.top = CardFromText("6D");
    return t;
}

} // namespace

TEST_F(KlondikeWindow, ASlideToTheFoundationHoldsTheBusyStateToItsEnd)
{
    AutoPlay = false;
    TKlondike* game = launch(WinnableDeck());
    game->layPosition(KlondikeRules(BusyTable()));
    ClickCard(*game, Stock, KlondikeRules::StockCode); // a move, so that BackUp has a snapshot
    const KlondikeTable beforeSend = game->rules().table();
    ASSERT_TRUE(bool(BackUpHook));

    bool quiet = true;
    BusyProbe probe(*game, [&] {
        EXPECT_TRUE(GameBusy);
        // A BackUp and a click on another column in the middle of the slide change nothing.
        const KlondikeRules before = game->rules();
        if (BackUpHook)
            BackUpHook();
        if (TCardWindow* eight = game->cardAt({Tableau, KlondikeColumnRows}))
            QTest::mouseClick(eight, Qt::LeftButton);
        quiet = quiet && game->rules() == before;
    });
    DoubleClickCard(*game, Tableau, 1);
    probe.stop();
    const int busyFrames = probe.steps();

    EXPECT_GT(busyFrames, 0) << "the slide let the event loop run";
    EXPECT_TRUE(quiet);
    EXPECT_FALSE(GameBusy);
    EXPECT_FALSE(game->moveRunning());
    EXPECT_EQ(game->score(), 1) << game->dump();
    EXPECT_FALSE(game->rules().hasSelection());
    // The BackUp refused in the middle works now, and takes back the send only.
    ASSERT_TRUE(bool(BackUpHook));
    BackUpHook();
    EXPECT_EQ(game->rules().table(), beforeSend) << game->dump();
}

TEST_F(KlondikeWindow, AGameDeletedInTheMiddleOfASlideIsLeftAlone)
{
    struct Case {
        const char* name;
        bool autoPlay;
    };
    for (const Case c : {Case{"the slide of a double click", false},
                         Case{"the slide of an AutoPlay move", true}}) {
        SCOPED_TRACE(c.name);
        AutoPlay = false;
        TKlondike* game = launch(WinnableDeck());
        game->layPosition(KlondikeRules(BusyTable()));
        const QPointer<TKlondike> alive(game);
        const int playedBefore = int(stats().gamesPlayed);

        int deletions = 0;
        QTimer probe;
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (GameBusy && CurrentGame && deletions == 0) {
                ++deletions;
                delete CurrentGame; // what a careless client would do
            }
        });
        probe.start();
        if (c.autoPlay) {
            AutoPlay = true;
            game->scheduleAutoPlay();
            for (int i = 0; i < 50 && alive; ++i)
                QCoreApplication::processEvents();
        } else {
            DoubleClickCard(*game, Tableau, 1);
        }
        probe.stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_EQ(deletions, 1);
        EXPECT_TRUE(alive.isNull());
        EXPECT_EQ(CurrentGame, nullptr);
        EXPECT_FALSE(GameBusy) << "a deleted game leaves nothing busy";
        EXPECT_FALSE(BackUpHook);
        EXPECT_EQ(int(stats().gamesPlayed), playedBefore);
        // The card was not on the foundation yet when the game went.
        EXPECT_EQ(TourScores[GameKlondike], 0);
    }
}

TEST_F(KlondikeWindow, HiddenCardsAndEmptyPlacesAreNeverPlayedToAFoundation)
{
    AutoPlay = false;
    TKlondike* game = launch(WinnableDeck());
    KlondikeTable t;
    t.columns[0] = {{CardFromText("AD"), false}};
    t.talon.top = CardFromText("AH");
    game->layPosition(KlondikeRules(t));

    struct Case {
        const char* name;
        CardSpot spot;
    };
    for (const Case c : {Case{"the empty waste", {Waste, KlondikeRules::WastePlaceholderCode}},
                         Case{"the hidden Ace", {Tableau, 0}},
                         Case{"an empty column", {Tableau, KlondikeColumnRows}},
                         Case{"the face-down stock", {Stock, KlondikeRules::StockCode}}}) {
        SCOPED_TRACE(c.name);
        testing_support::Sounds().clear();
        game->SendToFoundation(c.spot);
        FinishMove(*game);
        EXPECT_EQ(game->score(), 0);
        EXPECT_FALSE(game->rules().hasSelection());
        EXPECT_TRUE(testing_support::Sounds().isEmpty()) << testing_support::Sounds().join(' ').toStdString();
        EXPECT_FALSE(game->rules().table().columns[0].back().faceUp);
    }

    // A real double click on the hidden Ace turns it up and nothing more.
    testing_support::Sounds().clear();
    DoubleClickCard(*game, Tableau, 0);
    EXPECT_TRUE(game->rules().table().columns[0].back().faceUp);
    EXPECT_EQ(game->score(), 0);
    EXPECT_EQ(testing_support::Sounds(), QStringList({"one_move.wav"}));
    EXPECT_FALSE(BackUpHook) << "turning a card up is not undoable";
    // Seen now, the next double click sends it up.
    DoubleClickCard(*game, Tableau, 0);
    EXPECT_EQ(game->score(), 1);
}

TEST_F(KlondikeWindow, ADoubleClickSendsUpWhatAFoundationTakesAndDropsTheRest)
{
    AutoPlay = false;
    TKlondike* game = launch(WinnableDeck());
    struct Case {
        const char* name;
        const char* card;
        QStringList sounds;
        int score;
        bool backUp;
    };
    const Case cases[] = {
        {"an Ace goes up with its slide", "AS", {"select.wav", "oneplus.wav"}, 1, true},
        {"a card no foundation takes is selected and let go", "9S",
         {"select.wav", "unselect.wav"}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KlondikeTable t;
        t.columns[3] = {{CardFromText("KD"), false}, {CardFromText(c.card), true}};
        game->layPosition(KlondikeRules(t));
        testing_support::Sounds().clear();
        DoubleClickCard(*game, Tableau, 3 * KlondikeColumnRows + 1);
        EXPECT_EQ(testing_support::Sounds(), c.sounds);
        EXPECT_EQ(game->score(), c.score);
        EXPECT_FALSE(game->rules().hasSelection());
        EXPECT_EQ(game->hasBackUp(), c.backUp);
        EXPECT_FALSE(GameBusy);
        // The window left behind shows what the rules hold: the foundation's card, or the
        // card still in its column and no longer highlighted.
        if (c.score == 1) {
            EXPECT_EQ(Card(*game, KlondikeRules::FoundationPile, 0)->pictureId, CardFromText(c.card));
        } else {
            const TCardWindow* w = Card(*game, Tableau, 3 * KlondikeColumnRows + 1);
            ASSERT_NE(w, nullptr);
            EXPECT_FALSE(w->highlighted);
            EXPECT_EQ(std::pair(w->x, w->y), std::pair(10 + 88 * 3, 140));
        }
    }
}
