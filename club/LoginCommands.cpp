/*
 * Runs the password, statistics and member-deletion commands as chains of modal questions, each
 * ending early on a cancel or refusal. The administrator check compares the logged-in member's
 * name bytes with AdministratorName. After the questions the current player is looked up again
 * before any change and a club save is requested.
 */
#include "club/LoginCommands.h"

#include "club/Club.h"
#include "club/LoginDialogs.h"
#include "core/Ask.h"
#include "core/Settings.h"
#include "core/Texts.h"

#include <QDialog>

namespace {

QString errorCaption() { return Tr("Error", "Ошибка"); }

void refuse(const QString& text, QWidget* parent)
{
    Ask(text, errorCaption(), AskButtons::Ok, AskIcon::Stop, parent);
}

// Asks for the logged-in player's password; true when it was given correctly. A wrong password
// has been refused with its message.
bool confirmCurrentPassword(QWidget* parent)
{
    const std::optional<QByteArray> typed = AskPassword(parent);
    // A cancelled prompt ends quietly; only a wrong password gets a message.
    if (!typed)
        return false;
    const PlayerRecord* me = CurrentPlayer();
    // With nobody logged in the password counts as wrong.
    if (!me || !PasswordMatches(*me, *typed)) {
        RefuseIncorrectPassword(parent);
        return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> AdministratorName()
{
    const QString designated = ReadSettingText("AdministratorName", QString(), 255);
    // A non-empty setting wins even when no member has that name; when it cannot be encoded,
    // nothing is returned.
    if (!designated.isEmpty())
        return EncodePlayerName(designated);
    if (ClubCount() > 0)
        return PlayerNameBytes(ClubRecord(0));
    return std::nullopt;
}

bool DeletePlayerAllowed()
{
    const PlayerRecord* me = CurrentPlayer();
    if (!me)
        return false;
    const std::optional<QByteArray> admin = AdministratorName();
    // Exact byte equality, so names that differ only in case do not match.
    return admin && PlayerNameBytes(*me) == *admin;
}

void ChangePasswordCommand(QWidget* parent)
{
    if (!CurrentPlayer())
        return;
    const QString caption = Tr("Changing a password", "Смена пароля");
    Ask(Tr("Enter current password", "Введите текущий пароль"), caption, AskButtons::Ok,
        AskIcon::None, parent);
    if (!confirmCurrentPassword(parent))
        return;
    Ask(Tr("Enter new password", "Введите новый пароль"), caption, AskButtons::Ok, AskIcon::None,
        parent);
    const std::optional<QByteArray> fresh = AskNewPasswordTwice(parent);
    if (!fresh)
        return;
    // Looked up again after the modal dialogs; if nobody is logged in by then, nothing changes.
    if (PlayerRecord* me = CurrentPlayer()) {
        SetPassword(*me, *fresh);
        SaveClubSoon();
    }
}

void ClearStatisticCommand(QWidget* parent)
{
    if (!CurrentPlayer())
        return;
    if (Ask(Tr("You really want to delete information on Your results?",
               "Вы действительно хотите удалить информацию о Ваших результатах?"),
            Tr("Clear statistic", "Очистить статистику"), AskButtons::YesNo, AskIcon::Question,
            parent)
        != AskAnswer::Yes)
        return;
    if (!confirmCurrentPassword(parent))
        return;
    if (PlayerRecord* me = CurrentPlayer()) {
        ClearStatistics(*me);
        SaveClubSoon();
    }
}

void DeletePlayerCommand(QWidget* parent)
{
    if (!DeletePlayerAllowed())
        return;
    if (Ask(Tr("You really want to delete someone from the club?",
               "Вы действительно хотите удалить кого-то из клуба?"),
            QString(), AskButtons::YesNo, AskIcon::Question, parent)
        != AskAnswer::Yes)
        return;
    if (!confirmCurrentPassword(parent))
        return;
    TInputDlg input(parent, Tr("Delete player from club", "Удалить игрока из клуба"),
                    Tr("Enter player name", "Введите имя игрока"), 50);
    if (RunModal(input) != QDialog::Accepted)
        return;
    // A name that code page 1251 cannot spell belongs to no member.
    const std::optional<QByteArray> typed = ToCp1251(input.text());
    const PlayerRecord* me = CurrentPlayer();
    // Both the player and the right are checked again after the dialogs.
    if (!me || !DeletePlayerAllowed())
        return;
    // Typing one's own name is refused before any search.
    if (typed && *typed == PlayerNameBytes(*me)) {
        refuse(Tr("You can't delete yourself!", "Вы не можете удалить себя!"), parent);
        return;
    }
    const int myIndex = CurrentPlayerIndex();
    // An unencodable name skips the loop and gets the no-player message; the logged-in member's
    // own row is never deleted, and only the first matching member is.
    for (int i = 0; typed && i < ClubCount(); ++i) {
        if (i != myIndex && PlayerNameBytes(ClubRecord(i)) == *typed) {
            DeletePlayer(i);
            SaveClubSoon();
            Beep();
            return;
        }
    }
    refuse(Tr("No player with such name.", "Нет игрока с таким именем."), parent);
}
