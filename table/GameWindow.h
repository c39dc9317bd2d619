#pragma once
// The game window framework: the plan every game follows, written once.
//
// A game is three small pieces:
//
// 1. Rules: a copyable value type R (a BackUp is a copy, a restore an assignment). Every game
//    has
//      void deal(const std::vector<int>& deck, GameEffects&);  // the shuffled deck, dealt from
//                                                               // its end
//      void onCard(int pile, int posCode, int event, GameEffects&); // every card callback and
//                                 // table button: `pile` names the callback, `event` is a
//                                 // CardEvent (after the game's Events map, below)
//      int score() const;                                       // 52 = won
//      void clearSelection();
//      std::string dump() const;             // readable state for test failures
//    and may have, when the framework's default does not fit:
//      static constexpr CardEventMap Events;  // how double and right clicks reach onCard;
//                                             // default: as they come
//      bool hasSelection() const;             // default: never
//      static std::vector<int> fixedCards();  // laid out before the deck is filled, kept out
//                                             // of it; default: none
//    For SendToFoundation (fx.sendToFoundation from a double click) and for the framework's
//    AutoPlay pass, a game with a selection that slides onto foundations adds
//      int playableCardAt(CardSpot) const;  // the face-up card a double click there may send
//                                           // to a foundation, or NoCard
//      bool isSelectedAt(CardSpot) const;   // a click there acts on the selected card
//      CardSpot selectedSpot() const;       // the window the selected card's slide starts from
//      std::optional<CardSpot> foundationTarget() const; // first foundation taking the
//                                                        // selected card
//    and for AutoPlay
//      static constexpr int AutoPlayGroups;  // piles AutoPlay looks at, one card per group and
//                                            // pass; default 0
//      bool autoPlayPrepare(GameEffects&);   // before a pass (turn up uncovered cards, turn
//                                            // the stock ...); true when it changed anything;
//                                            // default: nothing
//      int autoPlayLimit() const;            // default 0
//      std::optional<CardSpot> autoPlayCandidate(int group, int limit) const;
//    A callback selects with "select.wav", moves with its sound, calls fx.saveBackUp() before a
//    player's move (never for Programmatic), and asks for slides, flashes and pauses through
//    fx.sendToFoundation or fx.runActions; the framework's runner plays those after the
//    callback has returned, laying the table out after every step.
//
// 2. A layout: TableView layout(const R&), or layout(const R&, QSize table) when places depend
//    on the table's size (the framework lays the table out again when it is resized), giving
//    every card window (picture, face, place, callback pile and posCode, enabled,
//    highlighted), the cards painted on the table, the table's buttons and the game's own
//    panels. The framework creates, updates, moves, restacks and deletes the real windows to
//    match it after every change; a card window keeps showing the same card wherever it
//    moves. Games never touch windows.
//
// 3. A short window class:
//      class TKlondike : public TRulesGameWindow<KlondikeRules> {
//      public: explicit TKlondike(QWidget* parent)
//                  : TRulesGameWindow(parent, KlondikeInfo(), &KlondikeLayout) {} };
//    GameInfo gives its GameKind, window title and the places of the two labels.
//
// The framework does the rest: construction and the deal (seeding, deck fill, ShuffleDeck,
// AddResult), the labels, the 500 ms Tick (label texts, TourScores, the result), the win the
// moment the score reaches 52 (clock stopped, BackUp gone, the victory wave once), the click
// protocol's plumbing, SendToFoundation with its slide, the AutoPlay passes in idle time,
// SaveBackUp/RestoreBackUp and BackUpHook, the busy state, the background and the destroy
// handler.
//
// The keyboard: the window takes the keys while the main window is active. A cursor rests on
// one card window that reacts to a click (or a table button) and is drawn once the first key
// of a game is pressed; arrows, Tab and Shift+Tab move it, Enter and Space click there, with
// Shift they double-click, Shift+F10 and the menu key right-click. It works from the layout
// alone: a game names its windows' places (CardSpec::place) so that the cursor knows its
// piles and starts on the stock.
//
// Busy state: every move runs on the window's MoveRunner, which holds GameBusy from its first
// step to its last, so no click, launch, BackUp or close can start in its middle; while a
// question or a game dialog is open the move waits in its step.

#include "table/GameEffects.h"
#include "table/GameLayout.h"
#include "table/GameRules.h"
#include "table/GameState.h"
#include "table/MoveRunner.h"

