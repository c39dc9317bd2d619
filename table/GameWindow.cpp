#include "table/GameWindow.h"

#include "club/Club.h"
#include "club/PlayerRecord.h"
#include "core/Clock.h"
#include "core/GameList.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "core/Texts.h"
#include "table/CardArt.h"
#include "table/CardPictures.h"
#include "table/CardWindow.h"
#include "table/SolStatic.h"
#include "table/TableBackground.h"
#include "table/TableWidgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QTimerEvent>
#include <QMultiHash>
#include <algorithm>
#include <memory>

namespace {

std::optional<std::vector<int>> presetDeck;

// A reader says the win line the moment it shows, as it says a notification.
class WinLineAccessible : public QAccessibleWidget {
public:
    explicit WinLineAccessible(QWidget* line) : QAccessibleWidget(line, QAccessible::Notification)
    {
    }
};

QAccessibleInterface* winLineAccessibleFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("QLabel") && object->objectName() == QLatin1String("WinLine"))
        return new WinLineAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void PresetNextDeck(std::vector<int> deck) { presetDeck = std::move(deck); }

TGameWindow::TGameWindow(QWidget* parent, const GameInfo& info)
    : QWidget(parent), info_(info), runner_(this)
{
    setWindowTitle(info_.title);
    // Named as the menus name the game: the title, in Russian the game's Russian name.
    const GameEntry* game = GameOfKind(info_.kind);
    setAccessibleName(Tr(info_.title, game ? QString::fromUtf8(game->tab.russian) : info_.title));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus); // the table's keys
    setGeometry(parent ? parent->rect() : QRect(0, 0, 640, 480));
    if (parent)
        parent->installEventFilter(this); // stays the size of the client window
    autoPlayTimer_.setSingleShot(true);
    connect(&autoPlayTimer_, &QTimer::timeout, this, [this] { autoPlayPass(); });

    scoreLabel_ = new TSolStatic(this, 1, Tr("Score:    0", "Счет :    0"), info_.scoreLabel.x(),
                                 info_.scoreLabel.y(), info_.scoreLabel.width(),
                                 info_.scoreLabel.height());
    timeLabel_ = new TSolStatic(this, 2, Tr("Time :    0", "Время:    0"), info_.timeLabel.x(),
                                info_.timeLabel.y(), info_.timeLabel.width(),
                                info_.timeLabel.height());
    labelBottomGap_ = {height() - info_.scoreLabel.y(), height() - info_.timeLabel.y()};
}

TGameWindow::~TGameWindow()
{
    // Commands that delete a game wait for its move; should one end anyway (the program goes
    // away), the move stops here without touching the rules again.
    runner_.cancel();
    autoPlayTimer_.stop();
    timer_.stop();
    // A win in the last half second before the game is thrown away must still count.
    if (!gameOver_)
        recordResult(false);
    if (backUpSet_ || CurrentGame == this)
        BackUpHook = nullptr;
    if (info_.storesTourScoreOnClose && info_.kind >= 0 && info_.kind < GameCount)
        TourScores[info_.kind] = score_;
    if (CurrentGame == this)
        CurrentGame = nullptr;
}

void TGameWindow::Deal()
{
    std::vector<int> deck;
    if (presetDeck) {
        deck = std::move(*presetDeck);
        presetDeck.reset();
    } else {
        deck = FillDeck(rulesFixedCards());
    }
    rulesDeal(deck);
    dealt_ = true;
    dropBackUp(); // the deal itself is never taken back
    delete winLine_;
    winLine_ = nullptr;
    cursorShown_ = false; // mouse players see the table as it always was
    cursor_.placed = false;
    sync();
    updateLabels();
    start_ = TickCount();
    timer_.start(TickInterval, this);
    recordResult(true);
    CurrentGame = this;
    show();
    setFocus();
    scheduleAutoPlay();
}

// --- the windows --------------------------------------------------------------------------

void TGameWindow::setCallback(TCardWindow* window, int pile)
{
    if (pile == NoPile) {
        window->callback = nullptr;
        return;
    }
    window->callback = [this, pile](int posCode, int event) { cardEvent(pile, posCode, event); };
}

void TGameWindow::retire(TCardWindow* window)
{
    // The window may be the one whose click is being handled right now: it goes quietly and
    // is deleted once control is back in the event loop.
    window->callback = nullptr;
    window->hide();
    window->deleteLater();
}

