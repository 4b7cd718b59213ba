#pragma once
// The analysis window's exports: an attached file (or the map's channels) through the
// export dialog as delimited text, MATLAB, zero file or a table; as the program's data
// file and compared with one; its notes; and the list box written as text. A refused or
// failed export says so once and changes nothing; the caller shows the memo or the list.

#include <cstdint>
#include <string>
#include <vector>

// Exports file `fileNumber` (1 to the files attached; -1 the map's channels) in `kind`
// (0 table into `listBox`, 1 blank-, 2 comma-, 6 tab-separated, 3 MATLAB, 4 DaDisp, 5 zero file)
// through the export dialog, and says whether a file was saved (not for a table). True
// when the dialog wrote.
bool SaveOutputFile(const std::string& fileName, std::int32_t fileNumber, std::int32_t kind,
                    std::vector<std::string>* listBox = nullptr);
// True when file `fileNumber` is attached; otherwise says "DERuvir You must OPEN a file
// before saving an output file " and the number, once, before any dialog is shown.
bool ExportableFile(std::int32_t fileNumber);
// "&DaDisp file": file `fileNumber` through the export dialog as the DaDisp kind, which
// writes no file; what the export says (the dialog's notice, that no file was saved) and
// "Save DaDisp file " with the name are lines of one box.
void SaveDaDispFile(std::int32_t fileNumber, const std::string& fileName);
// The file (or the map's channels for -1) written as a data file, its report in memo.
bool SaveVemofile(std::int32_t fileNumber, const std::string& fileName, std::vector<std::string>& memo);
// The differences between file `fileNumber` and a data file, listed in memo.
bool CompareVemofile(std::int32_t fileNumber, const std::string& fileName, std::vector<std::string>& memo);
// The notes lines of file n; false (said) without files or notes.
bool ShowFileNotes(std::int32_t fileNumber, std::vector<std::string>& lines);
// The lines written to the file, each ending in CR LF; false (said once) when it failed.
bool WriteListBoxText(const std::vector<std::string>& lines, const std::string& fileName, std::int32_t& count);
