// The game window framework on tiny games of its own: one row of cards and four foundations,
// and a game that has nothing but the members every game must have. What every game gets from
// the framework is checked here once, apart from any real game's rules: card windows kept in
// line with the layout, a layout that depends on the table's size, the labels' strip, where
// the pointer was, moves played step by step on timers, flashes, AutoPlay's pace, the win,
// how mouse events reach the rules, table buttons and panels.

#include "core/Ask.h"
#include "core/Clock.h"
#include "core/Settings.h"
#include "table/CardId.h"
#include "table/CardWindow.h"
#include "table/GameWindow.h"
#include "table/SolStatic.h"
#include "table/TableWidgets.h"
#include "tests/table/GameWindowTestKit.h"
#include "TestSupport.h"

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

using game_test::CardFromText;
using game_test::CardsFromText;

namespace {

// A row of face-up cards; its last card can be selected, double-clicked to a foundation or
// played to one by clicking the foundation. A right click flashes the card touched.
struct RowRules {
    // Pile codes shared by the layout and the rules; the framework passes them back to onCard as
    // its pile argument.
    enum Pile { RowPile = 0, FoundationPile = 1 };
    // One AutoPlay group, which is why autoPlayCandidate ignores its group argument.
    static constexpr int AutoPlayGroups = 1;

    std::vector<int> row;
    Foundations foundations;
    // Whether the row's last card is picked up; a click on a foundation plays only while this is
    // set.
    bool selected = false;
    // The pointer position reported at the last right click, read by the flash test.
    QPoint lastPointer;

    friend bool operator==(const RowRules&, const RowRules&) = default;