#include <QBasicTimer>
#include <QPointer>
#include <QTimer>
#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <concepts>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class TCardWindow;
class TSolStatic;

struct GameInfo {
    int kind = 0;        // the game's own GameKind
    QString title;       // window title ("Klondike"), the table's accessible name (in Russian
                         // the game's Russian name)
    QRect scoreLabel;    // places of the score and time labels in the game window
    QRect timeLabel;
    bool storesTourScoreOnClose = true; // the destroy handler writes TourScores
    // The labels keep their distance from the bottom edge when the table is resized (their
    // places above are for the table's height at construction).
    bool labelsFollowBottom = false;
};

template <class R>
concept GameRulesType = std::copyable<R> && requires(R r, const R cr, GameEffects& fx,
                                                    const std::vector<int>& deck, int i) {
    r.deal(deck, fx);
    r.onCard(i, i, i, fx);
    { cr.score() } -> std::convertible_to<int>;
    r.clearSelection();
    { cr.dump() } -> std::convertible_to<std::string>;
};

class TTableButton;
class TTablePanel;

class TGameWindow : public QWidget, private GameEffects {
    Q_OBJECT
public:
    static constexpr int TickInterval = 500;
    // A peek's flash: shown this long, then hidden this long.
    static constexpr int FlashOnMs = 200;
    static constexpr int FlashOffMs = 300;

    ~TGameWindow() override;

    int kind() const { return info_.kind; }
    int score() const { return score_; }
    int seconds() const { return seconds_; }
    bool gameOver() const { return gameOver_; }
    bool hasBackUp() const { return backUpSet_; }
    // A move of this game is running (a callback, a slide, a carry, a peek, an AutoPlay step).
    bool moveRunning() const { return runner_.busy(); }

    // The timer's work: seconds, labels, TourScores, the result.
    void Tick();
    // Takes back everything since the last snapshot; nothing without one, while a move runs or
    // once the game is won.
    void RestoreBackUp();
    // Plays the card at `spot` (or the selected card) to the first foundation that takes it,
    // with its slide. Ignored while another move runs.
    void SendToFoundation(CardSpot spot);
    // Asks for one AutoPlay pass once the event queue is empty.
    void scheduleAutoPlay();
    bool autoPlayPending() const { return autoPlayTimer_.isActive(); }

    // What every card window's callback and table button calls, with the event as the mouse
    // made it. Dropped while a move runs.
    void cardEvent(int pile, int posCode, int event);

    // The card window that carries this callback place, or null.
    TCardWindow* cardAt(CardSpot spot) const;
    TCardWindow* cardByKey(int key) const;
    // Every card window, bottom first.
    const std::vector<TCardWindow*>& cardWindows() const { return ordered_; }
    TTableButton* buttonByKey(int key) const { return buttons_.value(key); }
    TTablePanel* panelByKey(int key) const { return panels_.value(key); }
    const TableView& view() const { return view_; }
    TSolStatic* scoreLabel() const { return scoreLabel_; }
    TSolStatic* timeLabel() const { return timeLabel_; }

    // The card window or table button the keyboard cursor rests on (null when nothing reacts),
    // and whether it is drawn: from the first key of a game on.
    QWidget* keyboardCursor() const { return cursor_.widget; }
    bool keyboardCursorShown() const { return cursorShown_; }
    // The line over the felt that says the game is won; null until it is.
    QLabel* winLine() const { return winLine_; }

    // The rules' state and the windows, for test failures.
    std::string dump() const;
    virtual std::string dumpRules() const = 0;

protected:
    TGameWindow(QWidget* parent, const GameInfo& info);

    // The common deal: deck, the game's deal and layout, timer, AddResult, CurrentGame.
    void Deal();
    // Brings the windows in line with the rules after a change made from outside.
    void sync();
    void SaveBackUp();
    void dropBackUp() override;
    // The cursor goes back to its starting place (a new position on the table).
    void restartKeyboardCursor();
    GameEffects& effects() { return *this; }

