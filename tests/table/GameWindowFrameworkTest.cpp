// The game window framework on a tiny game of its own: one row of cards and four foundations.
// What every game gets from the framework is checked here once, apart from any real game's
// rules: card windows kept in line with the layout, a layout that depends on the table's size,
// the labels' strip, where the pointer was, flashes, and AutoPlay's pace.

#include "core/Settings.h"
#include "table/CardId.h"
#include "table/CardWindow.h"
#include "table/GameWindow.h"
#include "table/SolStatic.h"
#include "tests/table/GameWindowTestKit.h"
#include "TestSupport.h"

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using game_test::CardFromText;
using game_test::CardsFromText;

namespace {

// A row of face-up cards; its last card can be selected, double-clicked to a foundation or
// played to one by clicking the foundation. A right click flashes the card touched.
struct RowRules {
    enum Pile { RowPile = 0, FoundationPile = 1 };
    static constexpr int AutoPlayGroups = 1;

    std::vector<int> row;
    Foundations foundations;
    bool selected = false;
    QPoint lastPointer;

    friend bool operator==(const RowRules&, const RowRules&) = default;

    void deal(const std::vector<int>& deck, GameEffects&)
    {
        *this = RowRules();
        row.assign(deck.end() - 5, deck.end());
    }
    void onCard(int pile, int posCode, int event, GameEffects& fx)
    {
        if (pile == RowPile) {
            if (event == RightClick) {
                lastPointer = fx.pointerPos();
                fx.runActions({{TableAction::Flash, {RowPile, posCode}, {}}});
            } else if (event == DoubleClick) {
                if (!row.empty())
                    fx.sendToFoundation({RowPile, int(row.size()) - 1});
            } else if (!row.empty()) {
                fx.playSound(selected ? "unselect.wav" : "select.wav");
                selected = !selected;
            }
        } else if (pile == FoundationPile && selected && foundations.takes(posCode, row.back())) {
            if (event != Programmatic)
                fx.saveBackUp();
            fx.playSound("oneplus.wav");
            foundations.put(posCode, row.back());
            row.pop_back();
            selected = false;
        }
    }
    int score() const { return foundations.cardCount(); }
    bool hasSelection() const { return selected; }
    void clearSelection() { selected = false; }
    int playableCardAt(CardSpot s) const
    {
        return s.pile == RowPile && !row.empty() ? row.back() : NoCard;
    }
    bool isSelectedAt(CardSpot s) const { return selected && s.pile == RowPile; }
    CardSpot selectedSpot() const { return {RowPile, int(row.size()) - 1}; }
    std::optional<CardSpot> foundationTarget() const
    {
        const int f = row.empty() ? -1 : foundations.firstTaking(row.back());
        return f < 0 ? std::nullopt : std::optional<CardSpot>(CardSpot{FoundationPile, f});
    }
    bool autoPlayPrepare(GameEffects&) { return false; }
    int autoPlayLimit() const { return foundations.autoPlayLimit(); }
    std::optional<CardSpot> autoPlayCandidate(int, int limit) const
    {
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
        return out + (selected ? " (last selected)\n" : "\n");
    }
};

// The row lies 150 pixels above the bottom edge, 30 pixels between cards; the foundations
// across the top.
TableView RowLayout(const RowRules& rules, QSize table)
{
    TableView view;
    for (int f = 0; f < 4; ++f) {
        const int top = rules.foundations.top[f];
        view.windows.push_back({100 + f, top < 0 ? PlaceholderMark : top, true, 10 + 80 * f, 10,
                                RowRules::FoundationPile, f, true, false});
    }
    const int n = int(rules.row.size());
    for (int i = 0; i < n; ++i)
        view.windows.push_back({i, rules.row[i], true, 10 + 30 * i, table.height() - 150,
                                RowRules::RowPile, i, true, rules.selected && i == n - 1});
    return view;
}

class TRowGame : public TRulesGameWindow<RowRules> {
public:
    explicit TRowGame(QWidget* parent) : TRulesGameWindow(parent, Info(parent), &RowLayout) {}
    static GameInfo Info(QWidget* parent)
    {
        GameInfo info;
        info.kind = GamePyramid;
        info.title = QStringLiteral("Row");
        const int h = parent ? parent->height() : 480;
        info.scoreLabel = QRect(10, h - 30, 95, 24);
        info.timeLabel = QRect(110, h - 30, 95, 24);
        info.labelsFollowBottom = true;
        return info;
    }
};

class GameWindowFramework : public ::testing::Test {
protected:
    void SetUp() override
    {
        FrameCount = 4;
        FrameDelay = 0;
        AutoPlay = false;
        client.resize(640, 480);
        client.show();
    }
    void TearDown() override
    {
        delete game.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TRowGame* launch(const char* row)
    {
        std::vector<int> deck = CardsFromText(row);
        PresetNextDeck(deck);
        game = new TRowGame(&client);
        return game;
    }
    // Card windows from the bottom of the stack up, by the picture they show.
    std::string stackOrder() const
    {
        std::string out;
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
    EXPECT_EQ(stackOrder(), "-- -- -- -- 5C 9D 2H 7S KD") << game->dump();
    TCardWindow* first = game->cardByKey(0);
    TCardWindow* last = game->cardByKey(4);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pos(), QPoint(10, 330));
    EXPECT_EQ(last->pos(), QPoint(130, 330));

    // A new position keeps the windows whose keys stay, drops the others, and stacks a window
    // that now lies higher in the row above the ones before it.
    RowRules next = game->rules();
    next.row = CardsFromText("AH 9D");
    game->layPosition(next);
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
    EXPECT_EQ(game->cardByKey(2)->pos(), QPoint(70, 450));
    EXPECT_EQ(game->scoreLabel()->geometry(), QRect(10, 570, 95, 24));
    EXPECT_EQ(game->timeLabel()->geometry(), QRect(110, 570, 95, 24));
}

TEST_F(GameWindowFramework, AFlashShowsTheCardWholeWhileBusyAndTheRulesSeeThePointer)
{
    launch("5C 9D 2H 7S KD");
    TCardWindow* covered = game->cardByKey(1);
    const QPoint inside(12, 40); // on the 9D's own strip, left of the 2H that covers the rest
    int busyFlashes = 0;
    bool raised = false;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!GameBusy || !covered->highlighted)
            return;
        ++busyFlashes;
        raised = raised || stackOrder().ends_with("9D");
    });
    const quint32 start = TickCount();
    probe.start();
    QTest::mouseClick(covered, Qt::RightButton, {}, inside);
    EXPECT_TRUE(game->moveRunning()) << "the flashes run after the click has returned";
    game_test::FinishMove(*game);
    probe.stop();

    EXPECT_EQ(game->rules().lastPointer, covered->pos() + inside);
    EXPECT_GT(busyFlashes, 0);
    EXPECT_TRUE(raised) << "the flashing card lies over the cards that cover it";
    EXPECT_FALSE(covered->highlighted);
    EXPECT_EQ(stackOrder(), "-- -- -- -- 5C 9D 2H 7S KD") << "and back under them after";
    EXPECT_EQ(testing_support::Sounds(), QStringList({"select.wav"}));
    EXPECT_EQ(TickCount() - start, quint32(TGameWindow::FlashOnMs + TGameWindow::FlashOffMs));
    EXPECT_FALSE(GameBusy);
}

TEST_F(GameWindowFramework, AutoPlayMovesOneCardPerPassUntilNothingIsLeftAndTakesNoBackUp)
{
    launch("KD 3S 2S AS AD");
    AutoPlay = true;
    int passesWithAMove = 0;
    int lastScore = 0;
    for (int i = 0; i < 2000 && (game->autoPlayPending() || game->moveRunning() || i == 0);
         ++i) {
        if (i == 0)
            game->scheduleAutoPlay();
        QCoreApplication::processEvents();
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
    EXPECT_FALSE(game->hasBackUp());
    EXPECT_FALSE(BackUpHook);
}
