#include "club/GraphControl.h"

#include "core/Texts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

QRect ToQRect(const GraphRect& r)
{
    // Right and bottom are the first pixels outside, as the picture counts them.
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void DrawFramedRect(QPainter& painter, const GraphRect& r)
{
    const QRect rect = ToQRect(r);
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    painter.fillRect(rect, QColor(160, 160, 160));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace

TGraphControl::TGraphControl(GraphData& data, QWidget* parent) : QWidget(parent), data_(data)
{
    setObjectName(QStringLiteral("GraphControl"));
    // The picture covers the whole widget (the client frame is its full size), and the window's
    // backing store already composes it off screen: nothing to erase first, no canvas of our own.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    updateAccessibleText();
}

GraphPicture TGraphControl::compose() const
{
    const QFontMetrics metrics(font());
    return ComposeGraph(data_, width(), height(), [&metrics](const std::string& text) {
        return GraphTextSize{metrics.horizontalAdvance(QString::fromStdString(text)),
                             metrics.height()};
    });
}

QSize TGraphControl::sizeHint() const
{
    const QFontMetrics metrics(font());
    return QSize(metrics.averageCharWidth() * 60, metrics.height() * 13);
}

void TGraphControl::paintEvent(QPaintEvent*)
{
    const GraphPicture picture = compose();
    plot_ = picture.plot;

    QPainter painter(this);
    painter.setFont(font());
    DrawFramedRect(painter, picture.client);
    DrawFramedRect(painter, picture.plot);

    painter.setPen(QPen(Qt::black, 1));
    for (const GraphLine& line : picture.grid)
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);

    painter.setPen(QPen(Qt::red, 1));
    QVector<QPoint> points;
    points.reserve(static_cast<int>(picture.stepLine.size()));
    for (const GraphPoint& p : picture.stepLine)
        points.append(QPoint(p.x, p.y));
    if (!points.isEmpty())
        painter.drawPolyline(points.constData(), points.size());

    painter.setPen(QPen(QColor(255, 255, 0), 1));
    for (const GraphLine& line : picture.cross)
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);

    // The keyboard's mark: a dotted line just inside the border, under the labels, once the keys
    // are in use, so that a click alone leaves the picture as it was.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        const QRect client = ToQRect(picture.client);
        if (client.width() > 6 && client.height() > 6) {
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(client.adjusted(2, 2, -3, -3));
        }
    }

    painter.setPen(Qt::black);
    const int ascent = painter.fontMetrics().ascent();
    for (const GraphLabel& label : picture.labels)
        painter.drawText(label.x, label.y + ascent, QString::fromStdString(label.text));
}

void TGraphControl::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    const QPoint at = event->position().toPoint();
    const int point = PointAt(data_, plot_, at.x(), at.y());
    if (point >= 0)
        select(point);
}

void TGraphControl::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        select(StepSelection(data_, event->key() == Qt::Key_Left ? -1 : +1));
        break;
    default:
        // Escape, Enter and the like belong to the dialog.
        QWidget::keyPressEvent(event);
        break;
    }
    update();
}

void TGraphControl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

void TGraphControl::select(int point)
{
    const bool changed = point != data_.selected;
    data_.selected = point;
    updateAccessibleText();
    if (changed)
        emit selectionChanged();
    update();
}

void TGraphControl::updateAccessibleText()
{
    setAccessibleName(QString::fromStdString(data_.yLabel) + QStringLiteral(" / ")
                      + QString::fromStdString(data_.xLabel));
    setAccessibleDescription(
        Tr("Point %1: %2", "Точка %1: %2").arg(data_.selected).arg(data_.valueAt(data_.selected)));
}
