#pragma once
// The question FreeCell asks when a column card is put on an empty column and a whole run could
// go there: move the run, move the one card, or do nothing.

#include <QDialog>

class QPushButton;

// The dialog's answer: its result when it closes (Escape and Cancel reject it).
enum EmptyMoveAnswer : unsigned char {
    EmptyMoveCancel = 0,
    EmptyMoveColumn = 1,
    EmptyMoveSingleCard = 2,
};

class TEmptyMove : public QDialog {
    Q_OBJECT
public:
    // Each button closes the dialog with its answer as the result; Escape with Cancel.
    explicit TEmptyMove(QWidget* parent);

    QPushButton* moveColumnButton() const { return moveColumn_; }
    QPushButton* moveSingleButton() const { return moveSingle_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Builds the dialog, runs it through RunModal and returns the answer.
    static EmptyMoveAnswer AskEmptyMove(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyLanguage();
    void placeControls();

    QPushButton* moveColumn_;
    QPushButton* moveSingle_;
    QPushButton* cancel_;
};
