// The keyboard on a small table of the framework's own: where the cursor starts, how the keys
// move it, which card events the keys send, what assistive technology hears, and that a mouse
// click takes the cursor along.

#include "core/Settings.h"
#include "table/CardId.h"
#include "table/CardWindow.h"
#include "table/GameWindow.h"
#include "table/SolStatic.h"
#include "table/TableWidgets.h"
#include "tests/table/GameWindowTestKit.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Event {
    int pile;
    int posCode;
    int event;
    friend bool operator==(const Event&, const Event&) = default;
};
std::ostream& operator<<(std::ostream& os, const Event& e)
{
    return os << "{" << e.pile << ", " << e.posCode << ", " << e.event << "}";
}

// Rules that only write down the events reaching them. `columns` fanned cards per column, of
// which the first `covered` take no click.
struct LogRules {
    enum Pile { StockPile = 0, ColumnPile = 1, FoundationPile = 2, ButtonPile = 3 };
    std::vector<int> columns{3, 2};
    std::vector<int> covered{0, 0};
    std::vector<Event> log;
    friend bool operator==(const LogRules&, const LogRules&) = default;

    void deal(const std::vector<int>&, GameEffects&) { log.clear(); }
    // The foundation takes the last card of the last column, so that the table changes.
    void onCard(int pile, int posCode, int event, GameEffects&)
    {
        log.push_back({pile, posCode, event});
        if (pile == FoundationPile && columns.back() > 0)
            --columns.back();
    }
    int score() const { return 0; }
    void clearSelection() {}
    std::string dump() const { return {}; }
};

// Two fanned columns under a disabled card and a foundation; the stock is laid last, so that
// starting on it is not starting on the first window; a window without a callback; a button.
TableView LogLayout(const LogRules& rules)
{
    TableView view;
    view.windows.push_back({900, 5, true, 100, 10, LogRules::ColumnPile, 900, false});
    view.windows.push_back({901, PlaceholderMark, true, 274, 10, LogRules::FoundationPile, 0,
                            true, false, {"Foundation", "База", 1}});
    for (int c = 0; c < int(rules.columns.size()); ++c)
        for (int r = 0; r < rules.columns[size_t(c)]; ++r)
            view.windows.push_back({10 * c + r, 13 * c + r, r > 0, 10 + 88 * c, 120 + 20 * r,
                                    LogRules::ColumnPile, 10 * c + r, r >= rules.covered[size_t(c)],
                                    false, {"Column", "Столбец", c + 1}});
    view.windows.push_back({902, 30, true, 450, 120, NoPile, 0});
    view.windows.push_back({903, 40, false, 10, 10, LogRules::StockPile, 150, true, false,
                            StockPlace});
    view.buttons.push_back({1, QRect(450, 300, 60, 24), QString(), QStringLiteral("Shuffle"),
                            LogRules::ButtonPile, 7});
    return view;
}

class TLogGame : public TRulesGameWindow<LogRules> {
public:
    explicit TLogGame(QWidget* parent) : TRulesGameWindow(parent, Info(), &LogLayout) {}
    static GameInfo Info()
    {
        GameInfo info;
        info.kind = GamePyramid;
        info.title = QStringLiteral("Log");
        info.scoreLabel = QRect(10, 440, 95, 24);
        info.timeLabel = QRect(110, 440, 95, 24);
        return info;
    }
};

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RusInterface = 0;
        AutoPlay = false;
        client.resize(640, 480);
        client.show();
        game = new TLogGame(&client);
    }
    void TearDown() override
    {
        delete game.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RusInterface = 0;
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = {})
    {
        QTest::keyClick(game.data(), key, mods);
        game_test::Settle(*game);
    }
    // The cursor as a player hears it: the card and its place.
    std::string cursor() const { return game_test::HeardCursor(*game); }
    std::vector<QWidget*> focusedWindows() const { return game_test::FocusedWindows(*game); }

    QWidget client;
    QPointer<TLogGame> game;
};

