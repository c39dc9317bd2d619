#pragma once
// The keyboard of a dialog that lays out card windows to choose from (the ten backs, the cards
// of a pile): the cards are one stop of Tab, the arrows move among them row by row, Home and End
// go to the first and the last, and Space presses the card as a click does; Enter and Escape
// stay the dialog's. The card with the focus wears the table's keyboard cursor once the keyboard
// has been used in the dialog, so that a player with the mouse sees the dialog as it always was.

#include <QObject>
#include <functional>
#include <vector>

class TCardWindow;

class TCardChoiceKeys : public QObject {
    Q_OBJECT
public:
    // cards in reading order, `columns` to a row; press(i) is what Space does on card i.
    TCardChoiceKeys(std::vector<TCardWindow*> cards, int columns, std::function<void(int)> press,
                    QObject* parent);

    // The card that takes the focus when Tab reaches the cards (the first one at the start).
    int current() const { return current_; }
    // Gives the focus to the current card (at once, or when its window becomes active).
    void focusCurrent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTo(int index);
    int target(int key) const;

    std::vector<TCardWindow*> cards_;
    int columns_;
    std::function<void(int)> press_;
    int current_ = 0;
};
