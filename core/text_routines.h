#pragma once
// Plain text routines used everywhere: blanks, capitals, truth values, file-name stems,
// shortened paths for captions, and the reading of numbers and mixed fractions.
// Paths may separate folders with '/' or with '\' (names stored by older files).

#include <cstdint>
#include <string>
#include <string_view>

std::string BooleanToText(bool value);       // "True" / "False"
std::string BooleanToTRUEfalse(bool value);  // "TRUE" / "false"

// Letters a to z become capitals; every other character stays.
std::string UpperCaseText(std::string_view text);

// Blanks are the space character only (tabs stay).
std::string TrimLeadingBlanks(std::string_view text);
std::string TrimTrailingBlanks(std::string_view text);
std::string TrimBlanks(std::string_view text);
// The text up to its first line break ('\r' or '\n'): what a one-line field of a file
// can hold without breaking the file's lines.
std::string FirstLine(std::string_view text);

// The text in double quotes, as messages name a file or a value.
std::string Quoted(std::string_view text);
// A text a user typed, as a message quotes it: one longer than `most` characters is cut
// there (never inside a character) and ends in "...".
std::string QuotedTyping(std::string_view text, std::size_t most = 40);
// A field of a comma-separated line: the text quoted, each double quote in it doubled.
std::string CommaField(std::string_view text);

// Appends blanks up to `width` characters; never shortens.
std::string PadToWidth(std::string_view text, int width);

// True for a folder separator of a path: '/' or '\'.
bool IsPathSeparator(char c);

// The file name without its folders; with dropExtension also without its extension as
// core/file_path.h takes it (".profile" stays, ".car.gem" gives ".car").
std::string ExtractFileStem(std::string_view path, bool dropExtension);

// A path shortened to about `maximum` characters for a caption: its first folder, then
// "...", then as many of its last components as fit ("C:\...\front.gem").
std::string ShortenPathName(std::string_view path, int maximum);

// Reads a whole text as a decimal number (blanks around it allowed, '.' as the decimal
// separator whatever the locale). False, with the value untouched, when it does not convert.
bool TextToReal(std::string_view text, double& value);
bool TextToInteger(std::string_view text, std::int32_t& value);

// Reads "2.5", "2 3/8" or "3/8". A fraction with a denominator below 0.5 gives the whole
// part and false. A negative whole part carries its sign to the fraction ("-3 1/2" is -3.5).
// A text whose value is not finite ("1e308/0.5") does not read.
bool ParseMixedFraction(std::string_view text, double& value);