TEST_F(KeyboardTest, KeysMoveTheCursorAndSendTheEventsOfTheMouse)
{
    EXPECT_EQ(cursor(), "Face-down card / Stock") << "it starts on the stock";
    EXPECT_FALSE(game->keyboardCursorShown());
    EXPECT_FALSE(qobject_cast<TCardWindow*>(game->keyboardCursor())->hasKeyboardCursor())
        << "hidden until the first key";

    constexpr int Col = LogRules::ColumnPile;
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* cursor; // after the key
        std::vector<Event> events;
    };
    const Case cases[] = {
        // The first key shows the cursor and acts at once.
        {Qt::Key_Return, {}, "Face-down card / Stock", {{LogRules::StockPile, 150, Click}}},
        {Qt::Key_Down, {}, "Face-down card / Column 1", {}},
        {Qt::Key_Down, {}, "2 of clubs / Column 1", {}},
        {Qt::Key_Down, {}, "3 of clubs / Column 1", {}},
        {Qt::Key_Down, {}, "3 of clubs / Column 1", {}}, // nothing reacts below
        {Qt::Key_Right, {}, "2 of diamonds / Column 2", {}}, // the card most level with it
        {Qt::Key_Space, {}, "2 of diamonds / Column 2", {{Col, 11, Click}}},
        {Qt::Key_Return, Qt::ShiftModifier, "2 of diamonds / Column 2",
         {{Col, 11, Click}, {Col, 11, DoubleClick}}},
        {Qt::Key_Space, Qt::ShiftModifier, "2 of diamonds / Column 2",
         {{Col, 11, Click}, {Col, 11, DoubleClick}}},
        {Qt::Key_F10, Qt::ShiftModifier, "2 of diamonds / Column 2", {{Col, 11, RightClick}}},
        {Qt::Key_Menu, {}, "2 of diamonds / Column 2", {{Col, 11, RightClick}}},
        {Qt::Key_Up, {}, "Face-down card / Column 2", {}},
        {Qt::Key_Left, {}, "Face-down card / Column 1", {}}, // level with its first card
        {Qt::Key_Up, {}, "Face-down card / Stock", {}},
        {Qt::Key_Left, {}, "Face-down card / Stock", {}}, // nothing there
        {Qt::Key_Right, {}, "Empty place / Foundation 1", {}}, // past the disabled card
        // Nothing lies below; the button does, down and to the right.
        {Qt::Key_Down, {}, "Shuffle", {}},
        {Qt::Key_Return, {}, "Shuffle", {{LogRules::ButtonPile, 7, Click}}},
        // Tab goes through what reacts in layout order, the button last, and wraps round.
        {Qt::Key_Tab, {}, "Empty place / Foundation 1", {}},
        {Qt::Key_Backtab, {}, "Shuffle", {}},
        {Qt::Key_Tab, Qt::ShiftModifier, "Face-down card / Stock", {}},
        {Qt::Key_Backtab, Qt::ShiftModifier, "2 of diamonds / Column 2", {}},
        {Qt::Key_Tab, {}, "Face-down card / Stock", {}},
        {Qt::Key_Tab, {}, "Shuffle", {}},
        {Qt::Key_Tab, {}, "Empty place / Foundation 1", {}},
        {Qt::Key_Up, {}, "Empty place / Foundation 1", {}}, // nothing above
        {Qt::Key_Return, {}, "Empty place / Foundation 1", {{LogRules::FoundationPile, 0, Click}}},
        // Keys the table does not use are left to the frame.
        {Qt::Key_Return, Qt::ControlModifier, "Empty place / Foundation 1", {}},
        {Qt::Key_Right, Qt::AltModifier, "Empty place / Foundation 1", {}},
    };
    for (const Case& c : cases) {
        const size_t before = game->rules().log.size();
        press(c.key, c.mods);
        SCOPED_TRACE(QKeySequence(c.key | c.mods).toString().toStdString());
        EXPECT_EQ(cursor(), c.cursor);
        const std::vector<Event> events(game->rules().log.begin() + long(before),
                                        game->rules().log.end());
        EXPECT_EQ(events, c.events);
        EXPECT_TRUE(game->keyboardCursorShown());
    }
}