    // What the rules answer; TRulesGameWindow forwards these to its rules object.
    virtual void rulesDeal(const std::vector<int>& deck) = 0;
    virtual void rulesCall(CardSpot spot, int event) = 0;
    virtual int rulesEvent(int event) const = 0; // the event after the game's map; -1: ignored
    virtual int rulesScore() const = 0;
    virtual bool rulesHasSelection() const = 0;
    virtual int rulesPlayableCard(CardSpot spot) const = 0;
    virtual bool rulesIsSelected(CardSpot spot) const = 0;
    virtual CardSpot rulesSelectedSpot() const = 0;
    virtual std::optional<CardSpot> rulesFoundationTarget() const = 0;
    virtual int rulesAutoPlayGroups() const = 0;
    virtual bool rulesAutoPlayPrepare() = 0;
    virtual int rulesAutoPlayLimit() const = 0;
    virtual std::optional<CardSpot> rulesAutoPlayCandidate(int group, int limit) const = 0;
    virtual TableView rulesView() const = 0;
    virtual std::vector<int> rulesFixedCards() const = 0;
    virtual void takeSnapshot() = 0;
    virtual bool restoreSnapshot() = 0; // false without a snapshot
    virtual void dropSnapshot() = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    using Step = MoveRunner::Step;
    struct Slot {
        TCardWindow* window = nullptr;
        int pile = NoPile;
    };

    // GameEffects, as the window carries them out.
    void playSound(const char* name) override;
    void saveBackUp() override { SaveBackUp(); }
    void sendToFoundation(CardSpot spot) override;
    void runActions(const std::vector<TableAction>& actions) override;
    AskAnswer ask(const QString& text, const QString& caption, AskButtons buttons,
                  AskIcon icon) override;
    int askDialog(const DialogRun& run) override;
    QSize tableSize() const override { return size(); }
    QPoint pointerPos() const override { return pointer_; }

    // The steps of the moves, played by the runner.
    void beginMove(bool autoPlayAfter);
    void autoPlayPass();
    std::vector<Step> sendSteps(CardSpot spot);
    std::vector<Step> actionSteps(const TableAction& action);
    std::vector<Step> autoPlaySteps(int group, int limit);
    // Slides the card window at `from` onto the window at `to`, then calls `to`.
    std::vector<Step> slideSteps(CardSpot from, CardSpot to);
    std::vector<Step> flashSteps(CardSpot spot);
    void call(CardSpot spot); // a Programmatic callback and the table laid out again

    void checkWin();
    void recordResult(bool newGame);
    void setCallback(TCardWindow* window, int pile);
    void retire(TCardWindow* window);
    void restack();
    void syncButtons(const std::vector<ButtonSpec>& next);
    void syncPanels(const std::vector<PanelSpec>& next);
    void updateLabels();

    // The keyboard cursor.
    struct CursorTarget {
        QWidget* widget = nullptr;
        int key = 0;
        bool button = false;
        CardPlace place;
    };
    std::vector<CursorTarget> cursorTargets() const; // what reacts, in layout order
    void followCursor();              // after the table changed
    void setCursorTo(const CursorTarget& target);
    void clearCursor();
    void announceCursor();            // a reader is told of the cursor's window as the focus
    void moveCursor(int key);         // an arrow
    void stepCursor(int delta);       // Tab, Shift+Tab
    void pressCursor(int event);
    void showWinLine();
    void placeWinLine();

    GameInfo info_;
    TSolStatic* scoreLabel_ = nullptr;
    TSolStatic* timeLabel_ = nullptr;
    QBasicTimer timer_;
    QTimer autoPlayTimer_;
    MoveRunner runner_;
    quint32 start_ = 0;
    int seconds_ = 0;
    int score_ = 0;
    bool gameOver_ = false;
    bool backUpSet_ = false;
    bool dealt_ = false;
    QPoint labelBottomGap_;     // labelsFollowBottom: distance of each label from the bottom
    QPoint pointer_;            // the last mouse press on a card window, in table coordinates

    TableView view_;
    QHash<int, Slot> windows_;           // by key
    std::vector<TCardWindow*> ordered_;  // bottom first
    QHash<int, TTableButton*> buttons_;
    QHash<int, TTablePanel*> panels_;

    struct {
        QPointer<QWidget> widget;
        int key = 0;
        bool button = false;
        QPoint at;           // its centre when last placed: the nearest window takes over
        bool placed = false; // false: the next layout puts it on its starting place
    } cursor_;
    bool cursorShown_ = false;
    QLabel* winLine_ = nullptr;
};

// A game window built on a rules value type and a layout function.
template <GameRulesType Rules>
class TRulesGameWindow : public TGameWindow {
public:
    using Layout = TableView (*)(const Rules&);
    using SizedLayout = TableView (*)(const Rules&, QSize);