    // Resets every field, then keeps the last five cards of the deck as the row, so the deck must
    // hold at least five; "5C 9D 2H 7S KD" gives that row in that order with KD last.
    void deal(const std::vector<int>& deck, GameEffects&)
    {
        *this = RowRules();
        row.assign(deck.end() - 5, deck.end());
    }
    void onCard(int pile, int posCode, int event, GameEffects& fx)
    {
        if (pile == RowPile) {
            if (event == RightClick) {
                // The rules read the pointer only through the effects, which is how the test sees
                // what the framework passed.
                lastPointer = fx.pointerPos();
                fx.runActions({{TableAction::Flash, {RowPile, posCode}, {}}});
            } else if (event == DoubleClick) {
                // A double click sends the row's last card whether or not it is selected; an empty
                // row does nothing.
                if (!row.empty())
                    fx.sendToFoundation({RowPile, int(row.size()) - 1});
            } else if (!row.empty()) {
                // Any other event on a non-empty row toggles the selection, and the sound is
                // chosen from the state before the toggle.
                fx.playSound(selected ? "unselect.wav" : "select.wav");
                selected = !selected;
            }
        } else if (pile == FoundationPile && selected && foundations.takes(posCode, row.back())) {
            // Programmatic events skip the backup, so moves the framework plays on its own leave
            // nothing for BackUp.
            if (event != Programmatic)
                fx.saveBackUp();
            fx.playSound("oneplus.wav");
            // Selection is set only on a non-empty row and cleared when its card leaves, so back()
            // here always has a card.
            foundations.put(posCode, row.back());
            row.pop_back();
            selected = false;
        }
    }
    // The score is the number of cards on the foundations, 52 when all are up.
    int score() const { return foundations.cardCount(); }
    bool hasSelection() const { return selected; }
    void clearSelection() { selected = false; }
    int playableCardAt(CardSpot s) const
    {
        // Only the row's last card can be played; every other spot gives NoCard.
        return s.pile == RowPile && !row.empty() ? row.back() : NoCard;
    }
    bool isSelectedAt(CardSpot s) const { return selected && s.pile == RowPile; }
    // With an empty row this gives index -1, so it is meaningful only while a card is selected.
    CardSpot selectedSpot() const { return {RowPile, int(row.size()) - 1}; }
    std::optional<CardSpot> foundationTarget() const
    {
        // Picks the first foundation that takes the last card; -1 means none and becomes nullopt.
        const int f = row.empty() ? -1 : foundations.firstTaking(row.back());
        return f < 0 ? std::nullopt : std::optional<CardSpot>(CardSpot{FoundationPile, f});
    }
    int autoPlayLimit() const { return foundations.autoPlayLimit(); }
    std::optional<CardSpot> autoPlayCandidate(int, int limit) const
    {
        // Offers the last card only when it is under the AutoPlay limit and some foundation takes
        // it; otherwise AutoPlay finds nothing in this row.
        if (row.empty() || !IsAutoPlayCandidate(row.back(), limit)
            || foundations.firstTaking(row.back()) < 0)
            return std::nullopt;
        return CardSpot{RowPile, int(row.size()) - 1};
    }
    std::string dump() const
    {
        std::string out = "row:";
        for (int c : row)
            out += " " + CardText(c);
        // The row in deal order, with the selection flagged at the end; tests print this in
        // failure messages.
        return out + (selected ? " (last selected)\n" : "\n");
    }
};

// The row lies 150 pixels above the bottom edge, 30 pixels between cards; the foundations
// across the top.
TableView RowLayout(const RowRules& rules, QSize table)
{
    TableView view;
    // Foundations come first, with keys 100 to 103 at x = 10 + 80f, y = 10, each showing its top
    // card or the placeholder while empty.
    for (int f = 0; f < 4; ++f) {
        const int top = rules.foundations.top[f];
        view.windows.push_back({100 + f, top < 0 ? PlaceholderMark : top, true, 10 + 80 * f, 10,
                                RowRules::FoundationPile, f, true, false});
    }
    const int n = int(rules.row.size());
    // Row cards use their index as key, at x = 10 + 30i, y = height - 150, so on a 480 table the
    // second card lies at (40, 330); only the last one is drawn highlighted, and only while
    // selected.
    for (int i = 0; i < n; ++i)
        view.windows.push_back({i, rules.row[i], true, 10 + 30 * i, table.height() - 150,
                                RowRules::RowPile, i, true, rules.selected && i == n - 1});
    return view;
}

class TRowGame : public TRulesGameWindow<RowRules> {
public:
    // Info reads the parent's height, so the labels start 30 pixels above the parent's bottom;
    // without a parent it uses 480.
    explicit TRowGame(QWidget* parent) : TRulesGameWindow(parent, Info(parent), &RowLayout) {}
    static GameInfo Info(QWidget* parent)
    {
        GameInfo info;
        info.kind = GamePyramid;
        info.title = QStringLiteral("Row");
        const int h = parent ? parent->height() : 480;
        info.scoreLabel = QRect(10, h - 30, 95, 24);
        info.timeLabel = QRect(110, h - 30, 95, 24);
        // The labels follow the bottom edge on resize, which the resizing test checks.
        info.labelsFollowBottom = true;
        return info;
    }
};

class GameWindowFramework : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Four frames with no delay keep slides short; AutoPlay starts off so no card moves on its
        // own after a deal.
        FrameCount = 4;
        FrameDelay = 0;
        AutoPlay = false;
        client.resize(640, 480);
        client.show();
    }
    void TearDown() override
    {
        // game is a QPointer, so a game the test already deleted gives null here and the delete
        // does nothing; deferred deletes are flushed so no window outlives the test.
        delete game.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TRowGame* launch(const char* row)
    {
        std::vector<int> deck = CardsFromText(row);
        // The next game deals exactly this deck, and deal keeps its last five cards.
        PresetNextDeck(deck);
        game = new TRowGame(&client);
        return game;
    }
    // Card windows from the bottom of the stack up, by the picture they show.
    std::string stackOrder() const
    {
        std::string out;
        // Reads the children in list order as the stacking order, bottom first, skipping hidden
        // windows; the empty foundations show as "--".
        for (QObject* o : game->children())
            if (auto* w = qobject_cast<TCardWindow*>(o); w && w->isVisible())
                out += (out.empty() ? "" : " ") + CardText(w->pictureId);
        return out;
    }

    QWidget client;
    QPointer<TRowGame> game;
};

} // namespace