TEST_F(KeyboardTest, SidewaysFromDeepInALongColumnReachesTheNextColumn)
{
    // The long column answers only low down, the short one only high up: side by side as
    // columns, though what answers in them does not lie level.
    LogRules deep;
    deep.columns = {10, 2};
    deep.covered = {7, 1};
    game->layPosition(deep);
    press(Qt::Key_Down);
    EXPECT_EQ(game->keyboardCursor(), game->cardByKey(7)) << "the first card that answers";
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(game->keyboardCursor(), game->cardByKey(9));
    press(Qt::Key_Right);
    EXPECT_EQ(game->keyboardCursor(), game->cardByKey(11));
    press(Qt::Key_Left);
    EXPECT_EQ(game->keyboardCursor(), game->cardByKey(7)) << "the card most level with it";
}

TEST_F(KeyboardTest, TheCursorIsDrawnAsAFrameThatIsNotTheSelection)
{
    auto* card = qobject_cast<TCardWindow*>(game->keyboardCursor());
    ASSERT_NE(card, nullptr);
    const QImage hidden = card->grab().toImage();
    press(Qt::Key_Right); // shows it and moves it on: the stock loses it again
    press(Qt::Key_Left);
    ASSERT_EQ(game->keyboardCursor(), card);
    const QImage framed = card->grab().toImage();
    EXPECT_NE(framed, hidden);
    EXPECT_EQ(framed.pixelColor(2, 40), KeyboardCursorColour);
    EXPECT_EQ(framed.pixelColor(40, 93), KeyboardCursorColour);
    EXPECT_EQ(framed.pixelColor(35, 48), hidden.pixelColor(35, 48)) << "the card shows inside";
    SetHighlight(card, true);
    EXPECT_EQ(card->grab().toImage().pixelColor(2, 40), KeyboardCursorColour)
        << "a selected card keeps the frame round its inverted picture";
}

TEST_F(KeyboardTest, KeysAreDroppedWhileAMoveRuns)
{
    press(Qt::Key_Down);
    const QWidget* before = game->keyboardCursor();
    const size_t events = game->rules().log.size();
    GameBusy = true;
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space, Qt::Key_Menu})
        QTest::keyClick(game.data(), key);
    GameBusy = false;
    CardAnimating = true;
    QTest::keyClick(game.data(), Qt::Key_Return, Qt::ShiftModifier);
    CardAnimating = false;
    EXPECT_EQ(game->keyboardCursor(), before);
    EXPECT_EQ(game->rules().log.size(), events);
}

TEST_F(KeyboardTest, AMouseClickTakesTheCursorAlongAndLeavesItHidden)
{
    TCardWindow* target = game->cardByKey(11);
    QTest::mouseClick(target, Qt::LeftButton);
    EXPECT_EQ(game->keyboardCursor(), target);
    EXPECT_FALSE(target->hasKeyboardCursor()) << "mouse players see the table as before";
    press(Qt::Key_Up);
    EXPECT_EQ(cursor(), "Face-down card / Column 2");
}

TEST_F(KeyboardTest, TheCursorKeepsItsPlaceOrGoesToTheNearestThatReacts)
{
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    EXPECT_EQ(cursor(), "Face-down card / Column 2");
    press(Qt::Key_Down);
    ASSERT_EQ(cursor(), "2 of diamonds / Column 2");
    LogRules shorter = game->rules();
    shorter.columns = {3, 1};
    game->layPosition(shorter);
    EXPECT_EQ(cursor(), "Face-down card / Stock") << "a new position starts over";

    // A move takes the card under the cursor away: the nearest place that reacts takes it.
    game->layPosition(LogRules());
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    ASSERT_EQ(cursor(), "2 of diamonds / Column 2");
    game->cardEvent(LogRules::FoundationPile, 0, Click);
    game_test::Settle(*game);
    EXPECT_EQ(cursor(), "Face-down card / Column 2");
    // A move elsewhere leaves it where it is.
    press(Qt::Key_Left);
    press(Qt::Key_Down);
    ASSERT_EQ(cursor(), "2 of clubs / Column 1");
    game->cardEvent(LogRules::FoundationPile, 0, Click);
    game_test::Settle(*game);
    EXPECT_EQ(cursor(), "2 of clubs / Column 1");
    EXPECT_EQ(game->rules().columns, std::vector<int>({3, 0}));
}

