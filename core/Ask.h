#pragma once
// Every message box and modal dialog of the program goes through here, so that tests can answer
// them without a window ever blocking.

#include <QString>
#include <functional>

class QDialog;
class QWidget;

enum class AskButtons { Ok, YesNo, OkCancel, RetryCancel };
enum class AskIcon { None, Information, Question, Warning, Stop };
enum class AskAnswer { Ok, Cancel, Yes, No, Retry };

struct AskRecord {
    QString text;
    QString caption;
    AskButtons buttons;
    AskIcon icon;
};

// Shows a message box and returns the button pressed.
AskAnswer Ask(const QString& text, const QString& caption, AskButtons buttons = AskButtons::Ok,
              AskIcon icon = AskIcon::None, QWidget* parent = nullptr);

// Runs a dialog modally and returns its result (QDialog::Accepted or Rejected).
int RunModal(QDialog& dialog);

// The default beep.
void Beep();

// Test seams: a scripted answerer for Ask, and a handler that plays a modal dialog (it may fill
// fields, press buttons, and must return the dialog's result). Empty: the real windows.
using Answerer = std::function<AskAnswer(const AskRecord&)>;
using ModalHandler = std::function<int(QDialog&)>;
void SetAnswerer(Answerer answerer);
void SetModalHandler(ModalHandler handler);
