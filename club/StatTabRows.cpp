/*
 * Turns a row of checkable buttons into a tab control. The buttons sit in a grid with columns_ per
 * row, and an exclusive QButtonGroup ties them together; its button ids are the tab indices. The
 * checked button is the current tab, and its toggling becomes currentChanged. An event filter on
 * every button turns the arrow keys into moves through the grid. The free functions give the tab
 * names of the games and the two tours.
 */
#include "club/StatTabRows.h"

#include "core/GameList.h"

#include "core/Texts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QToolButton>

// A column count of zero or less becomes 1, so the divisions in addTab and the Up and Down steps
// in the filter stay defined.
TStatTabRows::TStatTabRows(int columns, QWidget* parent)
    : QWidget(parent), columns_(columns > 0 ? columns : 1), grid_(new QGridLayout(this)),
      group_(new QButtonGroup(this))
{
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(1);
    group_->setExclusive(true);
    // idToggled fires for the button that goes off as well as for the one that comes on; only the
    // latter emits, so one switch gives one currentChanged.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit currentChanged(id);
    });
}

int TStatTabRows::addTab(const QString& text)
{
    // A new tab's id is the number of tabs before it; with 4 columns, tab 5 goes to row 1, column
    // 1.
    const int index = count();
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setCheckable(true);
    button->setAutoRaise(false);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->installEventFilter(this);
    group_->addButton(button, index);
    grid_->addWidget(button, index / columns_, index % columns_);
    // The first tab starts checked so that the exclusive group always has a current tab; this
    // already emits currentChanged(0).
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

// -1 until the first tab is added.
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

bool TStatTabRows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* button = qobject_cast<QAbstractButton*>(watched);
    const int from = button ? group_->id(const_cast<QAbstractButton*>(button)) : -1;
    if (from < 0)
        return QWidget::eventFilter(watched, event);
    int to = -1;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    // Left and Right step by one index, so with 4 columns Left from tab 4 lands on tab 3, the end
    // of the row above.
    case Qt::Key_Left: to = from - 1; break;
    case Qt::Key_Right: to = from + 1; break;
    case Qt::Key_Up: to = from - columns_; break;
    case Qt::Key_Down: to = from + columns_; break;
    default: return QWidget::eventFilter(watched, event);
    }
    // At an edge the key is used up all the same, so that the focus does not leave the tabs.
    if (to >= 0 && to < count()) {
        setCurrentIndex(to);
        tabButton(to)->setFocus(Qt::TabFocusReason);
    }
    return true;
}

QString GameTabName(int game)
{
    // Empty text for a kind outside the game list.
    const GameEntry* entry = GameOfKind(game);
    return entry ? entry->tab.text() : QString();
}

QString TourTabName() { return Tr("Tour", "Полный тур"); }

QString SmallTourTabName() { return Tr("Small tour", "Малый тур"); }
