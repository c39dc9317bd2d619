#include "club/StatTabRows.h"

#include "core/Texts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QToolButton>

TStatTabRows::TStatTabRows(int columns, QWidget* parent)
    : QWidget(parent), columns_(columns > 0 ? columns : 1), grid_(new QGridLayout(this)),
      group_(new QButtonGroup(this))
{
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(1);
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit currentChanged(id);
    });
}

int TStatTabRows::addTab(const QString& text)
{
    const int index = count();
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setCheckable(true);
    button->setAutoRaise(false);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    group_->addButton(button, index);
    grid_->addWidget(button, index / columns_, index % columns_);
    if (index == 0)
        button->setChecked(true);
    return index;
}

int TStatTabRows::count() const { return int(group_->buttons().size()); }

QString TStatTabRows::tabText(int index) const
{
    const QAbstractButton* button = tabButton(index);
    return button ? button->text() : QString();
}

int TStatTabRows::currentIndex() const { return group_->checkedId(); }

void TStatTabRows::setCurrentIndex(int index)
{
    if (QAbstractButton* button = tabButton(index))
        button->setChecked(true);
}

QAbstractButton* TStatTabRows::tabButton(int index) const { return group_->button(index); }

void TStatTabRows::focusCurrentTab()
{
    if (QAbstractButton* button = tabButton(currentIndex()))
        button->setFocus(Qt::OtherFocusReason);
}

QString GameTabName(int game)
{
    static const char* const names[][2] = {
        {"Pyramid", "Пирамида"},
        {"Golf", "Гольф"},
        {"Klondike", "Косынка"},
        {"Canfield", "Кэнфилд"},
        {"Corners", "Уголки"},
        {"Calculation", "Ряды"},
        {"3 shuffles", "3 перетасовки"},
        {"Reno", "Рено"},
        {"Turkish kerchief", "Турецкий платок"},
        {"FreeCell", "Свободная ячейка"},
    };
    if (game < 0 || game >= int(std::size(names)))
        return QString();
    return Tr(names[game][0], names[game][1]);
}
