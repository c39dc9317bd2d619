/*
 * Builds and paints the Calculation hint window. Entry computes each rank from a foundation's base
 * and step, and EntryPlace centres it in its column. paint draws the grid and puts red strokes
 * through the entries that crossedOut reports. panel wraps a copy of the helper in a PanelSpec
 * whose state lists the played counts and whose paint callback draws from that copy. description
 * gives the same content as plain text.
 */
#include "games/calculation/CalcHelp.h"

#include "core/Texts.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QSize>
#include <QStringList>

namespace {

// Shared by EntryPlace and paint, so the widths measured for placing match what is drawn.
QFont HelpFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(18);
    font.setWeight(QFont::Normal);
    return font;
}

// Index 0 is the Ace, which matches the numbering Entry adds steps to.
const char* const RankNames[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

} // namespace

// For column 1 (base Two, step 2), row 0 gives (1 + 2) % 13 = 3, which is "4", and row 5 gives (1
// + 12) % 13 = 0, which is "A". Row 11 is always "K", since c + 12(c + 1) = 13c + 12.
const char* TCalcHelp::Entry(int row, int column)
{
    // Foundation c starts at rank c (Ace = 0) and climbs c + 1 ranks a card, wrapping.
    return RankNames[(column + (row + 1) * (column + 1)) % 13];
}

// The text is centred on x = 15 + 30 * column, and rows start at y = 10, 20 pixels apart. A
// 10-pixel-wide text in column 2 starts at 75 - 5 = 70.
QPoint TCalcHelp::EntryPlace(int row, int column)
{
    const QFontMetrics metrics(HelpFont());
    const int width = metrics.horizontalAdvance(QString::fromLatin1(Entry(row, column)));
    return {15 + 30 * column - width / 2, 10 + 20 * row};
}

PanelSpec TCalcHelp::panel(QPoint at) const
{
    PanelSpec hint;
    // state spells out the played counts: {2, 0, 5, 12} gives "2 0 5 12 ".
    hint.key = 1;
    hint.place = QRect(at, QSize(Width, Height));
    for (int n : played_)
        hint.state += std::to_string(n) + ' ';
    hint.name = Tr(QStringLiteral("Foundation sequences"),
                   QStringLiteral("Последовательности баз"));
    hint.description = description();
    // The callback keeps its own copy, so it paints the counts as they were when the panel was
    // built, even after the rules have moved on.
    const TCalcHelp copy = *this;
    hint.paint = [copy](QPainter& p, QSize size) { copy.paint(p, size); };
    return hint;
}

QString TCalcHelp::description() const
{
    QStringList lines;
    for (int c = 0; c < Columns; ++c) {
        const QString foundation = Tr(QStringLiteral("Foundation %1"), QStringLiteral("База %1"))
                                       .arg(c + 1);
        // A count of Rows (12) means all twelve ranks after the base are down.
        if (played_[c] >= Rows) {
            lines << Tr(QStringLiteral("%1 is complete."), QStringLiteral("%1 собрана."))
                         .arg(foundation);
            continue;
        }
        QStringList later;
        // Entry(played_[c], c) is the next rank needed; the later ranks follow it after "then".
        for (int r = played_[c] + 1; r < Rows; ++r)
            later << QString::fromLatin1(Entry(r, c));
        QString line = Tr(QStringLiteral("%1 needs %2"), QStringLiteral("%1: нужна %2"))
                           .arg(foundation, QString::fromLatin1(Entry(played_[c], c)));
        if (!later.isEmpty())
            line += Tr(QStringLiteral(", then "), QStringLiteral(", затем ")) + later.join(' ');
        lines << line + QLatin1Char('.');
    }
    return lines.join(QLatin1Char(' '));
}

void TCalcHelp::paint(QPainter& p, QSize size) const
{
    // Grey background, with a 2-pixel black frame inset by one pixel so the pen stays inside the
    // window.
    p.fillRect(QRect(QPoint(0, 0), size), QColor(192, 192, 192));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, size.width() - 2, size.height() - 2));

    const QFont font = HelpFont();
    const QFontMetrics metrics(font);
    p.setFont(font);
    const QPen cross(QColor(255, 0, 0), 2);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            const QString text = QString::fromLatin1(Entry(r, c));
            const QPoint at = EntryPlace(r, c);
            const int w = metrics.horizontalAdvance(text);
            const int h = metrics.height();
            p.setPen(Qt::black);
            p.drawText(QRect(at.x(), at.y(), w, h), Qt::AlignLeft | Qt::AlignTop, text);
            // Rows below played_[c] are crossed out. With 3 played in a column, rows 0 to 2 get a
            // stroke from the top right to the bottom left of their text.
            if (crossedOut(r, c)) {
                p.setPen(cross);
                p.drawLine(at.x() + w, at.y() - 1, at.x() - 1, at.y() + h);
            }
        }
}
