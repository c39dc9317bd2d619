#pragma once
// The entry point's loop: intro, login, one application run, and again after New Player.

#include <QString>
#include <functional>

inline constexpr const char* IntroProgramName = "Intro.exe";
inline constexpr int IntroWaitMs = 10000;

// The steps of one pass; the program uses the real ones, tests script them.
struct LoginLoopSteps {
    std::function<bool()> startIntro; // true when the intro program was started
    std::function<int()> login;       // QDialog::Accepted once a player has logged in
    std::function<void()> runApp;     // one application run, until the main window is gone
};

// Runs passes while ExitRequested is false: the intro when ShowIntro is on (then the fixed wait,
// through the program's clock), the login, the run. A login that is not accepted ends the loop.
// Returns the process's exit code, always 0.
int RunLoginLoop(const LoginLoopSteps& steps);

// Starts "Intro.exe" from the working directory, without arguments and without waiting for it.
// Only a regular, executable file is started; false when there is none or it would not start.
bool StartIntro(const QString& directory = QString());

// The steps of the real program: StartIntro, RunClubLogin and a TTabloraApp run.
LoginLoopSteps ProgramSteps();
