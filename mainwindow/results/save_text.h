#pragma once
// The save-text tool's work on the memo screen's lines: blank-separated columns made
// comma- or tab-separated, the separators counted, and the lines written to a text
// file. The form (forms/save_text_file_form.h) edits a copy of the lines; the lines it
// was handed are never changed.

#include <string>
#include <vector>

// In every run of blanks after the leading ones the first blank becomes the separator
// and the rest of the run stays; a run that follows a comma or tab already is left as
// it is, so that a second pass changes nothing.
std::string InsertSeparators(const std::string& line, char separator);
// Every occurrence of the character over all lines.
int CountCharacter(const std::vector<std::string>& lines, char character);
// The counts as the form's labels show them.
std::string CommaCountText(const std::vector<std::string>& lines);
std::string TabCountText(const std::vector<std::string>& lines);
// Writes one text line per line (an existing file is replaced); a file that cannot be
// made is said with its name and nothing is written. True when every line was written.
bool SaveTextFile(const std::string& fileName, const std::vector<std::string>& lines);
