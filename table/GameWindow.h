#pragma once
// The game window framework: the plan every game follows, written once.
//
// A game is three small pieces:
//
// 1. Rules: a copyable value type R (a BackUp is a copy, a restore an assignment) with
//      void deal(const std::vector<int>& deck, GameEffects&);  // the shuffled deck, dealt from
//                                                               // its end
//      void onCard(int pile, int posCode, int event, GameEffects&); // every card callback:
//                                 // `pile` names the callback, `event` is a CardEvent
//      int score() const;                                       // 0 .. 52, 52 = won
//      bool hasSelection() const;
//      void clearSelection();
//      int playableCardAt(CardSpot) const;  // the face-up card a double click there may send
//                                           // to a foundation, or NoCard
//      bool isSelectedAt(CardSpot) const;   // a click there acts on the selected card
//      CardSpot selectedSpot() const;       // the window the selected card's slide starts from
//      std::optional<CardSpot> foundationTarget() const; // first foundation taking the
//                                                        // selected card
//      static constexpr int AutoPlayGroups;  // piles AutoPlay looks at, one card per group and
//                                            // pass; 0: no AutoPlay
//      bool autoPlayPrepare(GameEffects&);   // before a pass (turn up uncovered cards ...);
//                                            // true when it changed anything
//      int autoPlayLimit() const;
//      std::optional<CardSpot> autoPlayCandidate(int group, int limit) const;
//      std::string dump() const;             // readable state for test failures
//    and optionally  static std::vector<int> fixedCards();  // laid out before the deck is
//                                                           // filled, kept out of it
//    A callback selects with "select.wav", moves with its sound, calls fx.saveBackUp() before a
//    player's move (never for Programmatic), and asks for slides through fx.sendToFoundation
//    (a double click) or fx.runActions (carries); the framework plays those after the callback
//    has returned, so rules never run while the event loop does.
//
// 2. A layout: TableView layout(const R&), or layout(const R&, QSize table) when places depend
//    on the table's size (the framework lays the table out again when it is resized), giving every card window (picture, face, place,
//    callback pile and posCode, enabled, highlighted) and the cards painted on the table. The
//    framework creates, updates, moves, restacks and deletes the real TCardWindows to match it
//    after every change; games never touch card windows.
//
// 3. A short window class:
//      class TKlondike : public TRulesGameWindow<KlondikeRules> {
//      public: explicit TKlondike(QWidget* parent)
//                  : TRulesGameWindow(parent, KlondikeInfo(), &KlondikeLayout) {} };
//    GameInfo gives its GameKind, window title and the places of the two labels.
//
// The framework does the rest: construction and the deal (seeding, deck fill, ShuffleDeck,
// AddResult), the labels, the 500 ms Tick (label texts, TourScores, game over and the victory
// wave once, UpdateLastResult), the click protocol's plumbing, SendToFoundation with its
// slide, the AutoPlay passes in idle time, SaveBackUp/RestoreBackUp and BackUpHook, the busy
// state, the background and the destroy handler.
//
// Busy state: every procedure that lets the event loop run (a slide, an AutoPlay move, a
// carry) holds GameBusy from its first step to its last, so no click, launch, BackUp or close
// can start in its middle. Should the window still be deleted meanwhile, the procedure finds
// out when the event loop returns and stops without touching it.

#include "table/GameEffects.h"
#include "table/GameLayout.h"
#include "table/GameRules.h"
#include "table/GameState.h"

#include <QBasicTimer>
#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>
#include <concepts>
#include <optional>
#include <string>
#include <vector>

class TCardWindow;
class TSolStatic;

struct GameInfo {
    int kind = 0;        // the game's own GameKind
    QString title;       // window title ("Klondike"); never shown
    QRect scoreLabel;    // places of ScoreLabel and TimeLabel in the game window
    QRect timeLabel;
    bool storesTourScoreOnClose = true; // the destroy handler writes TourScores
    // The labels keep their distance from the bottom edge when the table is resized (their
    // places above are for the table's height at construction).
    bool labelsFollowBottom = false;
};

template <class R>
concept GameRulesType = std::copyable<R> && requires(R r, const R cr, GameEffects& fx,
                                                    const std::vector<int>& deck, CardSpot s,
                                                    int i) {
    r.deal(deck, fx);
    r.onCard(i, i, i, fx);
    { cr.score() } -> std::convertible_to<int>;
    { cr.hasSelection() } -> std::convertible_to<bool>;
    r.clearSelection();
    { cr.playableCardAt(s) } -> std::convertible_to<int>;
    { cr.isSelectedAt(s) } -> std::convertible_to<bool>;
    { cr.selectedSpot() } -> std::convertible_to<CardSpot>;
    { cr.foundationTarget() } -> std::convertible_to<std::optional<CardSpot>>;
    { R::AutoPlayGroups } -> std::convertible_to<int>;
    { r.autoPlayPrepare(fx) } -> std::convertible_to<bool>;
    { cr.autoPlayLimit() } -> std::convertible_to<int>;
    { cr.autoPlayCandidate(i, i) } -> std::convertible_to<std::optional<CardSpot>>;
    { cr.dump() } -> std::convertible_to<std::string>;
};

