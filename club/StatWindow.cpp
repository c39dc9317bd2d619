/*
 * Builds the shared window from three parts, top to bottom: the tab rows, a stack of pages and OK.
 * A subclass adds tab and page pairs in the same order, so index n means the same page in both. It
 * then calls showFirst, and only from then on do tab changes switch the stack. focusNextPrevChild
 * replaces Qt's focus chain with the current tab, its page's fields and OK.
 */
#include "club/StatWindow.h"

#include "club/StatTabRows.h"
#include "core/Texts.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

TStatWindow::TStatWindow(int columns, const QString& title, QWidget* parent)
    : QDialog(parent), tabs_(new TStatTabRows(columns, this)), pages_(new QStackedWidget(this)),
      ok_(new QPushButton(Tr("OK", "Закрыть"), this))
{
    setWindowTitle(title);
    // Closing, also by OK, deletes the window, so no pointer to it may be kept past close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);

    connect(ok_, &QPushButton::clicked, this, &QDialog::close);
}

void TStatWindow::addPage(const QString& tabName, QWidget* page)
{
    tabs_->addTab(tabName);
    pages_->addWidget(page);
}

QWidget* TStatWindow::pageParent() const { return pages_; }

QWidget* TStatWindow::pageWidget(int tab) const { return pages_->widget(tab); }

int TStatWindow::currentTab() const { return pages_->currentIndex(); }

void TStatWindow::showFirst(int tab)
{
    // Connected only here, so the tabs switch pages only once every page exists.
    connect(tabs_, &TStatTabRows::currentChanged, this, &TStatWindow::showTab);
    tabs_->setCurrentIndex(tab);
    // Also called directly: when tab is already current, setCurrentIndex emits nothing.
    showTab(tab);
    tabs_->focusCurrentTab();
}

bool TStatWindow::focusNextPrevChild(bool next)
{
    // The pages are made before their tabs and OK before both, so the focus chain alone would
    // run from OK through every tab, with the page somewhere among them. As in a tab widget, the
    // stops are the current tab, what its page holds, then OK.
    QList<QWidget*> stops;
    if (QAbstractButton* tab = tabs_->tabButton(tabs_->currentIndex()))
        stops.append(tab);
    QWidget* const page = pages_->currentWidget();
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
        if (page && page->isAncestorOf(w) && w->isVisible() && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            stops.append(w);
    stops.append(ok_);
    // When the focus is on none of the stops, the step is left to Qt.
    const int here = int(stops.indexOf(focusWidget()));
    if (here < 0)
        return QDialog::focusNextPrevChild(next);
    const int count = int(stops.size());
    // Wraps both ways: with the stops tab, one field and OK (count 3), Tab from OK gives (2+1)%3 =
    // 0, the tab, and Shift+Tab from the tab gives (0+2)%3 = 2, OK.
    stops[(here + (next ? 1 : count - 1)) % count]->setFocus(next ? Qt::TabFocusReason
                                                                  : Qt::BacktabFocusReason);
    return true;
}

void TStatWindow::showTab(int tab)
{
    // Out-of-range indices are ignored.
    if (tab >= 0 && tab < pages_->count())
        pages_->setCurrentIndex(tab);
}
