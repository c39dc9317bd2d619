#pragma once
// The "Glory hall": the club's rankings, computed afresh from every member's record when the
// window opens. Thirteen tabs: tours, small tours, the general rating and one per game. It
// stays open beside the game, and several may be open at once.

#include <QDialog>

class QPushButton;
class QStackedWidget;
class TStatTabRows;

inline constexpr int GloryHallTabCount = 13;

class TBigBest : public QDialog {
    Q_OBJECT
public:
    // Ranks the club table as it is now.
    explicit TBigBest(QWidget* parent = nullptr);

    TStatTabRows* tabs() const { return tabs_; }
    QWidget* page(int tab) const;
    int currentTab() const;
    QPushButton* okButton() const { return ok_; }

private:
    void showTab(int tab);

    TStatTabRows* tabs_;
    QStackedWidget* pages_;
    QPushButton* ok_;
};

// The "Show high scores" command and the end of a tour: a new, independent Glory hall owned by
// parent and deleted when closed.
TBigBest* OpenGloryHall(QWidget* parent);
