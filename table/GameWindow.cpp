#include "table/GameWindow.h"

#include "club/Club.h"
#include "club/PlayerRecord.h"
#include "core/Clock.h"
#include "core/Paths.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "core/Texts.h"
#include "table/CardArt.h"
#include "table/CardPictures.h"
#include "table/CardWindow.h"
#include "table/SolStatic.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QTimerEvent>

namespace {

std::optional<std::vector<int>> presetDeck;

// The table background, read once per file version rather than at every launch.
QPixmap TableBackground()
{
    static QString loadedPath;
    static QDateTime loadedStamp;
    static QPixmap picture;
    const QString path = FindDataFile(QStringLiteral(".\\FON\\FON.BMP"));
    const QDateTime stamp = path.isEmpty() ? QDateTime() : QFileInfo(path).lastModified();
    if (path != loadedPath || stamp != loadedStamp) {
        loadedPath = path;
        loadedStamp = stamp;
        picture = path.isEmpty() ? QPixmap() : QPixmap(path);
    }
    return picture;
}

// The background stretched over a table of this size. The next game on the same table finds
// it ready instead of scaling the picture again.
QPixmap ScaledBackground(const QPixmap& source, QSize size, qreal ratio)
{
    static qint64 sourceKey = 0;
    static QPixmap scaled;
    if (sourceKey != source.cacheKey() || scaled.size() != size
        || scaled.devicePixelRatio() != ratio) {
        scaled = source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(ratio);
        sourceKey = source.cacheKey();
    }
    return scaled;
}

} // namespace

void PresetNextDeck(std::vector<int> deck) { presetDeck = std::move(deck); }

void ScheduleAutoPlay()
{
    if (CurrentGame)
        CurrentGame->scheduleAutoPlay();
}

// Holds GameBusy for one procedure of this window that lets the event loop run. When the last
// one ends, an AutoPlay pass that had to wait is asked for again.
class TGameWindow::BusyScope {
public:
    explicit BusyScope(TGameWindow* window) : window_(window)
    {
        GameBusy = true;
        ++window->busyDepth_;
    }
    ~BusyScope()
    {
        if (!window_)
            return; // the destroy handler has let go of GameBusy
        if (--window_->busyDepth_ > 0)
            return;
        GameBusy = false;
        if (window_->syncDeferred_) {
            window_->syncDeferred_ = false;
            window_->sync();
        }
        if (window_->autoPlayDeferred_) {
            window_->autoPlayDeferred_ = false;
            window_->scheduleAutoPlay();
        }
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    QPointer<TGameWindow> window_;
};

TGameWindow::TGameWindow(QWidget* parent, const GameInfo& info) : QWidget(parent), info_(info)
{
    setWindowTitle(info_.title);
    setAccessibleName(info_.title);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(parent ? parent->rect() : QRect(0, 0, 640, 480));
    if (parent)
        parent->installEventFilter(this); // stays the size of the client window
    GameBusy = false;

    scoreLabel_ = new TSolStatic(this, 1, Tr("Score:    0", "Счет :    0"), info_.scoreLabel.x(),
                                 info_.scoreLabel.y(), info_.scoreLabel.width(),
                                 info_.scoreLabel.height());
    timeLabel_ = new TSolStatic(this, 2, Tr("Time :    0", "Время:    0"), info_.timeLabel.x(),
                                info_.timeLabel.y(), info_.timeLabel.width(),
                                info_.timeLabel.height());
    ScoreLabel = scoreLabel_;
    TimeLabel = timeLabel_;
    labelBottomGap_ = {height() - info_.scoreLabel.y(), height() - info_.timeLabel.y()};
    background_ = TableBackground();
}

TGameWindow::~TGameWindow()
{
    dying_ = true;
    timer_.stop();
    // A win in the last half second before the game is thrown away must still count.
    if (!gameOver_)
        recordResult(false);
    dropBackUp();
    if (info_.storesTourScoreOnClose && info_.kind >= 0 && info_.kind < GameCount)
        TourScores[info_.kind] = score_;
    if (CurrentGame == this)
        CurrentGame = nullptr;
    if (ScoreLabel == scoreLabel_)
        ScoreLabel = nullptr;
    if (TimeLabel == timeLabel_)
        TimeLabel = nullptr;
    if (busyDepth_ > 0)
        GameBusy = false;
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
    sync();
    start_ = TickCount();
    timer_.start(TickInterval, this);
    recordResult(true);
    CurrentGame = this;
    dropBackUp();
    show();
    scheduleAutoPlay();
}

// --- the card windows --------------------------------------------------------------------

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
    std::vector<TCardWindow*> ordered;
    ordered.reserve(next.windows.size());