void TGameWindow::sync()
{
    TableView next = rulesView();
    QHash<int, Slot> kept;
    kept.reserve(int(next.windows.size()));
    std::vector<TCardWindow*> ordered(next.windows.size(), nullptr);
    std::vector<Slot> matched(next.windows.size());

    // A card keeps its window wherever it moves (found by the card it shows); the other
    // windows are kept by key.
    auto isCard = [](int pictureId) { return pictureId >= 0 && pictureId < 52; };
    QMultiHash<int, int> byCard; // picture -> key of an old window showing it
    for (auto it = windows_.cbegin(); it != windows_.cend(); ++it)
        if (isCard(it->window->pictureId))
            byCard.insert(it->window->pictureId, it.key());
    for (size_t i = 0; i < next.windows.size(); ++i) {
        const int picture = next.windows[i].pictureId;
        if (!isCard(picture))
            continue;
        // The same key showing the same card is the best match; any window showing it will do.
        int key = next.windows[i].key;
        auto found = byCard.find(picture, key);
        if (found == byCard.end())
            found = byCard.find(picture);
        if (found == byCard.end())
            continue;
        key = found.value();
        byCard.erase(found);
        matched[i] = windows_.take(key);
    }
    for (size_t i = 0; i < next.windows.size(); ++i)
        if (!matched[i].window)
            matched[i] = windows_.take(next.windows[i].key);
    for (const Slot& gone : std::as_const(windows_))
        retire(gone.window);
    windows_.clear();
    for (size_t i = 0; i < next.windows.size(); ++i) {
        const CardSpec& s = next.windows[i];
        Slot slot = matched[i];
        TCardWindow* w = slot.window;
        if (!w) {
            w = new TCardWindow(this, s.pictureId, s.posCode, s.faceUp, s.x, s.y,
                                QStringLiteral("C1"));
            w->highlighted = s.highlighted;
            w->setEnabled(s.enabled);
            w->installEventFilter(this); // where the pointer is at a click (peeking)
            w->setPlace(s.place);
            setCallback(w, s.pile);
            if (s.highlighted)
                w->refresh();
            slot = {w, s.pile};
        } else {
            bool repaint = false;
            if (w->pictureId != s.pictureId || w->faceUp != s.faceUp
                || w->highlighted != s.highlighted) {
                w->pictureId = s.pictureId;
                w->faceUp = s.faceUp;
                w->highlighted = s.highlighted;
                repaint = true;
            }
            w->posCode = s.posCode;
            w->setPlace(s.place);
            if (slot.pile != s.pile) {
                setCallback(w, s.pile);
                slot.pile = s.pile;
            }
            if (w->pos() != QPoint(s.x, s.y))
                w->move(s.x, s.y);
            if (w->isEnabled() != s.enabled)
                w->setEnabled(s.enabled);
            if (repaint)
                w->refresh();
        }
        kept.insert(s.key, slot);
        ordered[i] = w;
    }
    windows_ = std::move(kept);
    ordered_ = std::move(ordered);
    restack();
    syncButtons(next.buttons);
    syncPanels(next.panels);

    if (next.painted != view_.painted) {
        for (const PaintedCard& p : view_.painted)
            update(p.x, p.y, CardWidth, CardHeight);
        for (const PaintedCard& p : next.painted)
            update(p.x, p.y, CardWidth, CardHeight);
    }
    view_ = std::move(next);
    score_ = rulesScore();
    // The cursor first: a reader told of the win line and then of a new focus would cut the
    // win short for the card.
    followCursor();
    checkWin();
}

void TGameWindow::syncButtons(const std::vector<ButtonSpec>& next)
{
    QHash<int, TTableButton*> kept;
    for (const ButtonSpec& b : next) {
        TTableButton* button = buttons_.take(b.key);
        if (!button) {
            button = new TTableButton(this, b);
            button->installEventFilter(this); // a click there moves the keyboard cursor too
            connect(button, &QAbstractButton::clicked, this, [this, button] {
                cardEvent(button->shown().pile, button->shown().posCode, Click);
            });
        } else {
            button->apply(b);
        }
        kept.insert(b.key, button);
    }
    for (TTableButton* gone : std::as_const(buttons_)) {
        gone->hide();
        gone->deleteLater(); // may be the button whose press is being handled
    }
    buttons_ = std::move(kept);
}