// Qt passes focus events on only while a reader listens, which the offscreen platform never
// has: what the reader asks of the cursor card is checked here.
TEST_F(KeyboardTest, AssistiveTechnologyHearsTheCursorCardAsTheFocus)
{
    press(Qt::Key_Down);
    QWidget* card = game->keyboardCursor();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(card);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->state().focused);
    EXPECT_TRUE(a->state().focusable);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(game->cardByKey(903))->state().focused);

    RusInterface = 1;
    SetHighlight(qobject_cast<TCardWindow*>(card), true);
    EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8("Карта рубашкой вверх"));
    EXPECT_EQ(a->text(QAccessible::Description), QString::fromUtf8("Столбец 1, выбрана"));
}

// A table button never takes Qt's focus (the table keeps the keys): a reader is told of the
// cursor's focus on it as on a card, and its press is the cursor's Enter.
TEST_F(KeyboardTest, ATableButtonUnderTheCursorIsTheFocusAsACardIs)
{
    press(Qt::Key_Tab); // from the stock, laid last, to the button
    auto* shuffle = qobject_cast<TTableButton*>(game->keyboardCursor());
    ASSERT_NE(shuffle, nullptr);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(shuffle);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), "Shuffle");
    EXPECT_TRUE(a->state().focusable);
    EXPECT_TRUE(a->state().focused);
    EXPECT_EQ(focusedWindows(), std::vector<QWidget*>({shuffle}));

    press(Qt::Key_Tab);
    EXPECT_FALSE(a->state().focused);
    EXPECT_EQ(focusedWindows(), std::vector<QWidget*>({game->keyboardCursor()}));

    ASSERT_NE(a->actionInterface(), nullptr);
    EXPECT_EQ(a->actionInterface()->actionNames(),
              QStringList({QAccessibleActionInterface::pressAction()}));
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    game_test::Settle(*game);
    EXPECT_EQ(game->rules().log, std::vector<Event>({{LogRules::ButtonPile, 7, Click}}));
    shuffle->setEnabled(false);
    EXPECT_TRUE(a->actionInterface()->actionNames().isEmpty());
}

TEST_F(KeyboardTest, ACardOffersItsClicksToAssistiveTechnology)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(game->cardByKey(1));
    ASSERT_NE(a, nullptr);
    QAccessibleActionInterface* actions = a->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(),
              QStringList({QAccessibleActionInterface::pressAction(), "doubleClick",
                           QAccessibleActionInterface::showMenuAction()}));
    actions->doAction(QAccessibleActionInterface::pressAction());
    actions->doAction("doubleClick");
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    game_test::Settle(*game);
    constexpr int Col = LogRules::ColumnPile;
    EXPECT_EQ(game->rules().log, std::vector<Event>({{Col, 1, Click},
                                                     {Col, 1, Click},
                                                     {Col, 1, DoubleClick},
                                                     {Col, 1, RightClick}}));
    GameBusy = true;
    actions->doAction(QAccessibleActionInterface::pressAction());
    GameBusy = false;
    EXPECT_EQ(game->rules().log.size(), 4u) << "dropped while a move runs";

    QAccessibleInterface* disabled = QAccessible::queryAccessibleInterface(game->cardByKey(900));
    EXPECT_TRUE(disabled->actionInterface()->actionNames().isEmpty());
}

TEST_F(KeyboardTest, TheLabelsAreReadAsTextWithTheirValues)
{
    QAccessibleInterface* score = QAccessible::queryAccessibleInterface(game->scoreLabel());
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->role(), QAccessible::StaticText);
    EXPECT_EQ(score->text(QAccessible::Name), "Score: 0");
    game->timeLabel()->SetText("Time :  125");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(game->timeLabel())->text(QAccessible::Name),
              "Time : 125");
}

} // namespace
