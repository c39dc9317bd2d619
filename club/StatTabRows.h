#pragma once
// A tab control whose tabs wrap into several rows, so that all of the statistics' and the Glory
// hall's many tabs stay in sight instead of scrolling away. One tab is current at a time; Left
// and Right move to the previous and next tab as in a tab bar, from the end of one row to the
// start of the next, and Up and Down to the tab above or below.

#include <QString>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QGridLayout;

class TStatTabRows : public QWidget {
    Q_OBJECT
public:
    explicit TStatTabRows(int columns, QWidget* parent = nullptr);

    int addTab(const QString& text);
    int count() const;
    QString tabText(int index) const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    QAbstractButton* tabButton(int index) const;
    // Gives the keyboard focus to the current tab.
    void focusCurrentTab();

signals:
    void currentChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int columns_;
    QGridLayout* grid_;
    QButtonGroup* group_;
};

// A game's name on a tab, by GameKind, in the interface language.
QString GameTabName(int game);
// The tabs of the full and the small tour, in the interface language.
QString TourTabName();
QString SmallTourTabName();
