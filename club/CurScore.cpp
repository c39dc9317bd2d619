/*
 * Builds and shows the modal current-tour score window. CurScoreLine turns a game kind and its
 * score into a tab-separated line taken from the padded name table. The constructor adds one line
 * per entry of Games(), sums the scores into the total label and places every widget in dialog
 * units. ScoreLineDelegate paints each line with its name at the left and its score right-aligned,
 * so the padding survives only in the item text that lines() returns.
 */
#include "club/CurScore.h"

#include "club/LoginDialogs.h"
#include "core/Ask.h"
#include "core/Settings.h"
#include "core/Texts.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {

// The names are padded so that, with the list's tab stops, the scores of the classic dialog font
// fell into one column; the lines keep that text.
struct ScoreLineName {
    const char* english;
    const char* russian;
    bool oneTabEnglish;
    bool oneTabRussian;
};

// Indexed directly by game kind. A true oneTab flag gives that name one tab before the score in
// CurScoreLine instead of two.
constexpr ScoreLineName LineNames[GameCount] = {
    {"Pyramid    ", "Пирамида ", false, false},
    {"Golf        ", "Гольф       ", false, false},
    {"Klondike   ", "Клондайк   ", false, false},
    {"Canfield   ", "Кэнфилд     ", false, false},
    {"Corners    ", "Уголки      ", false, false},
    {"Calculation", "Ряды         ", false, false},
    {"3 shuffles ", "3 перетасовки", false, true},
    {"Reno       ", "Рено        ", false, false},
    {"Turkish kerchief", "Турецкий платок", true, true},
    {"FreeCell      ", "Свободная ячейка", false, true},
};

// On screen the name stands at the left and the score, the line's last field, right-aligned in
// a column of its own, so that the scores line up whatever the font.
class ScoreLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // A two-tab line splits into three fields with an empty middle one, so the name is the
        // first field and the score the last; a line without a tab draws only its name.
        const QStringList fields = index.data().toString().split(QLatin1Char('\t'));
        // Both texts are trimmed, so the padding never shifts them; the name starts two average
        // character widths in and the score ends four from the right.
        const int margin = option.fontMetrics.averageCharWidth() * 2;
        const QRect row = option.rect.adjusted(margin, 0, -margin * 2, 0);
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::Text));
        painter->drawText(row, int(Qt::AlignLeft | Qt::AlignVCenter), fields.first().trimmed());
        if (fields.size() > 1)
            painter->drawText(row, int(Qt::AlignRight | Qt::AlignVCenter), fields.last().trimmed());
        painter->restore();
    }

    // As wide as the list itself: the score's column is its right edge.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return QSize(1, option.fontMetrics.height() + 1);
    }
};

void place(QWidget* w, int x, int y, int width, int height)
{
    // Converts with the parent's font, so w must already have a parent; each widget here is
    // created with the dialog as parent.
    w->setGeometry(DialogUnitsToPixels(w->parentWidget()->font(), QRect(x, y, width, height)));
}

} // namespace

QString CurScoreLine(int kind, int score)
{
    // kind is not checked, so it must lie in 0 to GameCount-1. For kind 8 in English and score 12,
    // the name is followed by " \t 12" with a single tab.
    const ScoreLineName& n = LineNames[kind];
    const bool russian = RusInterface != 0;
    const char* name = russian ? n.russian : n.english;
    const bool oneTab = russian ? n.oneTabRussian : n.oneTabEnglish;
    return QString::asprintf(oneTab ? "         %s \t %d" : "         %s \t\t %d", name, score);
}

TCurScore::TCurScore(const std::array<int, GameCount>& scores, QWidget* parent) : QDialog(parent)
{
    setModal(true);
    header_ = new QLabel(this);
    header_->setAlignment(Qt::AlignCenter);
    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setItemDelegate(new ScoreLineDelegate(list_));
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    total_ = new QLabel(this);
    total_->setAlignment(Qt::AlignCenter);
    ok_ = new QPushButton(this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    // The window size and each place() below scale with the dialog font as it is now.
    setFixedSize(DialogUnitsToPixels(font(), QRect(0, 0, 175, 157)).size());
    place(header_, 20, 9, 128, 9);
    place(list_, 20, 22, 128, 90);
    place(frame, 20, 116, 128, 16);
    place(total_, 20, 119, 128, 14);
    place(ok_, 60, 140, 50, 14);
    header_->setBuddy(list_);

    // The lines and the total are built only here; setTexts refreshes the title, header, button
    // and accessible name.
    int total = 0;
    for (const GameEntry& game : Games()) {
        const int score = scores[size_t(game.kind)];
        list_->addItem(CurScoreLine(game.kind, score));
        total += score;
    }
    total_->setText(Tr(QString::asprintf("Total score: %3d", total),
                       QString::asprintf("Общий счет: %3d", total)));
    setTexts();
}

void TCurScore::setTexts()
{
    setWindowTitle(Tr("Current tour score", "Текущий счет тура"));
    header_->setText(Tr("Game                   Score", "Игра                        Счет"));
    ok_->setText(Tr("OK", "Закрыть"));
    // Set after the title, so the list is named by the title just chosen.
    list_->setAccessibleName(windowTitle());
}

void TCurScore::changeEvent(QEvent* event)
{
    // Any gain or loss of activation re-applies the texts.
    if (event->type() == QEvent::ActivationChange)
        setTexts();
    QDialog::changeEvent(event);
}

QStringList TCurScore::lines() const
{
    QStringList result;
    for (int i = 0; i < list_->count(); ++i)
        result.append(list_->item(i)->text());
    return result;
}

QString TCurScore::totalText() const { return total_->text(); }
QString TCurScore::headerText() const { return header_->text(); }

void ShowCurScore(QWidget* parent, const std::array<int, GameCount>& scores)
{
    TCurScore dialog(scores, parent);
    RunModal(dialog);
}