void TGameWindow::syncPanels(const std::vector<PanelSpec>& next)
{
    QHash<int, TTablePanel*> kept;
    for (const PanelSpec& p : next) {
        TTablePanel* panel = panels_.take(p.key);
        if (!panel)
            panel = new TTablePanel(this, p);
        else
            panel->apply(p);
        panel->raise(); // over the cards
        kept.insert(p.key, panel);
    }
    for (TTablePanel* gone : std::as_const(panels_))
        delete gone;
    panels_ = std::move(kept);
}

void TGameWindow::restack()
{
    // Stacking order is the order of the parent's children. Usually only new windows (created
    // on top) or a slid one (raised for its slide) are out of place.
    QHash<const QObject*, int> index;
    const QObjectList& kids = children();
    for (int i = 0; i < kids.size(); ++i)
        index.insert(kids[i], i);
    auto position = [&](TCardWindow* w) { return index.value(w, -1); };
    bool inOrder = true;
    for (size_t i = 1; i < ordered_.size() && inOrder; ++i)
        inOrder = position(ordered_[i - 1]) < position(ordered_[i]);
    if (inOrder)
        return;
    // From the top down, put each window directly under the one that must lie above it; later
    // steps never change the order of pairs already placed.
    for (int i = int(ordered_.size()) - 2; i >= 0; --i) {
        const QObjectList& now = children();
        if (now.indexOf(ordered_[i]) > now.indexOf(ordered_[i + 1]))
            ordered_[i]->stackUnder(ordered_[i + 1]);
    }
}

TCardWindow* TGameWindow::cardAt(CardSpot spot) const
{
    const CardSpec* s = view_.find(spot);
    return s ? cardByKey(s->key) : nullptr;
}

TCardWindow* TGameWindow::cardByKey(int key) const { return windows_.value(key).window; }

std::string TGameWindow::dump() const { return dumpRules() + DumpView(view_); }

// --- moves -------------------------------------------------------------------------------

void TGameWindow::beginMove(bool autoPlayAfter)
{
    runner_.begin([this, autoPlayAfter] {
        // Whatever a step left (a resize meanwhile, a flashed card) is laid out again.
        sync();
        if (autoPlayAfter)
            scheduleAutoPlay();
    });
}

void TGameWindow::cardEvent(int pile, int posCode, int event)
{
    if (runner_.busy() || GameBusy || CardAnimating)
        return;
    const int routed = rulesEvent(event);
    if (routed < 0)
        return;
    // A callback may ask the player (a refusal, a question in a modal dialog) and the event
    // loop runs meanwhile: the move holds the busy state from here, so nothing else starts.
    beginMove(true);
    rulesCall({pile, posCode}, routed);
    sync();
    runner_.go(); // plays what the callback asked for, then ends the move
}

void TGameWindow::call(CardSpot spot)
{
    rulesCall(spot, Programmatic);
    sync();
}

void TGameWindow::playSound(const char* name) { PlaySoundFile(name); }

void TGameWindow::sendToFoundation(CardSpot spot)
{
    // Asked for by a player's callback: played once the callback has returned. The
    // framework's own steps are complete moves already and ask for nothing more.
    if (!runner_.busy() || runner_.inStep())
        return;
    for (Step& step : sendSteps(spot))
        runner_.then(std::move(step));
}

void TGameWindow::runActions(const std::vector<TableAction>& actions)
{
    if (!runner_.busy() || runner_.inStep())
        return;
    for (const TableAction& a : actions)
        runner_.then([this, a] {
            runner_.next(actionSteps(a));
            return 0;
        });
}

AskAnswer TGameWindow::ask(const QString& text, const QString& caption, AskButtons buttons,
                           AskIcon icon)
{
    return Ask(text, caption, buttons, icon, this);
}

int TGameWindow::askDialog(const DialogRun& run) { return run(this); }

void TGameWindow::SendToFoundation(CardSpot spot)
{
    if (runner_.busy() || GameBusy || CardAnimating)
        return;
    beginMove(true);
    for (Step& step : sendSteps(spot))
        runner_.then(std::move(step));
    runner_.go();
}