TEST_F(GameWindowFramework, CardWindowsFollowTheLayoutKeyByKey)
{
    launch("5C 9D 2H 7S KD");
    // The four foundation windows come before the five row cards because the layout lists them
    // first.
    EXPECT_EQ(stackOrder(), "-- -- -- -- 5C 9D 2H 7S KD") << game->dump();
    TCardWindow* first = game->cardByKey(0);
    TCardWindow* last = game->cardByKey(4);
    ASSERT_NE(first, nullptr);
    // Key 0 lies at x 10 and key 4 at 10 + 30 * 4 = 130, both at 480 - 150 = 330.
    EXPECT_EQ(first->pos(), QPoint(10, 330));
    EXPECT_EQ(last->pos(), QPoint(130, 330));

    // A new position keeps the windows whose keys stay, drops the others, and stacks a window
    // that now lies higher in the row above the ones before it.
    RowRules next = game->rules();
    // Two cards where there were five: keys 0 and 1 stay with new pictures and keys 2 to 4 go,
    // leaving 4 + 2 = 6 windows.
    next.row = CardsFromText("AH 9D");
    game->layPosition(next);
    // Flushing deferred deletes removes the dropped windows before they are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(game->cardByKey(0), first) << "the window of a key that stays is the same window";
    EXPECT_EQ(first->pictureId, CardFromText("AH"));
    EXPECT_EQ(game->cardByKey(4), nullptr);
    EXPECT_EQ(game->cardWindows().size(), 6u);
    EXPECT_EQ(stackOrder(), "-- -- -- -- AH 9D");
    EXPECT_EQ(game->score(), 0);
}

TEST_F(GameWindowFramework, ResizingLaysTheTableOutAgainAndTheLabelsKeepToTheBottom)
{
    launch("5C 9D 2H 7S KD");
    EXPECT_EQ(game->scoreLabel()->geometry(), QRect(10, 450, 95, 24));
    client.resize(700, 600);
    EXPECT_EQ(game->size(), QSize(700, 600));
    // After the resize key 2 sits at 10 + 30 * 2 = 70 and 600 - 150 = 450, and the labels move to
    // 600 - 30 = 570.
    EXPECT_EQ(game->cardByKey(2)->pos(), QPoint(70, 450));
    EXPECT_EQ(game->scoreLabel()->geometry(), QRect(10, 570, 95, 24));
    EXPECT_EQ(game->timeLabel()->geometry(), QRect(110, 570, 95, 24));
}

TEST_F(GameWindowFramework, AFlashShowsTheCardWholeWhileBusyAndTheRulesSeeThePointer)
{
    launch("5C 9D 2H 7S KD");
    TCardWindow* covered = game->cardByKey(1);
    // Row cards overlap 30 pixels apart, so only x below 30 on the 9D is not under the 2H.
    const QPoint inside(12, 40); // on the 9D's own strip, left of the 2H that covers the rest
    int busyFlashes = 0;
    bool raised = false;
    QTimer probe;
    probe.setInterval(0);
    // A zero-interval timer samples the table while the flash runs, counting only moments when the
    // game is busy and the card lit, and noting whether the flashing card was then last in stack
    // order.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!GameBusy || !covered->highlighted)
            return;
        ++busyFlashes;
        raised = raised || stackOrder().ends_with("9D");
    });
    const quint32 start = TickCount();
    probe.start();
    QTest::mouseClick(covered, Qt::RightButton, {}, inside);
    // The click returns before the flash ends; FinishMove then runs the move to its end.
    EXPECT_TRUE(game->moveRunning()) << "the flashes run after the click has returned";
    game_test::FinishMove(*game);
    probe.stop();

    // The pointer the rules saw is in game coordinates: the card's position plus the click's point
    // inside it.
    EXPECT_EQ(game->rules().lastPointer, covered->pos() + inside);
    EXPECT_GT(busyFlashes, 0);
    EXPECT_TRUE(raised) << "the flashing card lies over the cards that cover it";
    EXPECT_FALSE(covered->highlighted);
    EXPECT_EQ(stackOrder(), "-- -- -- -- 5C 9D 2H 7S KD") << "and back under them after";
    EXPECT_EQ(testing_support::Sounds(), QStringList({"select.wav"}));
    // The clock advances by exactly one on and one off period, so the whole flash takes FlashOnMs
    // + FlashOffMs.
    EXPECT_EQ(TickCount() - start, quint32(TGameWindow::FlashOnMs + TGameWindow::FlashOffMs));
    EXPECT_FALSE(GameBusy);
}

