#pragma once
// "Current tour score": one line per game with its latest score, and the total. Modal.

#include "core/GameList.h"

#include <QDialog>
#include <QStringList>
#include <array>

class QLabel;
class QListWidget;
class QPushButton;

class TCurScore : public QDialog {
    Q_OBJECT
public:
    // The scores as they stand now; the window does not follow later changes.
    TCurScore(const std::array<int, GameCount>& scores, QWidget* parent = nullptr);

    // The lines exactly as built, game 0 first.
    QStringList lines() const;
    QString totalText() const;
    QString headerText() const;
    QListWidget* list() const { return list_; }
    QPushButton* okButton() const { return ok_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void setTexts();

    QLabel* header_;
    QListWidget* list_;
    QLabel* total_;
    QPushButton* ok_;
};

// The line of game `kind` with its score, in the interface language: the game's padded name
// and the score after one or two tabs.
QString CurScoreLine(int kind, int score);

// Runs the window modally over parent.
void ShowCurScore(QWidget* parent, const std::array<int, GameCount>& scores);