std::vector<TGameWindow::Step> TGameWindow::sendSteps(CardSpot spot)
{
    // Select the card (unless it is selected already), let the table show it, then slide it
    // to the first foundation that takes it, or unselect it when none does.
    return {[this, spot] {
                if (rulesHasSelection())
                    return 0;
                // An empty place or a hidden card is never played.
                if (rulesPlayableCard(spot) == NoCard)
                    return MoveRunner::Stop;
                call(spot);
                return rulesHasSelection() ? 0 : MoveRunner::Stop;
            },
            [this, spot] {
                const std::optional<CardSpot> target = rulesFoundationTarget();
                if (!target) {
                    if (rulesIsSelected(spot))
                        call(spot); // unselect
                    return MoveRunner::Stop;
                }
                SaveBackUp();
                runner_.next(slideSteps(rulesSelectedSpot(), *target));
                return 0;
            }};
}

std::vector<TGameWindow::Step> TGameWindow::actionSteps(const TableAction& a)
{
    switch (a.kind) {
    case TableAction::Flash: return flashSteps(a.from);
    case TableAction::Slide: return slideSteps(a.from, a.to);
    case TableAction::Pause:
        return {[a] {
            if (a.sound)
                PlaySoundFile(a.sound);
            return SlideDelay(FrameDelay);
        }};
    case TableAction::Call: return {[this, a] {
            call(a.from);
            return 0;
        }};
    case TableAction::Move: break;
    }
    return {[this, a] {
                call(a.from);
                return 0;
            },
            [this, a] {
                if (!rulesHasSelection()) {
                    // The step found nothing to carry: the rest of the plan no longer fits the
                    // table, which shows what the rules hold.
                    return MoveRunner::Stop;
                }
                runner_.next(slideSteps(rulesSelectedSpot(), a.to));
                return 0;
            }};
}

std::vector<TGameWindow::Step> TGameWindow::slideSteps(CardSpot from, CardSpot to)
{
    // The frames are worked out when the slide starts, with FrameCount and FrameDelay as they
    // are then.
    auto frames = std::make_shared<std::vector<QPoint>>();
    auto card = std::make_shared<QPointer<TCardWindow>>();
    auto delay = std::make_shared<int>(0);
    std::vector<Step> steps;
    steps.push_back([this, from, to, frames, card, delay] {
        TCardWindow* w = cardAt(from);
        TCardWindow* target = cardAt(to);
        if (w && target) {
            *card = w;
            *frames = SlideFrames(w->x, w->y, target->x, target->y, FrameCount);
            *delay = SlideDelay(FrameDelay);
            w->raise(); // the card travels over everything it passes
        }
        if (frames->empty())
            return 0;
        runner_.setSliding(true);
        std::vector<Step> each;
        for (size_t i = 0; i < frames->size(); ++i)
            each.push_back([card, frames, delay, i] {
                if (*card)
                    (*card)->move((*frames)[i]);
                return *delay;
            });
        runner_.next(std::move(each));
        return 0;
    });
    steps.push_back([this, to] {
        runner_.setSliding(false);
        call(to); // a slid window that still shows a card goes back to its place
        return 0;
    });
    return steps;
}

std::vector<TGameWindow::Step> TGameWindow::flashSteps(CardSpot spot)
{
    auto card = std::make_shared<QPointer<TCardWindow>>();
    return {[this, spot, card] {
                *card = cardAt(spot);
                if (!*card)
                    return 0;
                (*card)->raise(); // shown whole over the cards below it until the peek ends
                (*card)->setPeeking(true);
                PlaySoundFile("select.wav");
                return FlashOnMs;
            },
            [this, card] {
                if (!*card)
                    return 0;
                (*card)->setPeeking(false);
                if (*card != cursor_.widget)
                    announceCursor(); // a reader is back where the keyboard is
                return FlashOffMs;
            },
            [this] {
                sync(); // the flashed card goes back under the cards that cover it
                return 0;
            }};
}

// --- AutoPlay ----------------------------------------------------------------------------

void TGameWindow::scheduleAutoPlay()
{
    if (!autoPlayTimer_.isActive())
        autoPlayTimer_.start(0);
}