TEST_F(GameWindowFramework, AutoPlayMovesOneCardPerPassUntilNothingIsLeftAndTakesNoBackUp)
{
    launch("KD 3S 2S AS AD");
    AutoPlay = true;
    int passesWithAMove = 0;
    int lastScore = 0;
    // i == 0 keeps the first pass running before anything is pending; the cap of 2000 passes makes
    // a move that never ends fail instead of hang.
    for (int i = 0; i < 2000 && (game->autoPlayPending() || game->moveRunning() || i == 0);
         ++i) {
        if (i == 0)
            game->scheduleAutoPlay();
        QCoreApplication::processEvents();
        // The score is checked after every pass, so two cards going up in one pass would show as a
        // jump of two.
        if (game->score() != lastScore) {
            EXPECT_EQ(game->score(), lastScore + 1) << "one card per pass";
            lastScore = game->score();
            ++passesWithAMove;
        }
    }
    // AD and AS go up; the 2S follows its Ace; the 3S waits for another foundation's Two.
    EXPECT_EQ(passesWithAMove, 3);
    EXPECT_EQ(CardText(game->rules().row.back()), "3S") << game->dump();
    EXPECT_FALSE(game->autoPlayPending());
    // AutoPlay moves leave neither a backup nor a BackUp hook.
    EXPECT_FALSE(game->hasBackUp());
    EXPECT_FALSE(BackUpHook);
}

// --- a game with nothing but what every game must have ----------------------------------

namespace {

// Every card event the rules receive, and a button and a panel whose text follows them.
struct BareRules {
    // Double clicks are delivered as clicks and right clicks are ignored, which the contract test
    // checks.
    static constexpr CardEventMap Events{EventRoute::AsClick, EventRoute::Ignore};
    std::vector<int> events;
    int score_ = 0;

