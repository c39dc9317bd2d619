/*
 * Turns tab-separated ranking lines into read-only lists whose fields line up in columns.
 * TRatingList measures the widest trimmed text of each column once, when it is built. Its delegate
 * then paints every field in that width, names left and figures right, with a gap of three average
 * character widths between columns. TRatingDlg centres one list of at least ten rows; TGameRating
 * stacks two three-row lists of one shared width under their labels.
 */
#include "club/BigBestPages.h"

#include "club/StatDialogUnits.h"
#include "core/Texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Names are the second field of every ranking line.
constexpr int NameColumn = 1;

// Paints each line's fields itself rather than the item text, using the widths its list measured;
// the list is its Qt parent.
class ColumnDelegate : public QStyledItemDelegate {
public:
    explicit ColumnDelegate(TRatingList* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QStringList fields = index.data().toString().split(QLatin1Char('\t'));
        const std::vector<int>& widths = list_->columnWidths();
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::Text));
        // Half a gap before the first column, then a whole gap after each column: with widths 20
        // and 100 and a gap of 18, the columns start at left+9 and left+47.
        int x = option.rect.left() + list_->columnGap() / 2;
        // Stops at whichever runs out first, the line's fields or the measured columns.
        for (int i = 0; i < fields.size() && i < int(widths.size()); ++i) {
            const QRect cell(x, option.rect.top(), widths[size_t(i)], option.rect.height());
            const Qt::Alignment align = i == NameColumn ? Qt::AlignLeft : Qt::AlignRight;
            painter->drawText(cell, int(align | Qt::AlignVCenter), fields[i].trimmed());
            x += widths[size_t(i)] + list_->columnGap();
        }
        painter->restore();
    }

    // Width is one gap plus each column's width and gap; height is one text line plus two pixels,
    // the row height the list's own sizeHint counts.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        int width = list_->columnGap();
        for (int w : list_->columnWidths())
            width += w + list_->columnGap();
        return QSize(width, option.fontMetrics.height() + 2);
    }

private:
    TRatingList* list_;
};

} // namespace

// rows_ is at least minimumRows, so a short ranking still takes the full height.
TRatingList::TRatingList(const QStringList& lines, int minimumRows, QWidget* parent)
    : QListWidget(parent), rows_(std::max<int>(minimumRows, int(lines.size())))
{
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setItemDelegate(new ColumnDelegate(this));
    setUniformItemSizes(true);

    const QFontMetrics metrics(font());
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        // columns_ grows to the largest field count of any line; each entry keeps the widest field
        // seen in that column.
        if (columns_.size() < size_t(fields.size()))
            columns_.resize(size_t(fields.size()), 0);
        for (int i = 0; i < fields.size(); ++i)
            columns_[size_t(i)] = std::max(columns_[size_t(i)],
                                           metrics.horizontalAdvance(fields[i].trimmed()));
    }
    addItems(lines);
}

QStringList TRatingList::lines() const
{
    QStringList result;
    for (int i = 0; i < count(); ++i)
        result.append(item(i)->text());
    return result;
}

int TRatingList::columnGap() const { return fontMetrics().averageCharWidth() * 3; }

QSize TRatingList::sizeHint() const
{
    const QFontMetrics metrics(font());
    int width = columnGap();
    for (int w : columns_)
        width += w + columnGap();
    // Frame on both sides, plus four spare pixels each way.
    const int frame = 2 * frameWidth();
    return QSize(width + frame + 4, rows_ * (metrics.height() + 2) + frame + 4);
}

TRatingDlg::TRatingDlg(const QStringList& tenLines, QWidget* parent)
    : QWidget(parent), list_(new TRatingList(tenLines, 10, this))
{
    // At least its own hint and 180 by 100 dialog units; the stretches of 1 above and 2 below
    // place it above the centre.
    list_->setMinimumSize(list_->sizeHint().expandedTo(DialogUnits(this, 180, 100)));
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(list_, 0, Qt::AlignHCenter);
    layout->addStretch(2);
}

TGameRating::TGameRating(const QStringList& sixLines, QWidget* parent) : QWidget(parent)
{
    // mid yields fewer lines when sixLines is short, but each list still keeps room for three
    // rows.
    percent_ = new TRatingList(sixLines.mid(0, 3), 3, this);
    average_ = new TRatingList(sixLines.mid(3, 3), 3, this);
    const QString percentText = Tr("Persent of wins", "Процент побед");
    const QString averageText = Tr("Average score", "Средний счет");
    percent_->setAccessibleName(percentText);
    average_->setAccessibleName(averageText);

    // Both lists as wide as the wider one, so the two rankings read as one table.
    const int width = std::max({percent_->sizeHint().width(), average_->sizeHint().width(),
                                DialogUnits(this, 180, 0).width()});
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    for (auto [text, list] : {std::pair{percentText, percent_}, std::pair{averageText, average_}}) {
        auto* label = new QLabel(text, this);
        list->setMinimumWidth(width);
        // A fixed height keeps the layout from stretching either list.
        list->setFixedHeight(list->sizeHint().height());
        layout->addWidget(label, 0, Qt::AlignHCenter);
        layout->addWidget(list, 0, Qt::AlignHCenter);
        layout->addSpacing(DialogUnits(this, 0, 8).height());
    }
    layout->addStretch(2);
}
