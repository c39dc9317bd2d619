#pragma once
// The club's three small dialogs: the login (TClubList), the password question (TPassword) and
// the one-line input (TInputDlg). Their English texts are set when they are built; in the
// Russian interface they take their Russian texts whenever their activation changes.

#include <QByteArray>
#include <QDialog>
#include <QRect>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

// The password typed into the last TPassword that was confirmed, as code page 1251 bytes (at most
// 9). Every TPassword clears it when it is built.
extern QByteArray EnteredPassword;

// Runs a password dialog; the typed password, or nothing when it was cancelled.
std::optional<QByteArray> AskPassword(QWidget* parent);
// The "Incorrect password!" refusal.
void RefuseIncorrectPassword(QWidget* parent);
// A new password, typed twice: the password when both typings agree; nothing when either was
// cancelled or they differ (a mismatch has been refused as an incorrect password).
std::optional<QByteArray> AskNewPasswordTwice(QWidget* parent);

// Dialog units of a dialog font (a quarter of the average character width across, an eighth of
// the character height down) to pixels.
QRect DialogUnitsToPixels(const QFont& font, const QRect& dialogUnits);

class TPassword : public QDialog {
    Q_OBJECT
public:
    explicit TPassword(QWidget* parent = nullptr);

    QLineEdit* passwordEdit() const { return edit_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void confirm();
    void setTexts();

    QLabel* label_;
    QLineEdit* edit_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

class TInputDlg : public QDialog {
    Q_OBJECT
public:
    // bufferSize as with a character buffer: the text given back holds at most bufferSize - 1
    // characters.
    TInputDlg(QWidget* parent, const QString& caption, const QString& prompt, int bufferSize);

    // The confirmed text (empty until OK).
    QString text() const { return text_; }

    QLineEdit* edit() const { return edit_; }
    QLabel* promptLabel() const { return prompt_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void setTexts();

    QString caption_;
    QString promptText_;
    int bufferSize_;
    QString text_;
    QLabel* prompt_;
    QLineEdit* edit_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

class TClubList : public QDialog {
    Q_OBJECT
public:
    // Loads the club (once per process).
    explicit TClubList(QWidget* parent = nullptr);

    QLineEdit* nameEdit() const { return nameEdit_; }
    QListWidget* memberList() const { return list_; }
    QTextEdit* helpPane() const { return help_; }
    QLabel* nameLabel() const { return label_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    // The texts of the interface language, the help file and the member list, anew.
    void refresh();
    // The OK button: logs in or joins; the dialog closes with OK only when a player is logged in.
    void logIn();

protected:
    void changeEvent(QEvent* event) override;

private:
    void pickMember();
    void joinClub();

    QLineEdit* nameEdit_;
    QLabel* label_;
    QListWidget* list_;
    QTextEdit* help_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QByteArray helpShown_; // the help file's bytes as the pane shows them
};

// Makes sure the club is loaded before anyone logs in. When "ClubList.BIN" exists but cannot be
// read, says so and offers to try again or to give up; false when the player gave up. Joining is
// never offered then: a member created without the file's records would replace the real member
// of that name at the next save.
bool EnsureClubReadable(QWidget* parent);

// One login: the club is made readable (a club file that exists but cannot be read is tried
// once more after ClubRetryDelayMs, before any window shows), then TClubList runs modally
// without a parent. Returns
// QDialog::Accepted when a player has logged in (he is then CurrentPlayer).
int RunClubLogin();
