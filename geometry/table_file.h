#pragma once
// A file of result-table layouts: the user-table file (.tbl: the standard table and the
// nine user tables with their titles) or the quick-table file (.tbq: the quick table).
// Its header line passes the check every reader makes (core/file_header.h): a newer
// version reads on, an older one asks whether to save the older data, another family or
// kind asks whether to continue. Reading is all or nothing: a refused header, a damaged
// line, or a column that names a variable the results do not hold leaves the layouts in
// TableLayouts exactly as they were; a damaged line is said with the file's name and the
// line's number.
//
// The file: the header line "VEMO_TBL_FILE_01 <description>" (TBQ_FILE for the quick
// table), one line per table in the layout code of EncodeGeoTable with the clearance as
// a sixth field ("3:Camber|#1\Ride\0,-1,-1,1,0,-1"), then "Notes:" and the note lines.

#include <optional>
#include <string>
#include <vector>

#include "geometry/table_layouts.h"

// What a table file holds, before it is put in place.
struct tTableFileContents {
  std::string Description;
  // Tables in the order read: number (0, 1 to 9, 99), title and columns.
  struct tTable {
    int Number = 0;
    std::string Title;
    TableLayout Columns;
  };
  std::vector<tTable> Tables;
  std::vector<std::string> Notes;
};

// Parses the lines that follow the header of a table file of that kind (true .tbl, false
// .tbq), the first of them line 2 of the file. On failure `problem` says what is wrong and
// where ("line 3: ..."), and nothing is returned; the description is the header's.
std::optional<tTableFileContents> ParseTableLines(const std::vector<std::string>& lines, bool userTables,
                                                  std::string& problem);
// The lines a table file of these contents holds.
std::vector<std::string> TableFileLines(const tTableFileContents& contents, bool userTables);

// Whether a result-table column may name this variable: none (-1), an element of the
// result vector, or one of the special values the table computes itself.
bool KnownTableVariable(int item);

class tGeoTable {
public:
  // kind: true the user-table file (.tbl), false the quick-table file (.tbq).
  void Init(bool userTables);
  // An unnamed, empty set ("Untitled.tbl" or "Untitled.tbq").
  void DefaultGeoTable();
  // Reads the file (its extension appended when the name has none) into TableLayouts.
  bool ReadGeoTable(const std::string& fileName);
  // Saves TableLayouts' tables of this kind; an empty name keeps the file's own. asNew
  // asks before overwriting an existing file. A failed save leaves the old file.
  bool SaveGeoTable(const std::string& newName, bool asNew);
  // The question that offers the set for saving, asked when the program is left and when
  // the set is closed (mainwindow/results/open_file_kinds.h).
  std::string SaveQuestion() const;
  const std::string& GetFileName() const { return fileName_; }
  // A new set, neither read from a file nor saved yet: its name is no file of the user's.
  bool IsUntitled() const { return untitled_; }
  void SetModified(bool modified) { modified_ = modified; }
  bool Modified() const { return modified_; }
  void Done();

private:
  std::string Extension() const { return userTables_ ? ".tbl" : ".tbq"; }
  bool userTables_ = true;
  std::string fileName_;
  std::string description_;
  std::vector<std::string> notes_;
  bool modified_ = false;
  bool untitled_ = false;
};
