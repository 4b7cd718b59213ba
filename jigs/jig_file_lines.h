#pragma once
// What the A-arm and the upright jig files share: the point line (three reals of width
// 10 with 3 decimals, then a label that the reader does not check), the options
// fields, and the frame of both readers: the file opened, its header checked, the
// description taken from column 18, the points read, the notes after "|NOTES", and
// the file closed. A damaged file (a missing line, no number where one belongs) fails
// as a whole.

#include <functional>
#include <string>
#include <vector>

#include "core/checked_text_reader.h"
#include "core/save_file_steps.h"
#include "geometry/geo_point.h"

std::string JigPointLine(const tGeoPoint& p, const std::string& label);
// "    1" or "    0" for Metric and LeftSide, four blanks and the side, nine "   -9".
std::string JigOptionFields(bool metric, bool leftSide, int side);

// The three coordinates at the start of the next line.
bool ReadJigPoint(tCheckedTextReader& reader, const std::string& step, tGeoPoint& point);

// What a jig file's header gave the reader.
struct tJigFileHeader {
  std::string Description;  // from column 18, at most 80 characters
  bool OldFormat = false;   // an older version the user chose to save
  std::int32_t Version = 0; // 0 for a file outside the family read on the user's word
};

// Reads a jig file within the reader's bound: header (kind, lowest current version),
// then `body` for the lines between the header and the notes, then the notes when the
// next line begins "|NOTES" (otherwise `notes` stays). The step names are "Reset",
// "Description", "Notes", "Note" and "Close". True when the header was accepted and
// every step succeeded.
bool ReadJigFile(const std::string& name, const tReadBound& bound, const std::string& kind,
                 std::int32_t lowestCurrentVersion, tJigFileHeader& header, std::vector<std::string>& notes,
                 const std::function<void(tCheckedTextReader&, const tJigFileHeader&)>& body);

// One kind of jig file: its header kind and version, its extension (with the period)
// and the word its messages use for it ("AArm", "Upright").
struct tJigFileKind {
  const char* Kind;
  std::int32_t Version;
  const char* Extension;
  const char* What;
};

// Writes a jig file after the name checks (invalid name, UNTITLED question, save
// preparation): header, `body` for the lines before the notes, "|NOTES" and the notes;
// then "Saved file" is shown. The step names are "Rewrite", "Description", "Notes",
// "Note" and "Close". False, with the old file as it was, when a check refuses or a
// step fails.
bool WriteJigFile(const std::string& name, const tJigFileKind& kind, const std::string& description,
                  const std::vector<std::string>& notes, const std::function<void(tCheckedTextFile&)>& body);
