/*
 * Gives the game two kinds of table widget. Picture buttons take a ButtonSpec through apply, which
 * builds their picture only when picture, drawing function or text change. They paint a bevel with
 * the picture, recoloured by face(), or their text. A button reports the keyboard cursor to screen
 * readers as its focus, and an accessibility press is allowed only while the button is enabled and
 * shown. Panels take a PanelSpec, pass mouse input through, and repaint with its paint function
 * when its state changes.
 */
#include "table/TableWidgets.h"

#include "table/CardWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

// The button never takes Qt's focus (the table keeps the keys), so the focus a reader is told
// of is the keyboard cursor's, as on a card window; pressing it is the cursor's Enter.
class TableButtonAccessible : public QAccessibleWidget {
public:
    explicit TableButtonAccessible(TTableButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QAccessible::State state() const override
    {
        const auto* button = static_cast<const TTableButton*>(widget());
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.focused = button->hasKeyboardCursor();
        s.pressed = button->isDown();
        return s;
    }

    QStringList actionNames() const override
    {
        const auto* button = static_cast<const TTableButton*>(widget());
        // An empty action list also makes doAction refuse, since doAction checks this list again
        // before clicking.
        if (!button->isEnabled() || button->isHidden())
            return {};
        return {pressAction()};
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && actionNames().contains(name))
            static_cast<TTableButton*>(widget())->click();
    }
};

QAccessibleInterface* tableButtonAccessibleFactory(const QString& key, QObject* object)
{
    if (key == QLatin1String("TTableButton"))
        if (auto* button = qobject_cast<TTableButton*>(object))
            return new TableButtonAccessible(button);
    return nullptr;
}

} // namespace

TTableButton::TTableButton(QWidget* parent, const ButtonSpec& button) : QAbstractButton(parent)
{
    // The static initialiser runs once per process, so the factory is installed once however many
    // buttons are built.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(tableButtonAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    setFocusPolicy(Qt::NoFocus); // the table's keys stay with the game
    apply(button);
    show();
}

void TTableButton::apply(const ButtonSpec& button)
{
    // A change of place alone moves the button without rebuilding its picture.
    const bool repaint = button.picture != shown_.picture || button.drawPicture != shown_.drawPicture
                         || button.text != shown_.text;
    shown_ = button;
    // The null check makes the first apply from the constructor build the picture even when the
    // spec equals the default shown_; a button with no picture goes through this branch on every
    // apply.
    if (repaint || picture_.isNull()) {
        // Dropping face_ makes face() recolour the new picture on the next paint.
        face_ = QPixmap();
        // A drawing function wins over a picture path; with neither, picture_ stays null and
        // paintEvent draws the text.
        picture_ = shown_.drawPicture         ? shown_.drawPicture()
                   : shown_.picture.isEmpty() ? QPixmap()
                                              : QPixmap(shown_.picture);
        setText(shown_.text);
        setAccessibleName(shown_.text);
        update();
    }
    if (geometry() != shown_.place)
        setGeometry(shown_.place);
}

void TTableButton::setKeyboardCursor(bool on)
{
    // Returning early keeps TellFocus from announcing the same focus twice.
    if (on == keyboardCursor_)
        return;
    keyboardCursor_ = on;
    update();
    TellFocus(this, on);
}

QPixmap TTableButton::face() const
{
    if (picture_.isNull())
        return {};
    // rgb() gives the colour with full alpha, so every replaced pixel becomes opaque.
    const QRgb faceColour = palette().color(QPalette::Button).rgb();
    // The cached face is kept only while the palette's button colour is unchanged; a new palette
    // colour recolours the picture again.
    if (!face_.isNull() && faceColour == faceColour_)
        return face_;
    QImage image = picture_.toImage().convertToFormat(QImage::Format_ARGB32);
    // Only pixels whose red, green and blue are all 0xff are replaced, whatever their alpha;
    // 0xfffefefe stays as it is.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xffffff) == 0xffffff)
                line[x] = faceColour;
    }
    // Worked out once per picture and face colour, not at every paint.
    face_ = QPixmap::fromImage(image);
    faceColour_ = faceColour;
    return face_;
}

void TTableButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Button));
    const bool down = isDown();
    // A raised bevel, sunk while pressed.
    p.setPen(down ? palette().color(QPalette::Dark) : palette().color(QPalette::Light));
    // When raised the top and left edges are light and the bottom and right black; when down they
    // become dark and light, so the box looks sunk.
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? palette().color(QPalette::Light) : Qt::black);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    // The picture or text moves one pixel right and down while pressed.
    const QPoint shift = down ? QPoint(1, 1) : QPoint();
    const QPixmap pic = face();
    if (!pic.isNull()) {
        // For a 40×30 button the rect's centre is (19,14); a 16×16 picture lands at (11,6), or at
        // (12,7) when pressed.
        const QPoint at = r.center() - QPoint(pic.width() / 2, pic.height() / 2) + shift;
        p.drawPixmap(at, pic);
    } else {
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(r.translated(shift), Qt::AlignCenter, shown_.text);
    }
    if (keyboardCursor_)
        DrawKeyboardCursor(p, r);
}

TTablePanel::TTablePanel(QWidget* parent, const PanelSpec& panel) : QWidget(parent)
{
    // Clicks fall through the panel to whatever lies beneath it on the table.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    apply(panel);
    show();
}

void TTablePanel::apply(const PanelSpec& panel)
{
    // Only a change of state requests a repaint; name, description and place are updated without
    // one.
    const bool repaint = panel.state != shown_.state;
    shown_ = panel;
    if (geometry() != shown_.place)
        setGeometry(shown_.place);
    if (accessibleName() != shown_.name)
        setAccessibleName(shown_.name);
    if (accessibleDescription() != shown_.description)
        setAccessibleDescription(shown_.description);
    if (repaint)
        update();
}

void TTablePanel::paintEvent(QPaintEvent*)
{
    // A spec without a paint function leaves the panel undrawn.
    if (!shown_.paint)
        return;
    QPainter p(this);
    shown_.paint(p, size());
}
