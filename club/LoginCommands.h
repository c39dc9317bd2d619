#pragma once
// The player commands of the "Special" menu: change password, clear statistic, delete a player.
// Each asks for the logged-in player's password first and changes the club in memory only; the
// club file is written at the end of the run.

#include <QByteArray>
#include <optional>

class QWidget;

// The administrator's name as code page 1251 bytes: the setting "AdministratorName" (section
// "Main"); when that is absent or empty, the name of the club's first member. Nothing when
// nobody can be the administrator (an empty club, or a setting that no name can equal).
std::optional<QByteArray> AdministratorName();

// Whether the logged-in player may delete other players (the enabler of "Delete player").
bool DeletePlayerAllowed();

void ChangePasswordCommand(QWidget* parent);
void ClearStatisticCommand(QWidget* parent);
// Checks the right itself again before anyone is deleted.
void DeletePlayerCommand(QWidget* parent);
