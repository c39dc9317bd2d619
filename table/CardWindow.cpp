#include "table/CardWindow.h"
#include "table/MoveRunner.h"

#include "core/Clock.h"
#include "core/Settings.h"
#include "core/Texts.h"
#include "table/GameState.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <algorithm>

namespace {

// Screen readers ask this interface rather than the widget's stored name, so the answer is
// always computed from the card's present fields, even when a game changed them and has not
// repainted yet.
class CardAccessible : public QAccessibleWidget {
public:
    explicit CardAccessible(TCardWindow* card) : QAccessibleWidget(card, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* card = static_cast<const TCardWindow*>(widget());
        switch (t) {
        case QAccessible::Name: return card->accessibleText();
        case QAccessible::Description: return card->accessibleDescriptionText();
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        const auto* card = static_cast<const TCardWindow*>(widget());
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = card->highlighted && !card->peeking();
        s.focusable = true;
        s.focused = card->hasKeyboardCursor() || card->peeking();
        return s;
    }

    // A screen reader plays without the keyboard cursor: press is a click, the double click
    // is the click and double click of the mouse, the menu action a right click.
    QStringList actionNames() const override
    {
        if (!static_cast<const TCardWindow*>(widget())->reacts())
            return {};
        return {pressAction(), DoubleClickAction(), showMenuAction()};
    }
    QString localizedActionDescription(const QString& name) const override
    {
        if (name == pressAction())
            return Tr("Click the card", "Щелкнуть по карте");
        if (name == DoubleClickAction())
            return Tr("Double-click the card", "Дважды щелкнуть по карте");
        if (name == showMenuAction())
            return Tr("Right-click the card", "Щелкнуть по карте правой кнопкой");
        return {};
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        const QPointer<TCardWindow> card = static_cast<TCardWindow*>(widget());
        if (name == pressAction()) {
            card->trigger(Click);
        } else if (name == DoubleClickAction()) {
            card->trigger(Click);
            if (card)
                card->trigger(DoubleClick);
        } else if (name == showMenuAction()) {
            card->trigger(RightClick);
        }
    }

    static QString DoubleClickAction() { return QStringLiteral("doubleClick"); }
};

QAccessibleInterface* cardAccessibleFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("TCardWindow"))
        if (auto* card = qobject_cast<TCardWindow*>(object))
            return new CardAccessible(card);
    return nullptr;
}

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(cardAccessibleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

TCardWindow::TCardWindow(QWidget* parent, int pictureId_, int posCode_, bool faceUp_, int x_,
                         int y_, const QString& title)
    : QWidget(parent), pictureId(pictureId_), x(x_), y(y_), posCode(posCode_), faceUp(faceUp_)
{
    installAccessibleFactory();
    setObjectName(title);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(CardWidth, CardHeight);
    QWidget::move(x_, y_);
    syncAccessibility();
    if (parent)
        show();
}

void TCardWindow::refresh()
{
    syncAccessibility();
    update();
}

void TCardWindow::move(int ax, int ay)
{
    x = ax;
    y = ay;
    QWidget::move(ax, ay);
}

QString TCardWindow::accessibleText() const { return CardName(pictureId, faceUp); }

QString TCardWindow::accessibleSelectionText() const
{
    return highlighted && !peeking_ ? Tr("selected", "выбрана") : QString();
}

QString TCardWindow::accessibleDescriptionText() const
{
    const QString where = place.text();
    const QString selected = accessibleSelectionText();
    if (where.isEmpty() || selected.isEmpty())
        return where + selected;
    return where + QStringLiteral(", ") + selected;
}

void TCardWindow::setPlace(const CardPlace& p)
{
    if (p == place)
        return;
    if (keyboardCursor_ && place.named()) {
        // The card leaves the place the cursor rests on, and the cursor stays with the place;
        // the table puts it back (here or on the card now there) when it follows the cursor.
        // A reader keeps this card as its focus until then (Qt does not pass a lost focus
        // on), and would say the card's new name as the one under the cursor: the card is
        // renamed at its next paint, after the focus has moved on.
        setKeyboardCursor(false);
        renameAtPaint_ = true;
        update();
    }
    place = p;
    syncAccessibility();
}

void TCardWindow::setKeyboardCursor(bool on)
{
    if (on == keyboardCursor_)
        return;
    keyboardCursor_ = on;
    update();
    TellFocus(this, on); // the reader says the card, its place and whether it is selected
}

void TCardWindow::setPeeking(bool on)
{
    if (on == peeking_)
        return;
    peeking_ = on;
    highlighted = on;
    refresh();
    // The card under the keyboard cursor is the focus already: nothing new to tell.
    if (!keyboardCursor_)
        TellFocus(this, on);
}

bool TCardWindow::reacts() const { return callback && isEnabled() && !isHidden(); }

void TCardWindow::trigger(int event)
{
    if (isEnabled())
        report(event);
}

void TCardWindow::syncAccessibility()
{
    if (renameAtPaint_)
        return;
    const Shown now{pictureId, faceUp, highlighted && !peeking_, RusInterface != 0 ? 1 : 0,
                    place};
    if (now == announced_)
        return;
    const bool selectionChanged = now.highlighted != announced_.highlighted;
    announced_ = now;
    // Each set tells a listening reader of a change, and a reader says the name and the
    // description of the card under the cursor again whenever it is told: only what really
    // changed is set. A card that turns under the cursor is so said with its new name.
    const QString name = accessibleText();
    if (name != accessibleName())
        setAccessibleName(name);
    const QString description = accessibleDescriptionText();
    if (description != accessibleDescription())
        setAccessibleDescription(description);
    if (selectionChanged && QAccessible::isActive()) {
        // The platform bridges pass a selection on as a selection event; a state change of
        // "selected" goes nowhere, and a reader would keep the card's old state.
        QAccessibleEvent event(this, now.highlighted ? QAccessible::SelectionAdd
                                                     : QAccessible::SelectionRemove);
        QAccessible::updateAccessibility(&event);
    }
}

void TCardWindow::paintEvent(QPaintEvent*)
{
    // Games may change the fields and only ask for a repaint; the name follows the picture.
    renameAtPaint_ = false;
    syncAccessibility();
    QPainter painter(this);
    DrawCard(painter, 0, 0, pictureId, faceUp, highlighted);
    if (keyboardCursor_)
        DrawKeyboardCursor(painter, rect());
}

void TCardWindow::report(int event)
{
    if (GameBusy || CardAnimating || !callback)
        return;
    // The callback may delete this window: call a copy and touch nothing afterwards.
    const CardCallback call = callback;
    const int pos = posCode;
    call(pos, event);
}

void TCardWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        report(Click);
    else if (event->button() == Qt::RightButton)
        report(RightClick);
}

void TCardWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // Qt turns the second press of a quick pair into this event; a second right press is
    // still a right click.
    if (event->button() == Qt::LeftButton)
        report(DoubleClick);
    else if (event->button() == Qt::RightButton)
        report(RightClick);
}

void TCardWindow::moveEvent(QMoveEvent* event)
{
    x = event->pos().x();
    y = event->pos().y();
}

void DrawKeyboardCursor(QPainter& painter, const QRect& r)
{
    // Gold between two black lines: it reads on the felt, on white faces and on every back,
    // and it is not the inverted picture of a selected card.
    const int w = r.width();
    const int h = r.height();
    auto frame = [&](int inset, int width, const QColor& colour) {
        const QRect f = r.adjusted(inset, inset, -inset, -inset);
        painter.fillRect(f.x(), f.y(), f.width(), width, colour);
        painter.fillRect(f.x(), f.bottom() - width + 1, f.width(), width, colour);
        painter.fillRect(f.x(), f.y(), width, f.height(), colour);
        painter.fillRect(f.right() - width + 1, f.y(), width, f.height(), colour);
    };
    if (w < 10 || h < 10)
        return;
    frame(0, 1, Qt::black);
    frame(1, 3, KeyboardCursorColour);
    frame(4, 1, Qt::black);
}

void SetHighlight(TCardWindow* card, bool on)
{
    if (!card)
        return;
    card->highlighted = on;
    card->refresh();
}

void TellFocus(QWidget* widget, bool gained)
{
    if (!widget || !QAccessible::isActive())
        return;
    if (gained) {
        QAccessibleEvent event(widget, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessible::State changed;
        changed.focused = true;
        QAccessibleStateChangeEvent event(widget, changed);
        QAccessible::updateAccessibility(&event);
    }
}

bool AnimateCard(int x0, int y0, int x1, int y1, TCardWindow* card)
{
    if (!card)
        return false;
    // Read once: the speed dialog may change them while this slide lets the event loop run.
    const std::vector<QPoint> frames = SlideFrames(x0, y0, x1, y1, FrameCount);
    const int delay = SlideDelay(FrameDelay);
    const QPointer<TCardWindow> alive(card);
    const bool wasAnimating = CardAnimating;
    CardAnimating = true;
    for (const QPoint& at : frames) {
        card->move(at);
        QCoreApplication::processEvents();
        if (!alive)
            break;
        SleepMs(delay);
    }
    CardAnimating = wasAnimating;
    return !alive.isNull();
}
