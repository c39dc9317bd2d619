#pragma once
// Interface language and the code page 1251 bytes in which names and Russian texts are stored.

#include <QByteArray>
#include <QString>
#include <optional>

// Picks the text of the interface language (RusInterface tested against zero).
QString Tr(const char* english, const char* russian);
QString Tr(const QString& english, const QString& russian);

// Decodes code page 1251 bytes (stops at nothing: every byte maps to a character).
QString FromCp1251(const QByteArray& bytes);
// Decodes a zero-terminated field: only bytes up to the first zero, never beyond `width`.
QString FromCp1251Field(const char* field, int width);

// Encodes text as code page 1251. Empty when a character has no code page 1251 byte, or when the
// result would need more than maxBytes bytes (a negative maxBytes means no limit).
std::optional<QByteArray> ToCp1251(const QString& text, int maxBytes = -1);

// Why a text cannot be stored in a field of maxBytes bytes, in the interface language; empty when
// it can.
QString Cp1251Problem(const QString& text, int maxBytes);

// Cuts text to at most maxBytes code page 1251 bytes (one byte per character); characters that
// have no code page 1251 byte stay in the result, and ToCp1251 then refuses it.
QString CutToCp1251Bytes(const QString& text, int maxBytes);