class TGameWindow : public QWidget, private GameEffects {
    Q_OBJECT
public:
    static constexpr int TickTimerId = 1001; // the game's one timer, every 500 ms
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
    // A slide, an AutoPlay move or a carry of this game is running.
    bool moveRunning() const { return busyDepth_ > 0; }

    // The timer's work: seconds, labels, TourScores, game over, the result.
    void Tick();
    // Takes back everything since the last snapshot; nothing without one, while a move runs or
    // once the game is won.
    void RestoreBackUp();
    // Plays the card at `spot` (or the selected card) to the first foundation that takes it,
    // with its slide. Ignored while another move runs.
    void SendToFoundation(CardSpot spot);
    // Asks for one AutoPlay pass once the event queue is empty.
    void scheduleAutoPlay();
    bool autoPlayPending() const { return autoPlayPending_; }

    // What every card window's callback calls. Dropped while GameBusy or CardAnimating.
    void cardEvent(int pile, int posCode, int event);

    // The card window that carries this callback place, or null.
    TCardWindow* cardAt(CardSpot spot) const;
    TCardWindow* cardByKey(int key) const;
    // Every card window, bottom first.
    const std::vector<TCardWindow*>& cardWindows() const { return ordered_; }
    const TableView& view() const { return view_; }
    TSolStatic* scoreLabel() const { return scoreLabel_; }
    TSolStatic* timeLabel() const { return timeLabel_; }

    // The rules' state and the card windows, for test failures.
    std::string dump() const;
    virtual std::string dumpRules() const = 0;

protected:
    TGameWindow(QWidget* parent, const GameInfo& info);

    // The common deal: deck, the game's deal and layout, timer, AddResult, CurrentGame.
    void Deal();
    // Brings the card windows in line with the rules after a change made from outside.
    void sync();
    void SaveBackUp();
    void dropBackUp();
    GameEffects& effects() { return *this; }

    // What the rules answer; TRulesGameWindow forwards these to its rules object.
    virtual void rulesDeal(const std::vector<int>& deck) = 0;
    virtual void rulesCall(CardSpot spot, int event) = 0;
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

private:
    class BusyScope;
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

    void autoPlayPass();
    // Slides the selected card onto the window at `target` and calls `target`. False when the
    // window was deleted meanwhile.
    bool slideSelectedTo(CardSpot target);
    bool playActions(const std::vector<TableAction>& actions);
    // Shows a covered card whole and highlighted for a moment; false when this window was
    // deleted meanwhile.
    bool flash(CardSpot spot);
    // Lets the table repaint; false when this window was deleted meanwhile.
    bool letEventsRun();
    void recordResult(bool newGame);
    void setCallback(TCardWindow* window, int pile);
    void retire(TCardWindow* window);
    void restack();
    void updateLabels();

    GameInfo info_;
    TSolStatic* scoreLabel_ = nullptr;
    TSolStatic* timeLabel_ = nullptr;
    QPixmap background_;
    QPixmap scaledBackground_;
    QBasicTimer timer_;
    quint32 start_ = 0;
    int seconds_ = 0;
    int score_ = 0;
    bool gameOver_ = false;
    bool backUpSet_ = false;
    bool dying_ = false;
    int busyDepth_ = 0;
    bool dealt_ = false;
    bool syncDeferred_ = false; // resized while a move ran: lay out again when it ends
    QPoint labelBottomGap_;     // labelsFollowBottom: distance of each label from the bottom
    QPoint pointer_;            // the last mouse press on a card window, in table coordinates
    bool autoPlayPending_ = false;
    bool autoPlayDeferred_ = false;

    TableView view_;
    QHash<int, Slot> windows_;           // by key
    std::vector<TCardWindow*> ordered_;  // bottom first

    std::optional<CardSpot> pendingSend_;
    std::vector<TableAction> pendingActions_;
    bool collectRequests_ = false;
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
    int rulesScore() const override { return rules_.score(); }
    bool rulesHasSelection() const override { return rules_.hasSelection(); }
    int rulesPlayableCard(CardSpot s) const override { return rules_.playableCardAt(s); }
    bool rulesIsSelected(CardSpot s) const override { return rules_.isSelectedAt(s); }
    CardSpot rulesSelectedSpot() const override { return rules_.selectedSpot(); }
    std::optional<CardSpot> rulesFoundationTarget() const override
    {
        return rules_.foundationTarget();
    }
    int rulesAutoPlayGroups() const override { return Rules::AutoPlayGroups; }
    bool rulesAutoPlayPrepare() override { return rules_.autoPlayPrepare(effects()); }
    int rulesAutoPlayLimit() const override { return rules_.autoPlayLimit(); }
    std::optional<CardSpot> rulesAutoPlayCandidate(int group, int limit) const override
    {
        return rules_.autoPlayCandidate(group, limit);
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

// Asks the game on the table, if any, for an AutoPlay pass at once (after the AutoPlay switch
// is turned on, for example); otherwise the next Tick does it within half a second.
void ScheduleAutoPlay();
