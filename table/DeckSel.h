#pragma once
// "Select Deck": chooses a user deck of card faces from the "CARDS" folder, with previews of
// four of its cards.

#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// A preview of one picture file, stretched over the control; white when there is no file or it
// is not a picture.
class TLiveBitmap : public QWidget {
    Q_OBJECT
public:
    inline static constexpr int FileNameMax = 499;

    explicit TLiveBitmap(QWidget* parent = nullptr);

    // Stores the program name of the picture (empty: nothing to show) and repaints.
    void SetFile(const QString& name);
    const QString& file() const { return file_; }
    // Whether the file loaded as a picture.
    bool hasPicture() const { return !image_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString file_;
    QImage image_;
};

// The entries named "*.CRD" (any case; folders and files alike) in "CARDS" under the working
// directory and in the program's data folder, sorted as the list shows them.
QStringList ListUserDecks();

class TDeckSel : public QDialog {
    Q_OBJECT
public:
    explicit TDeckSel(QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }
    QPushButton* useButton() const { return use_; }          // 105
    QPushButton* standardButton() const { return standard_; } // 104
    QPushButton* cancelButton() const { return cancel_; }     // 103
    TLiveBitmap* preview(int i) const { return previews_[i]; } // 200 .. 203

    // "CARDS\\<line>\\" of the selected line, or empty.
    QString selectedFolder() const;

private:
    void updatePreviews();
    void useSelected();
    void useStandard();

    QListWidget* list_ = nullptr;
    QLabel* caption_ = nullptr;
    QPushButton* use_ = nullptr;
    QPushButton* standard_ = nullptr;
    QPushButton* cancel_ = nullptr;
    TLiveBitmap* previews_[4] = {};
};

// Runs "Select Deck" modally over parent.
void ShowDeckSel(QWidget* parent);
