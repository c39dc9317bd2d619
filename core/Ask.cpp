/*
 * Sends each question and modal dialog either to a handler installed for tests or to a real
 * window. Ask maps its own button and icon enums onto a QMessageBox, relabels the buttons in the
 * Russian interface and maps the button pressed back to an AskAnswer. RunModal and Beep make the
 * same choice by the installed handlers.
 */
#include "core/Ask.h"

#include "core/Settings.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
Answerer answerer;
ModalHandler modalHandler;
} // namespace

void SetAnswerer(Answerer a) { answerer = std::move(a); }
void SetModalHandler(ModalHandler h) { modalHandler = std::move(h); }

AskAnswer Ask(const QString& text, const QString& caption, AskButtons buttons, AskIcon icon,
              QWidget* parent)
{
    // With an answerer installed no box is built at all, and parent goes unused.
    if (answerer)
        return answerer(AskRecord{text, caption, buttons, icon});

    QMessageBox box(parent);
    box.setText(text);
    box.setWindowTitle(caption);
    switch (icon) {
    case AskIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case AskIcon::Information: box.setIcon(QMessageBox::Information); break;
    case AskIcon::Question: box.setIcon(QMessageBox::Question); break;
    case AskIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case AskIcon::Stop: box.setIcon(QMessageBox::Critical); break;
    }
    switch (buttons) {
    case AskButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case AskButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case AskButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case AskButtons::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        break;
    }
    // Qt's own button texts are English; the Russian interface names them itself.
    if (RusInterface != 0) {
        const std::pair<QMessageBox::StandardButton, const char*> russian[] = {
            {QMessageBox::Yes, "Да"}, {QMessageBox::No, "Нет"}, {QMessageBox::Cancel, "Отмена"},
            {QMessageBox::Retry, "Повтор"}};
        for (const auto& [which, text] : russian)
            if (QAbstractButton* b = box.button(which))
                b->setText(QString::fromUtf8(text));
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return AskAnswer::Yes;
    case QMessageBox::No: return AskAnswer::No;
    case QMessageBox::Ok: return AskAnswer::Ok;
    case QMessageBox::Retry: return AskAnswer::Retry;
    // Any other result counts as No for a Yes/No question and as Cancel for the rest.
    default: return buttons == AskButtons::YesNo ? AskAnswer::No : AskAnswer::Cancel;
    }
}

int RunModal(QDialog& dialog)
{
    // The handler takes the place of exec; this code does not show the dialog itself.
    if (modalHandler)
        return modalHandler(dialog);
    return dialog.exec();
}

void Beep()
{
    // Silent while an answerer is installed, so scripted runs make no sound.
    if (!answerer)
        QApplication::beep();
}
