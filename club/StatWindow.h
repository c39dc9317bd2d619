#pragma once
// What the "Personal statistics" window and the "Glory hall" have in common: a non-modal window,
// deleted when closed, with rows of tabs above a stack of pages (one per tab) and an OK button
// centred below that closes it. The window opens with the keyboard on the tab shown; Tab goes
// from the tab into its page and on to OK, the arrows from tab to tab.

#include <QDialog>

class QPushButton;
class QStackedWidget;
class TStatTabRows;

class TStatWindow : public QDialog {
    Q_OBJECT
public:
    TStatTabRows* tabs() const { return tabs_; }
    int currentTab() const;
    QPushButton* okButton() const { return ok_; }

protected:
    // columns: tabs per row.
    TStatWindow(int columns, const QString& title, QWidget* parent);

    // A tab and its page, after those added before. Pages are made with pageParent() as parent.
    void addPage(const QString& tabName, QWidget* page);
    QWidget* pageParent() const;
    QWidget* pageWidget(int tab) const;
    // Called once every page is added: from now on the tabs switch the pages; tab is shown first.
    void showFirst(int tab);

    bool focusNextPrevChild(bool next) override;

private:
    void showTab(int tab);

    TStatTabRows* tabs_;
    QStackedWidget* pages_;
    QPushButton* ok_;
};
