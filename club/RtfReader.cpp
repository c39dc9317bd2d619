#include "club/RtfReader.h"

#include "core/SafeFile.h"
#include "core/Texts.h"

#include <QFontDatabase>
#include <QStringDecoder>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <iconv.h>
#include <map>
#include <set>

QString RtfParagraph::text() const
{
    QString s;
    for (const RtfRun& r : runs)
        s += r.text;
    return s;
}

QString RtfDocument::text() const
{
    QStringList lines;
    for (const RtfParagraph& p : paragraphs)
        lines.append(p.text());
    return lines.join('\n');
}

namespace {

constexpr int DefaultCodePage = 1251;

// Single-byte and multi-byte code pages through iconv; what iconv cannot decode falls back to
// code page 1251, the code page of this program's own files.
QString decodeBytes(const QByteArray& bytes, int codePage)
{
    if (bytes.isEmpty())
        return QString();
    if (codePage == 1251)
        return FromCp1251(bytes);
    const QByteArray name = codePage == 65001 ? QByteArray("UTF-8") : "CP" + QByteArray::number(codePage);
    iconv_t cd = iconv_open("UTF-8", name.constData());
    if (cd == iconv_t(-1))
        return FromCp1251(bytes);
    QByteArray out(bytes.size() * 4 + 8, '\0');
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    char* o = out.data();
    size_t outLeft = size_t(out.size());
    const size_t rc = iconv(cd, &in, &inLeft, &o, &outLeft);
    iconv_close(cd);
    if (rc == size_t(-1))
        return FromCp1251(bytes);
    out.resize(out.size() - int(outLeft));
    return QString::fromUtf8(out);
}

// The Windows character set numbers of \fcharsetN and the code pages they stand for.
int codePageOfCharset(int charset, int ansiCodePage)
{
    switch (charset) {
    case 0: return ansiCodePage;
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 255: return 437;
    default: return ansiCodePage;
    }
}

// Destinations whose contents are never shown.
const std::set<QByteArray>& skippedDestinations()
{
    static const std::set<QByteArray> names = {
        "annotation", "atnauthor", "atndate", "atnid", "author", "bkmkend", "bkmkstart",
        "buptim", "category", "colorschememapping", "comment", "company", "creatim",
        "datafield", "datastore", "defchp", "defpap", "doccomm", "docvar", "falt", "ffdeftext",
        "fldinst", "filetbl", "footer", "footerf", "footerl", "footerr", "footnote", "formfield",
        "generator", "header", "headerf", "headerl", "headerr", "info", "keywords",
        "latentstyles", "listoverridetable", "listpicture", "listtable", "manager", "mmathPr",
        "nonshppict", "object", "operator", "panose", "pgdsctbl", "pict", "pn", "pntxta",
        "pntxtb", "printim", "private", "revtbl", "revtim", "rsidtbl", "shp", "shpinst",
        "stylesheet", "subject", "template", "themedata", "title", "txe", "userprops",
        "wgrffmtfilter", "xe", "xmlnstbl", "xmlopen",
    };
    return names;
}

const std::map<QByteArray, char16_t>& symbolWords()
{
    static const std::map<QByteArray, char16_t> words = {
        {"tab", u'\t'},         {"emdash", u'\u2014'},    {"endash", u'\u2013'},
        {"bullet", u'\u2022'},  {"lquote", u'\u2018'},    {"rquote", u'\u2019'},
        {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'}, {"emspace", u'\u2003'},
        {"enspace", u'\u2002'}, {"qmspace", u'\u2005'},   {"line", u'\u2028'},
    };
    return words;
}

// The list bullets of the two symbol fonts that word processors use for them.
char16_t symbolCharacter(const QString& font, uchar b)
{
    if (font.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0) {
        switch (b) {
        case 0xB7: return u'\u2022'; // bullet
        case 0x2D: return u'\u2212'; // minus
        case 0xAE: return u'\u2192'; // arrow
        }
    } else if (font.startsWith(QLatin1String("Wingdings"), Qt::CaseInsensitive)) {
        switch (b) {
        case 0xA7: return u'\u25AA'; // small square
        case 0x6E: return u'\u25A0'; // square
        case 0x71: return u'\u2751'; // shadowed square
        case 0x76: return u'\u2756'; // diamond
        case 0xD8: return u'\u27A2'; // arrowhead
        case 0xFC: return u'\u2714'; // check mark
        }
    }
    return char16_t(0xF000 + b);
}

enum class Destination { Text, Skip, FontTable, FontAlternate, ColorTable };

// What \pard resets: everything of a paragraph but its runs.
struct ParagraphFormat {
    RtfAlignment alignment = RtfAlignment::Left;
    int leftIndent = 0, rightIndent = 0, firstIndent = 0, spaceBefore = 0, spaceAfter = 0;
};

struct FontFace {
    QString name;
    QString alternate;
    RtfFontKind kind = RtfFontKind::Any;
};

struct GroupState {
    RtfCharFormat format;
    ParagraphFormat paragraph;
    Destination destination = Destination::Text;
    int font = -1;
    int unicodeSkip = 1;  // \ucN: characters that stand in for each \uN
};

class Parser {
public:
    explicit Parser(const QByteArray& data) : data_(data) {}

    RtfDocument run()
    {
        while (pos_ < data_.size()) {
            const char c = data_[pos_];
            if (c == '{') {
                ++pos_;
                flushBytes();
                // Groups nested deeper than any document needs share the state of the deepest
                // one kept, so that damaged or hostile input cannot take the memory.
                if (stack_.size() < size_t(RtfMaxGroupDepth))
                    stack_.push_back(state_);
                else
                    ++excessDepth_;
                groupStart_ = true;
                continue;
            }
            if (c == '}') {
                ++pos_;
                endGroup();
                continue;
            }
            if (c == '\\') {
                controlWord();
                groupStart_ = false;
                continue;
            }
            ++pos_;
            groupStart_ = false;
            if (c == '\r' || c == '\n')
                continue;
            byte(c);
        }
        flushBytes();
        endFontEntry();
        if (!paragraph_.runs.empty())
            endParagraph();
        return std::move(doc_);
    }

private:
    void endGroup()
    {
        flushBytes();
        if (state_.destination == Destination::FontTable)
            endFontEntry();
        pendingSkip_ = 0;
        if (excessDepth_ > 0) {
            --excessDepth_;
            return;
        }
        if (stack_.empty())
            return; // a stray closing brace
        state_ = stack_.back();
        stack_.pop_back();
    }

    // An ordinary byte of text (or of a table).
    void byte(char c)
    {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        switch (state_.destination) {
        case Destination::Skip: return;
        case Destination::ColorTable:
            if (c == ';') {
                colors_.push_back(colorComplete_ ? QColor(red_, green_, blue_) : QColor());
                red_ = green_ = blue_ = 0;
                colorComplete_ = false;
            }
            return;
        case Destination::FontTable:
            if (c == ';')
                endFontEntry();
            else if (fontEntry_ >= 0 && uchar(c) >= 0x20)
                fontName_.append(c);
            return;
        case Destination::FontAlternate:
            if (uchar(c) >= 0x20 && c != ';')
                fontAlternate_.append(c);
            return;
        case Destination::Text:
            if (uchar(c) >= 0x20 || c == '\t') // control bytes are not text
                pendingBytes_.append(c);
            return;
        }
    }

    void controlWord()
    {
        ++pos_; // the backslash
        if (pos_ >= data_.size())
            return;
        const char c = data_[pos_];
        if (!isLetter(c)) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        const int start = pos_;
        while (pos_ < data_.size() && isLetter(data_[pos_]) && pos_ - start < 32)
            ++pos_;
        const QByteArray word = data_.mid(start, pos_ - start);
        bool hasParam = false;
        int param = 0;
        if (pos_ < data_.size() && (data_[pos_] == '-' || isDigit(data_[pos_]))) {
            const bool negative = data_[pos_] == '-';
            if (negative)
                ++pos_;
            qint64 n = 0;
            int digits = 0;
            while (pos_ < data_.size() && isDigit(data_[pos_])) {
                if (digits++ < 10)
                    n = n * 10 + (data_[pos_] - '0');
                ++pos_;
            }
            hasParam = digits > 0;
            n = qMin<qint64>(n, 0x7fffffff);
            param = int(negative ? -n : n);
        }
        if (pos_ < data_.size() && data_[pos_] == ' ')
            ++pos_;
        apply(word, hasParam, param);
    }

    void controlSymbol(char c)
    {
        switch (c) {
        case '\'': {
            if (pos_ + 2 > data_.size()) {
                pos_ = data_.size(); // an escape cut off by the end of the data is no character
                return;
            }
            bool ok = false;
            const int value = data_.mid(pos_, 2).toInt(&ok, 16);
            pos_ += 2;
            if (ok)
                byte(char(value));
            return;
        }
        case '*':
            if (groupStart_ || state_.destination == Destination::Skip)
                state_.destination = Destination::Skip;
            return;
        case '\\': case '{': case '}':
            byte(c);
            return;
        case '~': flushBytes(); text(QString(QChar(0x00A0))); return;
        case '_': flushBytes(); text(QString(QChar(0x2011))); return;
        case '\r': case '\n': paragraphMark(); return;
        default: return; // \- (optional hyphen), \| and other symbols show nothing
        }
    }

    void apply(const QByteArray& word, bool hasParam, int param)
    {
        // {\*\falt name} in a font table entry: the face to use where the named one is missing.
        if (word == "falt" && !stack_.empty() && stack_.back().destination == Destination::FontTable) {
            state_.destination = Destination::FontAlternate;
            return;
        }
        const bool opensTable = groupStart_ && state_.destination == Destination::Text;
        if (opensTable && word == "fonttbl") {
            state_.destination = Destination::FontTable;
            return;
        }
        if (opensTable && word == "colortbl") {
            state_.destination = Destination::ColorTable;
            return;
        }
        if (skippedDestinations().count(word)) {
            state_.destination = Destination::Skip;
            return;
        }
        if (word == "bin") {
            // Binary data: its bytes are not text, whatever they look like.
            flushBytes();
            pos_ = qMin<qint64>(data_.size(), qint64(pos_) + qMax(0, param));
            return;
        }
        if (state_.destination == Destination::ColorTable) {
            int* component = word == "red" ? &red_ : word == "green" ? &green_
                           : word == "blue" ? &blue_ : nullptr;
            if (component) {
                *component = qBound(0, param, 255);
                colorComplete_ = true;
            }
            return;
        }
        if (state_.destination == Destination::FontTable) {
            if (word == "f") fontEntry_ = param;
            else if (word == "fswiss") fontKind_ = RtfFontKind::Sans;
            else if (word == "froman") fontKind_ = RtfFontKind::Serif;
            else if (word == "fmodern") fontKind_ = RtfFontKind::Mono;
            else if (word == "fcharset") fontCharset_ = param;
            else if (word == "cpg") fontCodePage_ = param;
            return;
        }
        if (state_.destination == Destination::Skip)
            return;

        if (word == "u") {
            if (!hasParam)
                return;
            flushBytes();
            // A signed 16-bit number; anything beyond that is no character.
            if (param >= -32768 && param <= 65535) {
                const QChar c(char16_t(param < 0 ? param + 65536 : param));
                // Control characters are no text here either, whichever way they come.
                if (c == u'\t' || c.category() != QChar::Other_Control)
                    text(QString(c));
            }
            pendingSkip_ = state_.unicodeSkip;
            return;
        }
        // Any other control word takes the place of one stand-in character of a \uN.
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        flushBytes();

        RtfCharFormat& f = state_.format;
        const bool on = !hasParam || param != 0;
        if (word == "par" || word == "sect" || word == "page" || word == "row") paragraphMark();
        else if (word == "cell" || word == "nestcell") text(QStringLiteral("\t"));
        else if (word == "pard") state_.paragraph = ParagraphFormat();
        else if (word == "plain") { f = RtfCharFormat(); state_.font = defaultFont_; }
        else if (word == "b") f.bold = on;
        else if (word == "i") f.italic = on;
        else if (word == "ul" || word == "uld" || word == "uldash" || word == "uldb"
                 || word == "ulth" || word == "ulw" || word == "ulwave" || word == "uldashd"
                 || word == "uldashdd" || word == "ulhwave" || word == "ulldash")
            f.underline = on;
        else if (word == "ulnone") f.underline = false;
        else if (word == "fs") f.halfPoints = hasParam && param > 0 ? qMin(param, 3276) : 24;
        else if (word == "cf") f.color = param > 0 && param < int(colors_.size()) ? colors_[param] : QColor();
        else if (word == "f") state_.font = param;
        else if (word == "ql") state_.paragraph.alignment = RtfAlignment::Left;
        else if (word == "qc") state_.paragraph.alignment = RtfAlignment::Center;
        else if (word == "qr") state_.paragraph.alignment = RtfAlignment::Right;
        else if (word == "qj") state_.paragraph.alignment = RtfAlignment::Justify;
        else if (word == "li") state_.paragraph.leftIndent = twips(param);
        else if (word == "ri") state_.paragraph.rightIndent = twips(param);
        else if (word == "fi") state_.paragraph.firstIndent = twips(param);
        else if (word == "sb") state_.paragraph.spaceBefore = qMax(0, twips(param));
        else if (word == "sa") state_.paragraph.spaceAfter = qMax(0, twips(param));
        else if (word == "uc") state_.unicodeSkip = qBound(0, param, 16);
        else if (word == "ansicpg" && hasParam && param > 0) ansiCodePage_ = param;
        else if (word == "deff") { defaultFont_ = param; if (state_.font < 0) state_.font = param; }
        else if (symbolWords().count(word)) text(QString(QChar(symbolWords().at(word))));
    }

    // Lengths beyond a page or two are damage, not layout.
    static int twips(int value) { return qBound(-20000, value, 20000); }

    void endFontEntry()
    {
        if (fontEntry_ >= 0) {
            int cp = fontCodePage_ > 0 ? fontCodePage_ : -1;
            if (cp < 0 && fontCharset_ >= 0)
                cp = fontCharset_ == 2 ? -2 : codePageOfCharset(fontCharset_, -1);
            fontCodePages_[fontEntry_] = cp;
            const int nameCodePage = cp > 0 ? cp : ansiCodePage_ > 0 ? ansiCodePage_ : DefaultCodePage;
            fontFaces_[fontEntry_] =
                FontFace{decodeBytes(fontName_, nameCodePage).trimmed(),
                         decodeBytes(fontAlternate_, nameCodePage).trimmed(), fontKind_};
        }
        fontEntry_ = -1;
        fontCharset_ = -1;
        fontCodePage_ = 0;
        fontKind_ = RtfFontKind::Any;
        fontName_.clear();
        fontAlternate_.clear();
    }

    int currentCodePage() const
    {
        const auto it = fontCodePages_.find(state_.font);
        if (it != fontCodePages_.end() && it->second > 0)
            return it->second;
        return ansiCodePage_ > 0 ? ansiCodePage_ : DefaultCodePage;
    }

    void flushBytes()
    {
        if (pendingBytes_.isEmpty())
            return;
        const QByteArray bytes = pendingBytes_;
        pendingBytes_.clear();
        const auto it = fontCodePages_.find(state_.font);
        if (it != fontCodePages_.end() && it->second == -2) {
            // A symbol font: its glyphs are pictures, not letters. The bullets that word
            // processors put before list items become the real characters; anything else
            // keeps the private-use character those programs map the glyph to.
            const auto face = fontFaces_.find(state_.font);
            const QString name = face != fontFaces_.end() ? face->second.name : QString();
            QString s;
            for (char b : bytes)
                s.append(QChar(symbolCharacter(name, uchar(b))));
            text(s);
            return;
        }
        text(decodeBytes(bytes, currentCodePage()));
    }

    void text(const QString& s)
    {
        if (s.isEmpty() || state_.destination != Destination::Text)
            return;
        RtfCharFormat format = state_.format;
        const auto face = fontFaces_.find(state_.font);
        if (face != fontFaces_.end()) {
            format.family = face->second.name;
            format.alternate = face->second.alternate;
            format.kind = face->second.kind;
        }
        if (!paragraph_.runs.empty() && paragraph_.runs.back().format == format)
            paragraph_.runs.back().text += s;
        else
            paragraph_.runs.push_back(RtfRun{s, format});
    }

    void paragraphMark()
    {
        if (state_.destination != Destination::Text)
            return;
        flushBytes();
        endParagraph();
    }

    void endParagraph()
    {
        const ParagraphFormat& f = state_.paragraph;
        paragraph_.alignment = f.alignment;
        paragraph_.leftIndent = f.leftIndent;
        paragraph_.rightIndent = f.rightIndent;
        paragraph_.firstIndent = f.firstIndent;
        paragraph_.spaceBefore = f.spaceBefore;
        paragraph_.spaceAfter = f.spaceAfter;
        doc_.paragraphs.push_back(std::move(paragraph_));
        paragraph_ = RtfParagraph();
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    const QByteArray& data_;
    int pos_ = 0;
    bool groupStart_ = false;
    GroupState state_;
    std::vector<GroupState> stack_;
    qint64 excessDepth_ = 0; // groups opened beyond RtfMaxGroupDepth and not yet closed
    RtfDocument doc_;
    RtfParagraph paragraph_;
    QByteArray pendingBytes_;
    int pendingSkip_ = 0;
    int ansiCodePage_ = 0;
    int defaultFont_ = -1;
    std::map<int, int> fontCodePages_;
    std::map<int, FontFace> fontFaces_;
    int fontEntry_ = -1;
    RtfFontKind fontKind_ = RtfFontKind::Any;
    QByteArray fontName_;
    QByteArray fontAlternate_;
    int fontCharset_ = -1;
    int fontCodePage_ = 0;
    std::vector<QColor> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorComplete_ = false;
};

RtfDocument parsePlainText(const QByteArray& data)
{
    auto utf8 = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    if (utf8.hasError())
        text = FromCp1251(data);
    text.remove('\r');
    RtfDocument doc;
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (i == lines.size() - 1 && lines[i].isEmpty() && i > 0)
            break; // the final line break ends the last line, it opens no new one
        RtfParagraph p;
        if (!lines[i].isEmpty())
            p.runs.push_back(RtfRun{lines[i], RtfCharFormat()});
        doc.paragraphs.push_back(std::move(p));
    }
    return doc;
}

} // namespace

RtfDocument ParseRtf(const QByteArray& data)
{
    int start = 0;
    while (start < data.size() && QChar::isSpace(uchar(data[start])))
        ++start;
    if (!data.mid(start, 5).startsWith("{\\rtf"))
        return parsePlainText(data);
    return Parser(data).run();
}

void RenderRtf(const RtfDocument& rtf, QTextDocument& target)
{
    target.clear();
    // Only installed faces are named, the file's own first: a missing face named first would have
    // the system search for a like one, again for every size and weight. When neither the face
    // nor its alternate is here, the face is named all the same and a like one stands in.
    QStringList installed;
    auto facesFor = [&installed](const RtfCharFormat& format) {
        if (installed.isEmpty())
            installed = QFontDatabase::families();
        QStringList faces;
        for (const QString& face : {format.family, format.alternate})
            if (!face.isEmpty() && installed.contains(face, Qt::CaseInsensitive))
                faces << face;
        return faces.isEmpty() ? QStringList{format.family} : faces;
    };
    QTextCursor cursor(&target);
    // One edit: the layout is brought up to date once at the end instead of after every run.
    cursor.beginEditBlock();
    bool first = true;
    for (const RtfParagraph& p : rtf.paragraphs) {
        QTextBlockFormat block;
        switch (p.alignment) {
        case RtfAlignment::Left: block.setAlignment(Qt::AlignLeft); break;
        case RtfAlignment::Center: block.setAlignment(Qt::AlignHCenter); break;
        case RtfAlignment::Right: block.setAlignment(Qt::AlignRight); break;
        case RtfAlignment::Justify: block.setAlignment(Qt::AlignJustify); break;
        }
        // Twips to the document's pixels at 96 per inch.
        constexpr qreal TwipsPerPixel = 15.0;
        block.setLeftMargin(qMax(0, p.leftIndent) / TwipsPerPixel);
        block.setRightMargin(qMax(0, p.rightIndent) / TwipsPerPixel);
        block.setTextIndent(p.firstIndent / TwipsPerPixel);
        block.setTopMargin(p.spaceBefore / TwipsPerPixel);
        block.setBottomMargin(p.spaceAfter / TwipsPerPixel);
        if (first)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        first = false;
        for (const RtfRun& run : p.runs) {
            QTextCharFormat f;
            if (!run.format.family.isEmpty()) {
                f.setFontFamilies(facesFor(run.format));
                switch (run.format.kind) {
                case RtfFontKind::Sans: f.setFontStyleHint(QFont::SansSerif); break;
                case RtfFontKind::Serif: f.setFontStyleHint(QFont::Serif); break;
                case RtfFontKind::Mono: f.setFontStyleHint(QFont::TypeWriter); break;
                case RtfFontKind::Any: break;
                }
            }
            f.setFontWeight(run.format.bold ? QFont::Bold : QFont::Normal);
            f.setFontItalic(run.format.italic);
            f.setFontUnderline(run.format.underline);
            // Latin and Cyrillic text needs no shaping to read right, and leaving it out makes
            // the layout quicker; scripts that cannot do without it are still shaped.
            f.setFontStyleStrategy(QFont::PreferNoShaping);
            // The outlines as designed, not fitted to the pixel grid: at reading sizes they look
            // the same, and the layout and drawing are spared that fitting for every glyph.
            f.setFontHintingPreference(QFont::PreferNoHinting);
            f.setFontPointSize(run.format.halfPoints / 2.0);
            if (run.format.color.isValid())
                f.setForeground(run.format.color);
            cursor.insertText(run.text, f);
        }
    }
    cursor.endEditBlock();
}

bool ReadRtfFile(const QString& path, QByteArray& bytes)
{
    // A help text is a few pages: a giant file is shown only as far as it makes sense. Anything
    // but a plain file (a folder, a named pipe that would block the open) is no help text.
    const std::optional<QByteArray> read = ReadRegularFile(path, RtfFileMaxBytes);
    if (!read)
        return false;
    bytes = *read;
    return true;
}

bool LoadRtfFile(const QString& path, QTextDocument& target)
{
    QByteArray bytes;
    if (!ReadRtfFile(path, bytes))
        return false;
    RenderRtf(ParseRtf(bytes), target);
    return true;
}
