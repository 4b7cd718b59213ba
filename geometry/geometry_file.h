#pragma once
// The geometry file (.gem): one suspension or vehicle geometry as a line-oriented
// text file, header kind "GEM_FILE", current version 06.

#include <string>
#include <vector>

struct TSuspensionGeometryRecord;

inline constexpr const char* kGeometryFileKind = "GEM_FILE";
inline constexpr int kGeometryFileVersion = 6;

// Fills a freshly built record from the file. True when the record was read and may
// be used; false when the file is missing, its header is refused, a line is missing or
// does not read, a section keyword is wrong, or the user declined a file whose check
// value is wrong. Every failure is reported in a message. What a file needs mended is
// said in one message naming the lines and values: a point number given twice (the first
// line is kept) or one that no suspension uses (left out), a point the suspension type
// needs without a line, a value too large for its field of the file. The file is read
// and the record is marked changed (GeometryChanged), so that the user mends and saves it.
bool ReadNewGeometryFile(TSuspensionGeometryRecord& record, bool debug, const std::string& fileName);

// Writes the record. rename: the save may replace an existing file (the user is asked
// and the old file is kept as its backup); tempCopy: write a copy under the given name
// without renaming the record; closeName: when the user refuses to overwrite, save as
// "<name>Close.gem" instead, which is asked about and backed up as any other save
// (refused again, nothing is written); userCoordinates: write every point but the origin shifted
// by the origin. True when the file was written.
bool SaveNewGeometryFile(TSuspensionGeometryRecord& record, const std::string& fileName, bool rename, bool tempCopy,
                         bool closeName, bool userCoordinates);

// The lines SaveNewGeometryFile writes for the record, without writing them: what its
// file would hold. Two records whose texts are equal save to the same bytes.
std::vector<std::string> GeometryFileText(const TSuspensionGeometryRecord& record, bool userCoordinates = false);
// Every value the file holds for the record (points, value, fixture and sketch lines,
// wheel offsets and spacers, the springs' rates, second values and compound portions)
// becomes what the file gives back for it, so that a save and a reopen give the record
// back exactly. A value the file cannot hold stays as it is (and Save refuses it).
void SettleFileValues(TSuspensionGeometryRecord& record);
// The first value of the record that its field of the file cannot hold (not finite, or
// too wide), named ("point 5 Z", "Value3 field 2", "SIF2 field 4"); empty when every
// value can be written. Save refuses such a record and says which value it is.
std::string UnwritableGeometryValue(const TSuspensionGeometryRecord& record, bool userCoordinates = false);
// Every such value, named the same way, in the order of the file's lines.
std::vector<std::string> UnwritableGeometryValues(const TSuspensionGeometryRecord& record,
                                                  bool userCoordinates = false);