void TGameWindow::autoPlayPass()
{
    if (!AutoPlay || gameOver_)
        return;
    // A move that runs asks for a pass when it ends; otherwise the next Tick does.
    if (runner_.busy() || GameBusy || CardAnimating || rulesHasSelection())
        return;
    // Turning cards up is the rules' own change of state; it needs no move of its own.
    if (rulesAutoPlayPrepare())
        sync();
    const int groups = rulesAutoPlayGroups();
    const int limit = rulesAutoPlayLimit();
    bool any = false;
    for (int group = 0; group < groups && !any; ++group)
        any = rulesAutoPlayCandidate(group, limit).has_value();
    if (!any)
        return; // the pass finds nothing: no move, and no pass after it
    beginMove(false);
    auto moved = std::make_shared<bool>(false);
    for (int group = 0; group < groups; ++group)
        runner_.then([this, group, limit, moved] {
            std::vector<Step> steps = autoPlaySteps(group, limit);
            if (!steps.empty())
                *moved = true;
            runner_.next(std::move(steps));
            return 0;
        });
    // A pass that moved a card asks for the next one; a pass that found nothing stops.
    runner_.then([this, moved] {
        if (*moved)
            scheduleAutoPlay();
        return 0;
    });
    runner_.go();
}

std::vector<TGameWindow::Step> TGameWindow::autoPlaySteps(int group, int limit)
{
    const std::optional<CardSpot> from = rulesAutoPlayCandidate(group, limit);
    if (!from)
        return {};
    return {[this, from] {
                call(*from); // selects it, with its sound
                return 0;
            },
            [this] {
                const std::optional<CardSpot> target = rulesFoundationTarget();
                if (!target) {
                    if (rulesHasSelection())
                        call(rulesSelectedSpot());
                    return 0;
                }
                runner_.next(slideSteps(rulesSelectedSpot(), *target));
                return 0;
            }};
}

// --- BackUp ------------------------------------------------------------------------------

void TGameWindow::SaveBackUp()
{
    if (gameOver_)
        return;
    takeSnapshot();
    backUpSet_ = true;
    BackUpHook = [this] { RestoreBackUp(); };
}

void TGameWindow::dropBackUp()
{
    dropSnapshot();
    if (backUpSet_ || CurrentGame == this)
        BackUpHook = nullptr;
    backUpSet_ = false;
}

void TGameWindow::RestoreBackUp()
{
    if (runner_.busy() || GameBusy || CardAnimating || gameOver_ || !backUpSet_)
        return;
    if (!restoreSnapshot())
        return;
    backUpSet_ = false;
    BackUpHook = nullptr;
    cursor_.placed = false;
    sync();
    scheduleAutoPlay();
}

// --- time, labels and results ------------------------------------------------------------

void TGameWindow::Tick()
{
    if (gameOver_)
        return;
    seconds_ = int((TickCount() - start_) / 1000u);
    updateLabels();
    if (info_.kind >= 0 && info_.kind < GameCount)
        TourScores[info_.kind] = score_;
    recordResult(false);
    scheduleAutoPlay();
}

void TGameWindow::checkWin()
{
    if (gameOver_ || score_ <= 51 || !timer_.isActive())
        return;
    // Over at once: the clock stops, the win cannot be taken back and it counts now.
    gameOver_ = true;
    seconds_ = int((TickCount() - start_) / 1000u);
    timer_.stop();
    dropBackUp();
    updateLabels();
    if (info_.kind >= 0 && info_.kind < GameCount)
        TourScores[info_.kind] = score_;
    recordResult(false);
    PlayVictoryWave();
    showWinLine();
}

void TGameWindow::updateLabels()
{
    scoreLabel_->SetText(Tr(QString::asprintf("Score:  %3d", score_),
                            QString::asprintf("Счет :   %3d", score_)));
    timeLabel_->SetText(Tr(QString::asprintf("Time :  %3d", seconds_),
                           QString::asprintf("Время: %3d", seconds_)));
}

void TGameWindow::recordResult(bool newGame)
{
    PlayerRecord* player = CurrentPlayer();
    if (!player || info_.kind < 0 || info_.kind >= StatisticsGameCount)
        return; // nobody logged in: nothing to count
    const ResultEntry entry = MakeResultEntry(score_, LocalNow());
    if (newGame)
        AddResult(player->gameStats[info_.kind], entry);
    else
        UpdateLastResult(player->gameStats[info_.kind], entry);
}

// --- the table ---------------------------------------------------------------------------

void TGameWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPixmap background = ScaledTableBackground(size() * devicePixelRatioF(),
                                                     devicePixelRatioF());
    if (!background.isNull()) {
        p.drawPixmap(0, 0, background);
    } else {
        p.fillRect(rect(), TableGreen()); // the felt the card corners are drawn for
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    for (const PaintedCard& c : view_.painted)
        DrawCard(p, c.x, c.y, c.pictureId, c.faceUp, false);
}