    for (const CardSpec& s : next.windows) {
        Slot slot = windows_.take(s.key);
        TCardWindow* w = slot.window;
        if (!w) {
            w = new TCardWindow(this, s.pictureId, s.posCode, s.faceUp, s.x, s.y,
                                QStringLiteral("C1"));
            w->highlighted = s.highlighted;
            w->setEnabled(s.enabled);
            w->installEventFilter(this); // where the pointer is at a click (peeking)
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
        ordered.push_back(w);
    }
    for (const Slot& gone : std::as_const(windows_))
        retire(gone.window);
    windows_ = std::move(kept);
    ordered_ = std::move(ordered);
    restack();

    if (next.painted != view_.painted) {
        for (const PaintedCard& p : view_.painted)
            update(p.x, p.y, CardWidth, CardHeight);
        for (const PaintedCard& p : next.painted)
            update(p.x, p.y, CardWidth, CardHeight);
    }
    view_ = std::move(next);
    score_ = rulesScore();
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

// --- the click protocol's plumbing -------------------------------------------------------

void TGameWindow::cardEvent(int pile, int posCode, int event)
{
    if (GameBusy || CardAnimating || dying_)
        return;
    const QPointer<TGameWindow> alive(this);
    pendingSend_.reset();
    pendingActions_.clear();
    {
        // A callback may ask the player (a refusal, a question in a modal dialog), and the
        // event loop runs meanwhile: nothing else may start until it has returned.
        BusyScope busy(this);
        collectRequests_ = true;
        rulesCall({pile, posCode}, event);
        collectRequests_ = false;
        if (!alive)
            return;
        sync();
    }

    if (pendingSend_) {
        const CardSpot spot = *pendingSend_;
        pendingSend_.reset();
        SendToFoundation(spot);
        if (!alive)
            return;
    }
    if (!pendingActions_.empty()) {
        const std::vector<TableAction> actions = std::move(pendingActions_);
        pendingActions_.clear();
        BusyScope busy(this);
        if (!playActions(actions))
            return;
    }
    scheduleAutoPlay();
}

void TGameWindow::playSound(const char* name) { PlaySoundFile(name); }

void TGameWindow::sendToFoundation(CardSpot spot)
{
    // Only a player's event may ask; the framework's own steps are complete moves already.
    if (collectRequests_)
        pendingSend_ = spot;
}

void TGameWindow::runActions(const std::vector<TableAction>& actions)
{
    if (collectRequests_)
        pendingActions_.insert(pendingActions_.end(), actions.begin(), actions.end());
}

AskAnswer TGameWindow::ask(const QString& text, const QString& caption, AskButtons buttons,
                           AskIcon icon)
{
    return Ask(text, caption, buttons, icon, this);
}

int TGameWindow::askDialog(const DialogRun& run) { return run(this); }

bool TGameWindow::letEventsRun()
{
    const QPointer<TGameWindow> alive(this);
    QCoreApplication::processEvents();
    return !alive.isNull();
}

bool TGameWindow::slideSelectedTo(CardSpot target)
{
    const QPointer<TGameWindow> alive(this);
    TCardWindow* from = cardAt(rulesSelectedSpot());
    TCardWindow* to = cardAt(target);
    if (from && to) {
        from->raise(); // the card travels over everything it passes
        AnimateCard(from->x, from->y, to->x, to->y, from);
        if (!alive)
            return false;
    }
    rulesCall(target, Programmatic);
    sync(); // a slid window that still shows a card goes back to its place
    return true;
}

void TGameWindow::SendToFoundation(CardSpot spot)
{
    if (GameBusy || CardAnimating || dying_)
        return;
    BusyScope busy(this);
    if (!rulesHasSelection()) {
        // An empty place or a hidden card is never played.
        if (rulesPlayableCard(spot) == NoCard)
            return;
        rulesCall(spot, Programmatic);
        sync();
        if (!rulesHasSelection() || !letEventsRun())
            return;
    }
    const std::optional<CardSpot> target = rulesFoundationTarget();
    if (!target) {
        if (rulesIsSelected(spot)) {
            rulesCall(spot, Programmatic); // unselect
            sync();
        }
        return;
    }
    SaveBackUp();
    slideSelectedTo(*target);
}

bool TGameWindow::playActions(const std::vector<TableAction>& actions)
{
    for (const TableAction& a : actions) {
        if (a.kind == TableAction::Flash) {
            if (!flash(a.from))
                return false;
            continue;
        }
        rulesCall(a.from, Programmatic);
        sync();
        if (!letEventsRun())
            return false;
        if (a.kind == TableAction::Move && rulesHasSelection() && !slideSelectedTo(a.to))
            return false;
    }
    sync(); // a flashed card goes back under the cards that cover it
    return true;
}

bool TGameWindow::flash(CardSpot spot)
{
    const QPointer<TCardWindow> card = cardAt(spot);
    if (!card)
        return true;
    card->raise(); // shown whole over the cards below it until the peek ends
    SetHighlight(card, true);
    PlaySoundFile("select.wav");
    if (!letEventsRun())
        return false;
    SleepMs(FlashOnMs);
    if (card)
        SetHighlight(card, false);
    if (!letEventsRun())
        return false;
    SleepMs(FlashOffMs);
    return true;
}

// --- AutoPlay ----------------------------------------------------------------------------

void TGameWindow::scheduleAutoPlay()
{
    if (autoPlayPending_ || dying_)
        return;
    autoPlayPending_ = true;
    QTimer::singleShot(0, this, [this] { autoPlayPass(); });
}

void TGameWindow::autoPlayPass()
{
    autoPlayPending_ = false;
    if (!AutoPlay || gameOver_ || dying_)
        return;
    if (GameBusy || CardAnimating) {
        autoPlayDeferred_ = busyDepth_ > 0; // our move asks again when it ends; else the Tick
        return;
    }
    if (rulesHasSelection())
        return;
    if (rulesAutoPlayPrepare())
        sync();

    const int limit = rulesAutoPlayLimit();
    bool moved = false;
    BusyScope busy(this);
    for (int group = 0; group < rulesAutoPlayGroups(); ++group) {
        const std::optional<CardSpot> from = rulesAutoPlayCandidate(group, limit);
        if (!from)
            continue;
        rulesCall(*from, Programmatic); // selects it, with its sound
        sync();
        if (!letEventsRun())
            return;
        const std::optional<CardSpot> target = rulesFoundationTarget();
        if (!target) {
            if (rulesHasSelection()) {
                rulesCall(rulesSelectedSpot(), Programmatic);
                sync();
            }
            continue;
        }
        if (!slideSelectedTo(*target))
            return;
        moved = true;
    }
    // A pass that moved a card asks for the next one; a pass that found nothing stops.
    if (moved)
        autoPlayDeferred_ = true;
}

// --- BackUp ------------------------------------------------------------------------------

void TGameWindow::SaveBackUp()
{
    takeSnapshot();
    backUpSet_ = true;
    BackUpHook = [this] { RestoreBackUp(); };
}

void TGameWindow::dropBackUp()
{
    if (!dying_)
        dropSnapshot();
    if (backUpSet_ || CurrentGame == this)
        BackUpHook = nullptr;
    backUpSet_ = false;
}

void TGameWindow::RestoreBackUp()
{
    if (GameBusy || CardAnimating || gameOver_ || dying_ || !backUpSet_)
        return;
    if (!restoreSnapshot())
        return;
    backUpSet_ = false;
    BackUpHook = nullptr;
    sync();
    scheduleAutoPlay();
}

// --- time, labels and results ------------------------------------------------------------

void TGameWindow::Tick()
{
    if (gameOver_ || dying_)
        return;
    seconds_ = int((TickCount() - start_) / 1000u);
    updateLabels();
    if (info_.kind >= 0 && info_.kind < GameCount)
        TourScores[info_.kind] = score_;
    if (score_ > 51) {
        gameOver_ = true;
        timer_.stop();
        dropBackUp(); // a won game cannot be taken back
        PlayVictoryWave();
    }
    recordResult(false);
    scheduleAutoPlay();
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
    if (!background_.isNull()) {
        const qreal ratio = devicePixelRatioF();
        const QSize want = size() * ratio;
        if (scaledBackground_.size() != want)
            scaledBackground_ = ScaledBackground(background_, want, ratio);
        p.drawPixmap(0, 0, scaledBackground_);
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
    if (info_.labelsFollowBottom) {
        scoreLabel_->move(info_.scoreLabel.x(), height() - labelBottomGap_.x());
        timeLabel_->move(info_.timeLabel.x(), height() - labelBottomGap_.y());
    }
    // Places may depend on the table's size; a move that runs lays the table out at its end.
    if (busyDepth_ > 0)
        syncDeferred_ = true;
    else if (dealt_ && !dying_)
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
    return QWidget::eventFilter(watched, event);
}
