#pragma once
// The question FreeCell asks when a column card is put on an empty column and a whole run could
// go there: move the run, move the one card, or do nothing.

#include <QDialog>

class QPushButton;

// The answer byte the dialog shares with its caller.
enum EmptyMoveAnswer : unsigned char {
    EmptyMoveCancel = 0,
    EmptyMoveColumn = 1,
    EmptyMoveSingleCard = 2,
};

class TEmptyMove : public QDialog {
    Q_OBJECT
public:
    // Resets `answer` to Cancel; the buttons write into it, Escape leaves it alone.
    TEmptyMove(QWidget* parent, unsigned char& answer);

    QPushButton* moveColumnButton() const { return moveColumn_; }
    QPushButton* moveSingleButton() const { return moveSingle_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Builds the dialog, runs it through RunModal and returns the answer.
    static EmptyMoveAnswer AskEmptyMove(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void answerWith(unsigned char value);
    void applyLanguage();
    void placeControls();

    unsigned char& answer_;
    QPushButton* moveColumn_;
    QPushButton* moveSingle_;
    QPushButton* cancel_;
};
