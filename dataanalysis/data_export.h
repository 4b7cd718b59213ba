#pragma once
// The data export dialog's model: one export of one data array. Opening sets up the name
// grid (every channel selected under its own name, multiplier 1, additive 0), the time
// range (all points) and the export file name; the user edits names, factors, the range
// and the notes; the save step writes the kind's file and the notes beside it. The
// export file name and a channel-name file's path are kept apart: opening a name file
// never changes the file the export writes. The array is read only, never released.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "dataanalysis/export_writers.h"
#include "dataanalysis/replacement_name.h"

inline constexpr int MaxSaveChannels = 100;

// The save button's caption and the heading of the grid's output-name column by kind.
std::string SaveButtonCaption(std::int32_t kind);
std::string OutputNameHeading(std::int32_t kind);

class tDataExport {
public:
  // What the creator sets (FileName, SaveKind, HasListBox, ExportData) and reads back
  // (FileSaved, FileName, TableLines for kind 0).
  std::string FileName;
  std::int32_t SaveKind = kExportComma;
  bool HasListBox = false;
  bool FileSaved = false;
  tZepRealDataArray ExportData;
  std::vector<std::string> TableLines;  // the caller's list box of kind 0

  // The dialog opens on ExportData.
  void Open();
  // The dialog closes: FileName becomes the export file name as it stands.
  void Close();

  // ---- what the dialog shows ----
  std::string Caption;
  std::string OutputFileName;
  bool OutputFileNameValid = true;
  std::string StartTimeText, FinishTimeText, MaximumTimeText;
  std::string NameFileDescription;
  std::vector<std::string> FileMemo;
  std::vector<std::string> NotesMemo;
  std::int32_t NumberChannels = 0;
  // Row i (0-based) is channel i + 1: variable name, output name, multiplier, additive.
  std::vector<std::array<std::string, 4>> Cells;
  bool NameGridReady = false;
  bool OutputPending = false;
  double StartTime = 0.0, FinishTime = 0.0, TimeInterval = 0.0;
  std::int32_t LastPoint = -1;
  // The progress of a save step: rows written out of all of them.
  tExportProgress Progress;

  // ---- the user's edits ----
  // Column 1 (the variable name) is refused with a message, and so is a multiplier or
  // additive (columns 3, 4) that is not a number: the cell keeps its text; false then.
  bool EditCell(int row, int column, const std::string& text);
  // A time that does not read keeps the time it had; false then.
  bool TypeStartTime(const std::string& text);
  bool TypeFinishTime(const std::string& text);
  // The export file name as typed; false when the name is not valid.
  bool TypeFileName(const std::string& text);
  // Reads a channel-name file into the grid; false when it could not be read.
  bool OpenNameFile(const std::string& path);
  bool SaveNameFile(const std::string& path);

  // The save step: the overwrite check, the range, the kind's writer and the notes.
  // False when nothing was written (refused or cancelled): the output stays pending.
  bool WriteOutput();
  // The channels as the grid stands.
  std::vector<tExportChannel> Channels() const;
  tExportRange Range() const { return ExportRange(TimeInterval, LastPoint, StartTime, FinishTime); }

private:
  tReplacementName replacementNames_;
  void FillRow(int row);
};