    const Rules& rules() const { return rules_; }
    std::string dumpRules() const override { return rules_.dump(); }

    // Puts the table into any position (tests, tools): the selection and BackUp are dropped.
    void layPosition(const Rules& position)
    {
        dropBackUp();
        rules_ = position;
        rules_.clearSelection();
        restartKeyboardCursor();
        sync();
        scheduleAutoPlay();
    }

protected:
    TRulesGameWindow(QWidget* parent, const GameInfo& info, Layout layout)
        : TGameWindow(parent, info), layout_(layout)
    {
        Deal();
    }
    TRulesGameWindow(QWidget* parent, const GameInfo& info, SizedLayout layout)
        : TGameWindow(parent, info), sizedLayout_(layout)
    {
        Deal();
    }

private:
    void rulesDeal(const std::vector<int>& deck) override { rules_.deal(deck, effects()); }
    void rulesCall(CardSpot s, int event) override
    {
        rules_.onCard(s.pile, s.posCode, event, effects());
    }
    int rulesEvent(int event) const override
    {
        if constexpr (requires { Rules::Events; }) {
            const CardEventMap map = Rules::Events;
            const EventRoute route = event == DoubleClick  ? map.doubleClick
                                     : event == RightClick ? map.rightClick
                                                           : EventRoute::Pass;
            if (route == EventRoute::Ignore)
                return -1;
            if (route == EventRoute::AsClick)
                return Click;
        }
        return event;
    }
    int rulesScore() const override { return rules_.score(); }
    bool rulesHasSelection() const override
    {
        if constexpr (requires { rules_.hasSelection(); })
            return rules_.hasSelection();
        else
            return false;
    }
    int rulesPlayableCard(CardSpot s) const override
    {
        if constexpr (requires { rules_.playableCardAt(s); })
            return rules_.playableCardAt(s);
        else
            return NoCard;
    }
    bool rulesIsSelected(CardSpot s) const override
    {
        if constexpr (requires { rules_.isSelectedAt(s); })
            return rules_.isSelectedAt(s);
        else
            return false;
    }
    CardSpot rulesSelectedSpot() const override
    {
        if constexpr (requires { rules_.selectedSpot(); })
            return rules_.selectedSpot();
        else
            return {};
    }
    std::optional<CardSpot> rulesFoundationTarget() const override
    {
        if constexpr (requires { rules_.foundationTarget(); })
            return rules_.foundationTarget();
        else
            return std::nullopt;
    }
    int rulesAutoPlayGroups() const override
    {
        if constexpr (requires { Rules::AutoPlayGroups; })
            return Rules::AutoPlayGroups;
        else
            return 0;
    }
    bool rulesAutoPlayPrepare() override
    {
        if constexpr (requires { rules_.autoPlayPrepare(effects()); })
            return rules_.autoPlayPrepare(effects());
        else
            return false;
    }
    int rulesAutoPlayLimit() const override
    {
        if constexpr (requires { rules_.autoPlayLimit(); })
            return rules_.autoPlayLimit();
        else
            return 0;
    }
    std::optional<CardSpot> rulesAutoPlayCandidate(int group, int limit) const override
    {
        if constexpr (requires { rules_.autoPlayCandidate(group, limit); })
            return rules_.autoPlayCandidate(group, limit);
        else
            return std::nullopt;
    }
    TableView rulesView() const override
    {
        return sizedLayout_ ? sizedLayout_(rules_, size()) : layout_(rules_);
    }
    std::vector<int> rulesFixedCards() const override
    {
        if constexpr (requires { Rules::fixedCards(); })
            return Rules::fixedCards();
        else
            return {};
    }
    void takeSnapshot() override { snapshot_ = rules_; }
    bool restoreSnapshot() override
    {
        if (!snapshot_)
            return false;
        rules_ = std::move(*snapshot_);
        snapshot_.reset();
        rules_.clearSelection();
        return true;
    }
    void dropSnapshot() override { snapshot_.reset(); }

    Rules rules_;
    std::optional<Rules> snapshot_;
    Layout layout_ = nullptr;
    SizedLayout sizedLayout_ = nullptr;
};

// The next Deal lays exactly this deck (dealt from its end) instead of a shuffled one; used
// once. For tests and tools that need a known game.
void PresetNextDeck(std::vector<int> deck);