void TGameWindow::resizeEvent(QResizeEvent*)
{
    update();
    placeWinLine();
    if (info_.labelsFollowBottom) {
        scoreLabel_->move(info_.scoreLabel.x(), height() - labelBottomGap_.x());
        timeLabel_->move(info_.timeLabel.x(), height() - labelBottomGap_.y());
    }
    // Places may depend on the table's size; a move that runs lays the table out at its end.
    if (!runner_.busy() && dealt_)
        sync();
}

void TGameWindow::moveEvent(QMoveEvent*) { update(); }

void TGameWindow::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == timer_.timerId())
        Tick();
    else
        QWidget::timerEvent(event);
}

bool TGameWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    else if ((event->type() == QEvent::MouseButtonPress
              || event->type() == QEvent::MouseButtonDblClick)
             && qobject_cast<TCardWindow*>(watched))
        pointer_ = static_cast<QWidget*>(watched)->mapTo(
            this, static_cast<QMouseEvent*>(event)->position().toPoint());
    if (event->type() == QEvent::MouseButtonPress && watched != parentWidget()) {
        // The cursor goes where the mouse plays, before the click changes the table.
        for (const CursorTarget& t : cursorTargets())
            if (t.widget == watched) {
                setCursorTo(t);
                break;
            }
    }
    return QWidget::eventFilter(watched, event);
}

// --- the keyboard ------------------------------------------------------------------------

namespace {

void SetCursorMark(QWidget* w, bool on)
{
    if (auto* card = qobject_cast<TCardWindow*>(w))
        card->setKeyboardCursor(on);
    else if (auto* button = qobject_cast<TTableButton*>(w))
        button->setKeyboardCursor(on);
}

bool SamePile(const CardPlace& a, const CardPlace& b)
{
    return a.named() && !a.apart && a.english == b.english && a.number == b.number;
}

} // namespace

std::vector<TGameWindow::CursorTarget> TGameWindow::cursorTargets() const
{
    std::vector<CursorTarget> targets;
    for (size_t i = 0; i < ordered_.size() && i < view_.windows.size(); ++i)
        if (ordered_[i]->reacts())
            targets.push_back({ordered_[i], view_.windows[i].key, false, view_.windows[i].place});
    for (const ButtonSpec& b : view_.buttons) {
        TTableButton* button = buttons_.value(b.key);
        if (button && button->isEnabled() && !button->isHidden())
            targets.push_back({button, b.key, true, {}});
    }
    return targets;
}

void TGameWindow::restartKeyboardCursor() { cursor_.placed = false; }

void TGameWindow::announceCursor()
{
    if (cursorShown_ && cursor_.widget && cursor_.widget->isVisible())
        TellFocus(cursor_.widget, true);
}

void TGameWindow::setCursorTo(const CursorTarget& target)
{
    if (cursor_.widget && cursor_.widget != target.widget)
        SetCursorMark(cursor_.widget, false);
    cursor_.widget = target.widget;
    cursor_.key = target.key;
    cursor_.button = target.button;
    cursor_.at = target.widget->geometry().center();
    cursor_.placed = true;
    SetCursorMark(target.widget, cursorShown_);
}

void TGameWindow::clearCursor()
{
    if (cursor_.widget)
        SetCursorMark(cursor_.widget, false);
    cursor_.widget = nullptr;
}

void TGameWindow::followCursor()
{
    const std::vector<CursorTarget> targets = cursorTargets();
    if (targets.empty()) {
        clearCursor();
        return;
    }
    if (!cursor_.placed) {
        // The stock when the game has one, otherwise the first window that reacts.
        const auto stock = std::find_if(targets.begin(), targets.end(),
                                        [](const CursorTarget& t) { return t.place.stock; });
        setCursorTo(stock != targets.end() ? *stock : targets.front());
        return;
    }
    // The same place when it still reacts, otherwise the nearest one that does.
    const CursorTarget* best = nullptr;
    qint64 bestDistance = 0;
    for (const CursorTarget& t : targets) {
        if (t.key == cursor_.key && t.button == cursor_.button) {
            best = &t;
            break;
        }
        const QPoint d = t.widget->geometry().center() - cursor_.at;
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (!best || distance < bestDistance) {
            best = &t;
            bestDistance = distance;
        }
    }
    setCursorTo(*best);
}

