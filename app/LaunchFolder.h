#pragma once
// Where a run keeps its files. Started from a terminal, the program works in the working
// directory; the desktop entry passes PlayerFolderOption, and the program then works in its own
// folder under the XDG data home (created on the first start).

#include <QString>

inline constexpr const char* PlayerFolderOption = "--player-folder";

// "$XDG_DATA_HOME/tablora", or "$HOME/.local/share/tablora" when XDG_DATA_HOME is unset or not
// an absolute path; empty when neither can be found.
QString PlayerFolder();

// With PlayerFolderOption among the arguments: creates the player folder and makes it the
// working directory. Returns false when it was asked for but could not be entered (the working
// directory then stays as it was, and a line on standard error says why).
bool EnterLaunchFolder(int argc, char** argv);

// Measuring aid for the start-up benchmark: with TABLORA_QUIT_AT_LOGIN set in the environment,
// the login dialog is shown and, as soon as it is on screen, "shown <width> <height>" is written
// to standard output and the dialog is given up, so the program ends.
void QuitWhenLoginShownIfAsked();
