#pragma once
// A small reader of rich text (RTF): enough for the login help and for files saved by common word
// processors. It keeps paragraphs with their alignment, indents and spacing, and runs of text with
// font face, bold, italic, underline, size and colour; characters come from \'hh bytes (decoded by the font's or the
// document's code page, code page 1251 when none is named) and \uN. Unknown control words are
// ignored and unknown or ignorable destinations are skipped with everything in them.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <vector>

class QTextDocument;

// The kind of face a font table entry asks for, so that a missing face is replaced by a like one.
enum class RtfFontKind { Any, Sans, Serif, Mono };

struct RtfCharFormat {
    QString family;       // from the font table; empty: the target's own font
    QString alternate;    // the table's \falt: the face to use where the family is missing
    RtfFontKind kind = RtfFontKind::Any;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;  // font size in half points (\fsN)
    QColor color;         // invalid: the automatic colour

    bool operator==(const RtfCharFormat& other) const = default;
};

struct RtfRun {
    QString text;
    RtfCharFormat format;
};

enum class RtfAlignment { Left, Center, Right, Justify };

struct RtfParagraph {
    std::vector<RtfRun> runs;   // neighbouring runs never share a format
    RtfAlignment alignment = RtfAlignment::Left;
    // Indents and spacing in twips (1/1440 inch): \liN, \riN, \fiN (first line, may be
    // negative for a hanging indent), \sbN and \saN.
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;

    QString text() const;
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;

    // Every paragraph's text, joined with '\n'.
    QString text() const;
};

// Reads rich text. Data that does not start as rich text ("{\rtf") is taken as plain text, one
// paragraph per line (UTF-8 when it is valid UTF-8, else code page 1251). Damaged input never
// fails: an unfinished group ends where the data ends.
RtfDocument ParseRtf(const QByteArray& data);

// Replaces the document's contents with the formatted text.
void RenderRtf(const RtfDocument& rtf, QTextDocument& target);

// Groups deeper than this are read as part of the deepest group kept.
inline constexpr int RtfMaxGroupDepth = 256;
// How much of a rich-text file is read; the rest is ignored.
inline constexpr qint64 RtfFileMaxBytes = 1024 * 1024;

// The bytes of a rich-text file: only a plain file is read, and at most RtfFileMaxBytes of it.
// False when there is no such file or it cannot be read.
bool ReadRtfFile(const QString& path, QByteArray& bytes);

// Reads the file and renders it into target. When the file cannot be read the target is left as
// it was and the result is false.
bool LoadRtfFile(const QString& path, QTextDocument& target);