void TGameWindow::stepCursor(int delta)
{
    const std::vector<CursorTarget> targets = cursorTargets();
    const int n = int(targets.size());
    if (n == 0)
        return;
    int here = -1;
    for (int i = 0; i < n && here < 0; ++i)
        if (targets[i].widget == cursor_.widget)
            here = i;
    if (here < 0) {
        followCursor();
        return;
    }
    setCursorTo(targets[size_t(((here + delta) % n + n) % n)]);
}

void TGameWindow::moveCursor(int key)
{
    const std::vector<CursorTarget> all = cursorTargets();
    const int n = int(all.size());
    int here = -1;
    for (int i = 0; i < n && here < 0; ++i)
        if (all[i].widget == cursor_.widget)
            here = i;
    if (here < 0) {
        followCursor();
        return;
    }
    const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    auto samePile = [&](int a, int b) { return a == b || SamePile(all[a].place, all[b].place); };

    // Up and down go along a named pile first, in the order the layout gives its cards.
    if (vertical && all[here].place.named()) {
        for (int i = forward ? here + 1 : here - 1; i >= 0 && i < n; i += forward ? 1 : -1)
            if (samePile(i, here)) {
                setCursorTo(all[i]);
                return;
            }
    }

    // Then to the nearest other pile in that direction: one that lies level with this one
    // (side by side for left and right, one above the other for up and down) before any other,
    // then the nearest, then the one least aside.
    auto rectOf = [&](int i) { return all[i].widget->geometry(); };
    // A pile's extent takes in its cards that do not react as well: a column whose open cards
    // lie low is still beside a column whose open cards lie high.
    auto pileRect = [&](int i) {
        QRect r;
        for (int j = 0; j < n; ++j)
            if (samePile(i, j))
                r |= rectOf(j);
        for (size_t k = 0; k < ordered_.size() && k < view_.windows.size(); ++k)
            if (SamePile(view_.windows[k].place, all[i].place) && ordered_[k]->isVisible())
                r |= ordered_[k]->geometry();
        return r;
    };
    const QRect card = rectOf(here);
    const QRect pile = pileRect(here);
    int best = -1;
    bool bestLevel = false;
    int bestAlong = 0;
    int bestAside = 0;
    for (int i = 0; i < n; ++i) {
        if (samePile(i, here))
            continue;
        bool first = true; // each pile once
        for (int j = 0; j < i && first; ++j)
            first = !samePile(i, j);
        if (!first)
            continue;
        const QRect r = pileRect(i);
        int along = 0;
        int aside = 0;
        bool level = false;
        // Level means sharing a quarter of a card at least: piles that only touch at their
        // edges (a face-down pile's slant reaching the row above) lie one beyond the other.
        auto shared = [](int a0, int a1, int b0, int b1) {
            return std::min(a1, b1) - std::max(a0, b0) + 1;
        };
        if (vertical) {
            along = forward ? r.top() - card.top() : card.bottom() - r.bottom();
            level = shared(r.left(), r.right(), pile.left(), pile.right()) >= CardWidth / 4;
            aside = std::abs(r.center().x() - card.center().x());
        } else {
            along = forward ? r.left() - pile.left() : pile.left() - r.left();
            level = shared(r.top(), r.bottom(), pile.top(), pile.bottom()) >= CardHeight / 4;
            const int y = card.center().y();
            aside = std::max({0, r.top() - y, y - r.bottom()});
        }
        // Beside the way it goes, only what lies more ahead than aside.
        if (along <= 0 || (!level && aside > along))
            continue;
        const bool better =
            best < 0 || (level != bestLevel ? level
                         : level            ? std::pair(along, aside) < std::pair(bestAlong, bestAside)
                                            : along + aside < bestAlong + bestAside);
        if (better) {
            best = i;
            bestLevel = level;
            bestAlong = along;
            bestAside = aside;
        }
    }
    if (best < 0)
        return;
    // Into the pile: from the side, at the card most level with this one; from above, at its
    // first card; from below, at its last.
    int land = -1;
    int landDistance = 0;
    for (int j = 0; j < n; ++j) {
        if (!samePile(j, best))
            continue;
        if (vertical) {
            if (land < 0 || !forward)
                land = j;
            continue;
        }
        const int distance = std::abs(rectOf(j).center().y() - card.center().y());
        if (land < 0 || distance <= landDistance) {
            land = j;
            landDistance = distance;
        }
    }
    setCursorTo(all[size_t(land)]);
}

