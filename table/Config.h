#pragma once
// "Select back picture": the ten card backs laid out as real card windows; the one chosen
// becomes the back of every face-down card.

#include <QDialog>
#include <QRect>
#include <array>

class QPushButton;
class TCardWindow;

class TConfig : public QDialog {
    Q_OBJECT
public:
    explicit TConfig(QWidget* parent = nullptr);

    TCardWindow* card(int i) const { return cards_[size_t(i)]; }
    int selected() const { return selected_; } // 0 .. 9, -1 for none
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void onCard(int index);
    void onOk();

    std::array<TCardWindow*, 10> cards_{};
    int selected_ = -1;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The felt behind the ten backs, in the dialog's coordinates.
QRect ConfigFeltRect();

// Runs "Select back picture" modally over parent.
void ShowConfig(QWidget* parent);
