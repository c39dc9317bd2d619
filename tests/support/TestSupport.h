#pragma once
// What every test gets: a fresh temporary working directory, default settings, a fake clock,
// recorded sounds and scripted answers to message boxes. All of it is reset before each test.

#include "core/Ask.h"
#include "core/Clock.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace testing_support {

// The sounds played since the test began ("select.wav", "win1.wav" ...).
QStringList& Sounds();
// The clock every test starts with; advance it to move time.
FakeClock& Clock();
// Every Ask since the test began.
std::vector<AskRecord>& Asked();
// Answers given to the next Ask calls, in order; when they run out, Ask answers No (Yes/No
// questions), Cancel, or Ok for a plain message.
std::deque<AskAnswer>& Answers();
// The program's shipped data folder in the build tree.
QString BuildDataDir();
// The fresh working directory of the running test.
QString WorkDir();

} // namespace testing_support
