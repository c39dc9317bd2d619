#pragma once
// The rules viewer's line reader, kept free of Qt so that it can be checked byte for byte.

#include <cstddef>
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

// How much of a rule file is read: the rules of a game fill a few pages, and a file beyond this
// is shown only this far.
inline constexpr std::size_t HelpFileMaxBytes = 256 * 1024;

// Reads a rule file and cuts it into lines; a file that cannot be opened, or anything that is not
// a plain file, gives no line at all.
std::vector<std::string> ReadHelpLines(const std::string& path);