    // The deal ignores the deck; the layout always shows one fixed 5C.
    void deal(const std::vector<int>&, GameEffects&) { *this = BareRules(); }
    void onCard(int pile, int, int event, GameEffects&)
    {
        events.push_back(event);
        // Pile 1 is what the button sends, so each press raises the score by one.
        if (pile == 1)
            ++score_;
    }
    int score() const { return score_; }
    void clearSelection() {}
    std::string dump() const { return "events: " + std::to_string(events.size()) + "\n"; }
};

TableView BareLayout(const BareRules& rules)
{
    TableView view;
    view.windows.push_back({0, CardFromText("5C"), true, 10, 10, 0, 0});
    // The button has key 1 and accessible name "Press"; the contract test shows a press reaching
    // onCard with pile 1.
    view.buttons.push_back({1, QRect(100, 300, 96, 22), QString(), QStringLiteral("Press"), 1, 7});
    // The panel text is the score as a string, so it goes from "0" to "1" after one press.
    view.panels.push_back({2, QRect(300, 10, 120, 60), std::to_string(rules.score_), {}, {}, {}});
    return view;
}

class TBareGame : public TRulesGameWindow<BareRules> {
public:
    explicit TBareGame(QWidget* parent) : TRulesGameWindow(parent, Info(), &BareLayout) {}
    static GameInfo Info()
    {
        GameInfo info;
        info.kind = GameGolf;
        info.title = QStringLiteral("Bare");
        info.scoreLabel = QRect(10, 400, 95, 24);
        info.timeLabel = QRect(110, 400, 95, 24);
        return info;
    }
};

// The card window's slides and flashes, as seen from outside: where it was, at which tick.
struct MoveLog : QObject {
    std::vector<std::pair<quint32, QPoint>> moves;
    int paints = 0;
    // Logs each Move of a watched widget with the tick it happened at, counts Paint events, and
    // returns false so the widget still handles every event.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move)
            moves.emplace_back(TickCount(), static_cast<QWidget*>(watched)->pos());
        else if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

TEST(SlideFrames, VisitFramesOneToCountLessTwoInEqualSteps)
{
    struct Case {
        int frameCount;
        QPoint to;
        std::vector<QPoint> frames;
    };
    // Frames are start + k * (delta / count) for k = 1 to count - 2, with the step truncated: for
    // count 5 and dy 7 the step is 1, giving y 1, 2, 3. Counts of 2 or less give no frames.
    const Case cases[] = {
        {0, {100, 50}, {}},
        {2, {100, 50}, {}},
        {3, {90, 30}, {{30, 10}}},
        {4, {100, 50}, {{25, 12}, {50, 24}}},
        {5, {-100, 7}, {{-20, 1}, {-40, 2}, {-60, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameCount);
        EXPECT_EQ(SlideFrames(0, 0, c.to.x(), c.to.y(), c.frameCount), c.frames);
    }
    // A frame count of 1 << 30 is capped, so at most MaxSlideFrames - 2 frames come back.
    EXPECT_EQ(SlideFrames(0, 0, 1000, 1000, 1 << 30).size(), size_t(MaxSlideFrames - 2))
        << "a hand-edited frame count is capped";
    // A distance of 4e9 does not fit in an int; with count 4 the step is 1e9, so the first frame
    // lies at -2e9 + 1e9.
    const std::vector<QPoint> far = SlideFrames(-2000000000, 0, 2000000000, 0, 4);
    ASSERT_EQ(far.size(), 2u);
    EXPECT_EQ(far[0].x(), -1000000000) << "no overflow on far places";
    // The tests expect SlideDelay to keep the delay between 0 and 1000.
    EXPECT_EQ(SlideDelay(-5), 0);
    EXPECT_EQ(SlideDelay(100000), 1000);
}

TEST_F(GameWindowFramework, ASlidePlaysEachFrameOnTimeAndTheTableRepaintsBetweenFrames)
{
    launch("5C 9D 2H 7S AD");
    FrameCount = 6;
    // Six frames give four in-between positions, and at 40 ms each the card lands 4 * 40 = 160 ms
    // after the double click.
    FrameDelay = 40;
    TCardWindow* ace = game->cardByKey(4);
    MoveLog log;
    ace->installEventFilter(&log);
    game->installEventFilter(&log);
    const QPoint from = ace->pos();
    // The target is the first foundation's window position, read before the move changes anything.
    const QPoint to = game->cardAt({RowRules::FoundationPile, 0})->pos();
    const quint32 start = TickCount();

    game_test::DoubleClickCard(*game, RowRules::RowPile, 4);

    // Four frames, 40 ms apart, then the card lands on its foundation 40 ms after the last.
    const std::vector<QPoint> frames = SlideFrames(from.x(), from.y(), to.x(), to.y(), 6);
    ASSERT_EQ(frames.size(), 4u);
    ASSERT_GE(log.moves.size(), frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(log.moves[i].second, frames[i]);
        // The first frame comes at once, and frame i comes 40 * i ms after the double click.
        EXPECT_EQ(log.moves[i].first - start, quint32(40 * i));
    }
    EXPECT_EQ(TickCount() - start, 160u);
    EXPECT_GT(log.paints, 0) << "the table repaints while the card travels";
    EXPECT_EQ(game->score(), 1);
    EXPECT_EQ(game->cardAt({RowRules::FoundationPile, 0}), ace)
        << "the card that moved keeps its window";
    EXPECT_EQ(ace->pos(), to);
}

TEST_F(GameWindowFramework, EveryKindOfMoveHoldsTheBusyStateAndRefusesClicksAndBackUpToItsEnd)
{
    struct Case {
        const char* name;
        std::function<void(TRowGame&)> start;
        int score; // after the move
    };
    const Case cases[] = {
        {"a double click's slide",
         [](TRowGame& g) {
             QTest::mouseDClick(g.cardByKey(3), Qt::LeftButton);
         },
         2},
        {"a peek's flashes",
         [](TRowGame& g) { QTest::mouseClick(g.cardByKey(1), Qt::RightButton); }, 1},
        {"an AutoPlay step",
         [](TRowGame& g) {
             AutoPlay = true;
             g.scheduleAutoPlay();
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AutoPlay = false;
        // AutoPlay is off at launch so the deal itself plays no move, and each case starts a fresh
        // game.
        launch("5C 9D 2H AS AD");
        // A first move, so that BackUp has something to take back.
        game_test::DoubleClickCard(*game, RowRules::RowPile, 4);
        ASSERT_EQ(game->score(), 1);
        ASSERT_TRUE(bool(BackUpHook));

        bool quiet = true;
        // Runs during the move: it records whether the game was still busy, then tries BackUp, a
        // send to a foundation and a click, and checks that the rules came out unchanged.
        game_test::BusyProbe probe(*game, [&] {
            quiet = quiet && GameBusy;
            const RowRules before = game->rules();
            if (BackUpHook)
                BackUpHook();
            game->SendToFoundation({RowRules::RowPile, 0});
            game->cardEvent(RowRules::RowPile, 0, Click);
            quiet = quiet && game->rules() == before;
        });
        c.start(*game);
        game_test::Settle(*game);
        probe.stop();

        EXPECT_GT(probe.steps(), 0);
        EXPECT_TRUE(quiet) << "nothing else reached the game while the move ran";
        EXPECT_FALSE(GameBusy);
        EXPECT_FALSE(CardAnimating);
        EXPECT_EQ(game->score(), c.score) << game->dump();
        // Each pass deletes its game so the next launch starts alone.
        delete game.data();
    }
}

TEST_F(GameWindowFramework, AGameDeletedInTheMiddleOfAnyMoveLeavesNothingBusy)
{
    for (const bool peek : {false, true}) {
        SCOPED_TRACE(peek ? "a peek" : "a slide");
        launch("5C 9D 2H AS AD");
        QTimer probe;
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            // The game is deleted as soon as a move is seen running; the checks after require that
            // no busy, animating or BackUp state survives it.
            if (game && game->moveRunning())
                delete game.data();
        });
        probe.start();
        if (peek)
            QTest::mouseClick(game->cardByKey(1), Qt::RightButton);
        else
            QTest::mouseDClick(game->cardByKey(4), Qt::LeftButton);
        // Events run until the deletion has happened, at most 100 passes.
        for (int i = 0; i < 100 && game; ++i)
            QCoreApplication::processEvents();
        probe.stop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(game.isNull());
        EXPECT_FALSE(GameBusy);
        EXPECT_FALSE(CardAnimating);
        EXPECT_FALSE(BackUpHook);
    }
}

TEST_F(GameWindowFramework, AWinIsOverAtOnceAndCannotBeTakenBack)
{
    launch("5C 9D 2H 7S KD");
    RowRules nearlyWon;
    // Three Kings and a Queen make 51 cards up, with only the KD missing, so one more card reaches
    // 52.
    nearlyWon.foundations.top = {CardFromText("KC"), CardFromText("QD"), CardFromText("KH"),
                                 CardFromText("KS")};
    nearlyWon.row = CardsFromText("KD");
    game->layPosition(nearlyWon);
    // Sounds are cleared so that only the win's sounds are counted.
    testing_support::Sounds().clear();

    game_test::DoubleClickCard(*game, RowRules::RowPile, 0);
    ASSERT_EQ(game->score(), 52);
    EXPECT_TRUE(game->gameOver()) << "without waiting for the next tick";
    EXPECT_FALSE(game->hasBackUp());
    EXPECT_FALSE(BackUpHook);
    // Called right after the win, and the score must not move.
    game->RestoreBackUp();
    EXPECT_EQ(game->score(), 52) << "BackUp right after the winning card takes nothing back";
    EXPECT_EQ(game->scoreLabel()->text(), "Score:   52");
    const int fanfares = int(testing_support::Sounds().filter(QStringLiteral("win")).size());
    EXPECT_EQ(fanfares, 1) << testing_support::Sounds().join(' ').toStdString();
    // A later tick must not play the win again.
    game->Tick();
    EXPECT_EQ(int(testing_support::Sounds().filter(QStringLiteral("win")).size()), fanfares);
}

TEST_F(GameWindowFramework, WhileAQuestionIsOpenNoAutoPlayStepChangesTheCards)
{
    // A click on the first row card asks a question instead of selecting; every other event goes
    // to RowRules.
    struct AskingRules : RowRules {
        void onCard(int pile, int posCode, int event, GameEffects& fx)
        {
            if (pile == RowPile && event == Click && posCode == 0) {
                fx.ask(QStringLiteral("Sure?"), QString(), AskButtons::YesNo, AskIcon::Question);
                return;
            }
            RowRules::onCard(pile, posCode, event, fx);
        }
    };
    struct TAskingGame : TRulesGameWindow<AskingRules> {
        // The unary plus turns the capture-less lambda into a plain function pointer, the type the
        // constructor takes for the layout.
        explicit TAskingGame(QWidget* parent)
            : TRulesGameWindow(parent, TRowGame::Info(parent),
                               +[](const AskingRules& r, QSize s) { return RowLayout(r, s); })
        {
        }
    };
    AutoPlay = false;
    PresetNextDeck(CardsFromText("5C 9D 2H 7S AD"));
    // Built with AutoPlay off so the deal stays put; AutoPlay is turned on only afterwards.
    QPointer<TAskingGame> asking = new TAskingGame(&client);
    AutoPlay = true;
    int scoreWhileAsked = -1;
    // Runs while the question is open: twenty rounds of ticks, AutoPlay requests and events, then
    // it records the score and answers No.
    SetAnswerer([&](const AskRecord&) {
        // The question's own event loop: ticks and AutoPlay requests come and go.
        for (int i = 0; i < 20; ++i) {
            asking->Tick();
            asking->scheduleAutoPlay();
            QCoreApplication::processEvents();
        }
        scoreWhileAsked = asking->score();
        return AskAnswer::No;
    });
    game_test::ClickCard(*asking, RowRules::RowPile, 0);
    // Clears the answerer so later questions do not reach this lambda and its captured references.
    SetAnswerer(nullptr);
    EXPECT_EQ(scoreWhileAsked, 0) << "the Ace stayed where it was while the question was open";
    // Settle lets the requested AutoPlay run once the question is answered, and the AD goes up.
    game_test::Settle(*asking);
    EXPECT_EQ(asking->score(), 1) << "and goes up once the question is answered";
    delete asking.data();
}

TEST(GameWindowContract, AGameWithOnlyTheRequiredMembersPlaysWithEventsMappedButtonsAndPanels)
{
    QWidget client;
    client.resize(640, 480);
    client.show();
    QPointer<TBareGame> game = new TBareGame(&client);
    TCardWindow* card = game->cardByKey(0);
    ASSERT_NE(card, nullptr);

    // A double click acts as two clicks; a right click does not reach the rules.
    QTest::mouseClick(card, Qt::RightButton);
    game_test::DoubleClickCard(*game, 0, 0);
    // The event map ignores the right click, so only the two clicks of the double click are
    // recorded.
    EXPECT_EQ(game->rules().events, std::vector<int>({Click, Click}));

    // The button gives its command to the rules; the panel shows what the rules hold.
    TTableButton* button = game->buttonByKey(1);
    TTablePanel* panel = game->panelByKey(2);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(button->geometry(), QRect(100, 300, 96, 22));
    EXPECT_EQ(button->accessibleName(), "Press");
    // The panel lets mouse events through to whatever lies under it.
    EXPECT_TRUE(panel->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(panel->shown().state, "0");
    QTest::mouseClick(button, Qt::LeftButton);
    // The button's command runs as a move, so FinishMove is needed before the score changes.
    game_test::FinishMove(*game);
    EXPECT_EQ(game->score(), 1);
    EXPECT_EQ(game->panelByKey(2), panel) << "the same panel, repainted";
    EXPECT_EQ(panel->shown().state, "1");
    // BareRules never asks for a backup, so a button press leaves none.
    EXPECT_FALSE(game->hasBackUp());
    EXPECT_FALSE(GameBusy);
    delete game.data();
}

TEST_F(GameWindowFramework, AStepThatFindsNothingToCarryStopsTheRestOfTheMove)
{
    // A click on the fourth foundation asks for a carry of two steps, the first from the row;
    // with the row empty that step selects nothing, and the pause after it must not follow.
    struct CarryRules : RowRules {
        void onCard(int pile, int posCode, int event, GameEffects& fx)
        {
            if (pile == FoundationPile && posCode == 3 && event == Click) {
                // The move's source is row card 0, which does not exist once the empty position is
                // laid.
                fx.runActions({TableAction::move({RowPile, 0}, {FoundationPile, 0}),
                               TableAction::pause("one_move.wav")});
                return;
            }
            RowRules::onCard(pile, posCode, event, fx);
        }
    };
    struct TCarryGame : TRulesGameWindow<CarryRules> {
        explicit TCarryGame(QWidget* parent)
            : TRulesGameWindow(parent, TRowGame::Info(parent),
                               +[](const CarryRules& r, QSize s) { return RowLayout(r, s); })
        {
        }
    };
    PresetNextDeck(CardsFromText("5C 9D 2H 7S KD"));
    QPointer<TCarryGame> carry = new TCarryGame(&client);
    CarryRules empty;
    // Lays a position with an empty row and empty foundations, so the table keeps only the four
    // foundation windows.
    carry->layPosition(empty);
    testing_support::Sounds().clear();

    game_test::ClickCard(*carry, RowRules::FoundationPile, 3);
    // The move stopped at its first step, so the pause and its sound never ran and the game is not
    // busy.
    EXPECT_FALSE(carry->moveRunning());
    EXPECT_FALSE(GameBusy);
    EXPECT_TRUE(testing_support::Sounds().isEmpty())
        << testing_support::Sounds().join(' ').toStdString();
    EXPECT_EQ(carry->view().windows.size(), 4u) << carry->dump();
    delete carry.data();
}