void TGameWindow::pressCursor(int event)
{
    const QPointer<QWidget> target = cursor_.widget;
    if (!target)
        return;
    if (cursor_.button) {
        if (event != RightClick)
            static_cast<TTableButton*>(target.data())->click();
        return;
    }
    auto* card = static_cast<TCardWindow*>(target.data());
    // As if the mouse touched the card's top edge, the part of it always in sight.
    pointer_ = card->pos() + QPoint(CardWidth / 2, 8);
    if (event == DoubleClick) {
        // The mouse's double click: a click, then the double click.
        card->trigger(Click);
        if (target)
            card->trigger(DoubleClick);
        return;
    }
    card->trigger(event);
}

bool TGameWindow::event(QEvent* event)
{
    // Tab and Shift+Tab move the cursor; the table holds nothing else that takes the focus.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn && cursorShown_ && QAccessible::isActive()) {
        // The table has the keys again (a menu or a dialog closed). Qt tells the reader of the
        // table itself once this event is handled; the card or button under the cursor is
        // where the player is, and is told of after that.
        QTimer::singleShot(0, this, [this] {
            if (hasFocus())
                announceCursor();
        });
    }
    return QWidget::event(event);
}

void TGameWindow::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = mods == Qt::NoModifier;
    const bool shift = mods == Qt::ShiftModifier;
    enum class Key { Other, Arrow, Next, Previous, Click, DoubleClick, RightClick };
    Key what = Key::Other;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (plain)
            what = Key::Arrow;
        break;
    case Qt::Key_Tab:
        what = plain ? Key::Next : shift ? Key::Previous : Key::Other;
        break;
    case Qt::Key_Backtab:
        if (plain || shift)
            what = Key::Previous;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        what = plain ? Key::Click : shift ? Key::DoubleClick : Key::Other;
        break;
    case Qt::Key_F10:
        if (shift)
            what = Key::RightClick;
        break;
    case Qt::Key_Menu:
        if (plain || shift)
            what = Key::RightClick;
        break;
    default:
        break;
    }
    if (what == Key::Other) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Dropped while a move runs, as the mouse's clicks are.
    if (runner_.busy() || GameBusy || CardAnimating)
        return;
    // The first key of a game shows the cursor and acts at once.
    if (!cursorShown_) {
        cursorShown_ = true;
        if (cursor_.widget)
            SetCursorMark(cursor_.widget, true);
        else
            followCursor();
    }
    switch (what) {
    case Key::Arrow: moveCursor(event->key()); break;
    case Key::Next: stepCursor(1); break;
    case Key::Previous: stepCursor(-1); break;
    case Key::Click: pressCursor(Click); break;
    case Key::DoubleClick: pressCursor(DoubleClick); break;
    case Key::RightClick: pressCursor(RightClick); break;
    case Key::Other: break;
    }
}

// --- the win ---------------------------------------------------------------------------

void TGameWindow::showWinLine()
{
    if (!winLine_) {
        static const bool factoryInstalled = [] {
            QAccessible::installFactory(winLineAccessibleFactory);
            return true;
        }();
        (void)factoryInstalled;
        winLine_ = new QLabel(this);
        winLine_->setObjectName(QStringLiteral("WinLine"));
        winLine_->setAttribute(Qt::WA_TransparentForMouseEvents); // play goes on under it
        winLine_->setAlignment(Qt::AlignCenter);
        QFont font = winLine_->font();
        font.setPixelSize(28);
        font.setBold(true);
        winLine_->setFont(font);
        winLine_->setStyleSheet(QStringLiteral(
            "color: #ffd600; background-color: rgba(0, 0, 0, 170); border-radius: 8px;"
            " padding: 6px 24px;"));
    }
    const QString text = Tr("You won!", "Победа!");
    winLine_->setText(text);
    winLine_->setAccessibleName(text);
    winLine_->adjustSize();
    placeWinLine();
    winLine_->show();
    winLine_->raise();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(winLine_, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
}

void TGameWindow::placeWinLine()
{
    if (!winLine_)
        return;
    // Across the middle of the felt, below the top row of piles.
    winLine_->move((width() - winLine_->width()) / 2, (height() - winLine_->height()) / 2);
}
