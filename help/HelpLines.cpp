#include "help/HelpLines.h"

#include "core/SafeFile.h"

#include <array>
#include <cstring>

namespace {

// Text-mode reading: a CR LF pair is one newline, a lone CR stays a byte of its own.
class TextReader {
public:
    explicit TextReader(std::string_view bytes) : bytes_(bytes) {}

    // The next byte, or -1 at the end.
    int next()
    {
        if (pos_ >= bytes_.size())
            return -1;
        const unsigned char c = static_cast<unsigned char>(bytes_[pos_++]);
        if (c == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') {
            ++pos_;
            return '\n';
        }
        return c;
    }

    bool atEnd() const { return pos_ >= bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

} // namespace

std::vector<std::string> SplitHelpLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    TextReader in(bytes);
    // The end-of-input mark counts as one more byte read, so the loop runs once more after
    // the last newline; that pass stores the mark and clears it again.
    bool endSeen = false;
    while (!endSeen) {
        std::array<char, HelpLineMax + 1> buffer{};
        int stored = 0;
        for (;;) {
            const int c = in.next();
            endSeen = c < 0;
            if (stored < HelpLineMax)
                buffer[stored++] = (c == '\n' || c < 0) ? '\0' : static_cast<char>(c);
            if (endSeen || c <= 31)
                break;
        }
        if (endSeen)
            buffer[stored - 1] = '\0';
        lines.emplace_back(buffer.data(), std::strlen(buffer.data()));
    }
    return lines;
}

std::vector<std::string> ReadHelpLines(const std::string& path)
{
    const std::optional<std::string> bytes = ReadRegularFileBytes(path, HelpFileMaxBytes);
    if (!bytes)
        return {};
    return SplitHelpLines(*bytes);
}
