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
        case QAccessible::Description: return card->accessibleSelectionText();
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = static_cast<const TCardWindow*>(widget())->highlighted;
        return s;
    }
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
    return highlighted ? Tr("selected", "выбрана") : QString();
}

void TCardWindow::syncAccessibility()
{
    const Shown now{pictureId, faceUp, highlighted, RusInterface != 0 ? 1 : 0};
    if (now == announced_)
        return;
    const bool selectionChanged = now.highlighted != announced_.highlighted;
    announced_ = now;
    setAccessibleName(accessibleText());
    setAccessibleDescription(accessibleSelectionText());
    if (selectionChanged && QAccessible::isActive()) {
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void TCardWindow::paintEvent(QPaintEvent*)
{
    // Games may change the fields and only ask for a repaint; the name follows the picture.
    syncAccessibility();
    QPainter painter(this);
    DrawCard(painter, 0, 0, pictureId, faceUp, highlighted);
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

void SetHighlight(TCardWindow* card, bool on)
{
    if (!card)
        return;
    card->highlighted = on;
    card->refresh();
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
