#pragma once
// The card choice dialog: the cards of one pile laid out face up side by side, two rows of
// seven, so that the player sees every one of them. In choose mode the player picks one card
// and confirms; in look-only mode the dialog only shows them.

#include <QDialog>
#include <vector>

class QPushButton;
class TCardWindow;

// The position chosen in the last card choice dialog (0 = the pile's bottom card), -1 when
// none is chosen. Every cancel leaves it at -1.
extern int ChosenCard;

class TDrawCard : public QDialog {
    Q_OBJECT
public:
    static constexpr int RowLength = 7;
    static constexpr int MaxCards = 14;

    // `cards` bottom first; at most MaxCards of them are shown.
    TDrawCard(QWidget* parent, std::vector<int> cards, bool lookOnly);

    bool lookOnly() const { return lookOnly_; }
    bool hasChoice() const { return chosen_; }
    const std::vector<TCardWindow*>& cardWindows() const { return windows_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Runs the dialog in choose mode through RunModal: the chosen position plus one, or 0 when
    // the player cancelled (the answer convention of a game's own dialogs).
    static int AskDrawCard(QWidget* parent, const std::vector<int>& cards);
    // Runs the dialog in look-only mode through RunModal; always answers 0.
    static int LookAtStack(QWidget* parent, const std::vector<int>& cards);

    void reject() override; // Cancel, Close and Escape

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int position);
    void confirm();
    void applyLanguage();

    std::vector<int> cards_;
    std::vector<TCardWindow*> windows_;
    QPushButton* ok_;
    QPushButton* cancel_;
    bool chosen_ = false;
    bool lookOnly_;
};
