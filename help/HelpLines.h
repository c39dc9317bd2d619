#pragma once
// The rules viewer's line reader, kept free of Qt so that it can be checked byte for byte.

#include <string>
#include <string_view>
#include <vector>

// Longest line kept, in bytes; the rest of a longer line is read and dropped.
inline constexpr int HelpLineMax = 99;

// Cuts file bytes into the viewer's lines. The bytes are read as a text file is: a carriage
// return before a newline is dropped. Any byte of code 31 or less ends a line; a newline or a
// zero byte ends the text of its line there, any other control byte (a tab) stays at the end
// of its line. Reaching the end of the input also ends a line, and the last byte kept in that
// line is cleared, so input ending with a newline gives one more, empty, line and empty input
// gives one empty line.
std::vector<std::string> SplitHelpLines(std::string_view bytes);

// Reads a rule file and cuts it into lines; a file that cannot be opened gives no line at all.
std::vector<std::string> ReadHelpLines(const std::string& path);
