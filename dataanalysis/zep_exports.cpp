// Exports of the analysis window.

#include "dataanalysis/zep_exports.h"

#include "core/save_file_steps.h"
#include "core/trace.h"
#include "dataanalysis/analysis_state.h"
#include "mainwindow/maps/data_export_hook.h"
#include "platform/messages.h"

namespace {

std::string N(long long n) { return std::to_string(n); }

}  // namespace

bool SaveOutputFile(const std::string& fileName, std::int32_t fileNumber, std::int32_t kind,
                    std::vector<std::string>* listBox) {
  Trace("DERuvir  TMultiZep.SaveOutputFile");
  tAnalysisState& st = AnalysisState;
  tDataExportRequest request;
  request.FileName = fileName;
  request.SaveKind = kind;
  // The map's channels are no attached file, so -1 has its own check and never reaches
  // ExportableFile.
  if (fileNumber == -1) {
    if (!st.Window.MapAttached) {
      platform::ShowMessage("DERuvir  SaveOutputFile must have map file before saving.");
      return false;
    }
    request.Data = st.Window.ZepMap.MapData;
  } else {
    // Must come before the next line, which dereferences the file's pointer.
    if (!ExportableFile(fileNumber)) return false;
    request.Data = *st.Files.File(fileNumber);
    // The list box counts only for a table and only when the caller gave one; for other kinds the
    // pointer is passed along with HasListBox false.
    request.HasListBox = kind == 0 && listBox;
    request.ListBox = listBox;
  }
  // The request works both ways: FileSaved and FileName are read back from it after the dialog.
  ShowDataExportDialog(request);
  if (kind != 0) {
    if (request.FileSaved)
      platform::ShowMessage("DERuvir:  " + request.FileName + " was successfully saved");
    else
      platform::ShowMessage("DERuvir:  No file \"" + request.FileName + "\" was saved.");
  }
  return request.FileSaved;
}

bool ExportableFile(std::int32_t fileNumber) {
  if (AnalysisState.Files.File(fileNumber)) return true;
  platform::ShowMessage("DERuvir You must OPEN a file before saving an output file " + N(fileNumber));
  return false;
}

void SaveDaDispFile(std::int32_t fileNumber, const std::string& fileName) {
  // SaveOutputFile makes the same check, but testing here first keeps the "Save DaDisp file" line
  // from following a refusal, and the refusal is said once.
  if (!ExportableFile(fileNumber)) return;
  platform::InOneBox([&] {
    SaveOutputFile(fileName, fileNumber, 4);
    platform::ShowMessage("Save DaDisp file " + fileName);
  });
}

// True means that there was data to hand to the writer; the outcome of the writing itself is not
// part of the result.
bool SaveVemofile(std::int32_t fileNumber, const std::string& fileName, std::vector<std::string>& memo) {
  tAnalysisState& st = AnalysisState;
  if (fileNumber == -1) {
    if (!st.Window.MapAttached) {
      platform::ShowMessage("DERuvir  SaveVemofile must have map file before saving.");
      return false;
    }
    st.Window.ZepMap.MapData.SaveVemofile(fileName, memo);
    return true;
  }
  const tZepRealDataArray* file = st.Files.File(fileNumber);
  if (!file) {
    platform::ShowMessage("DERuvir  SaveVemofile invalid FileNumber=" + N(fileNumber));
    return false;
  }
  file->SaveVemofile(fileName, memo);
  return true;
}

bool CompareVemofile(std::int32_t fileNumber, const std::string& fileName, std::vector<std::string>& memo) {
  // A number outside the attached files has no array to compare.
  const tZepRealDataArray* file = AnalysisState.Files.File(fileNumber);
  if (!file) {
    platform::ShowMessage("DERuvir  CompareVemofile invalid FileNumber=" + N(fileNumber));
    return false;
  }
  file->CompareFile(fileName, memo);
  return true;
}

bool ShowFileNotes(std::int32_t fileNumber, std::vector<std::string>& lines) {
  tAnalysisFiles& files = AnalysisState.Files;
  if (files.FileCount <= 0) {
    platform::ShowMessage("DERuvir You must OPEN a file before showing Notes");
    return false;
  }
  // The file number is checked first, so that FileNotes is indexed only with the number of an
  // attached file.
  if (!files.File(fileNumber) || files.FileNotes[fileNumber].empty()) {
    platform::ShowMessage("DERuvir  There are no notes");
    return false;
  }
  lines = files.FileNotes[fileNumber];
  return true;
}

// The count follows the lines as they are handed over, but Close decides whether they count: three
// lines and a failed Close give false and 0. An empty list still creates the file and gives true
// with 0.
bool WriteListBoxText(const std::vector<std::string>& lines, const std::string& fileName, std::int32_t& count) {
  count = 0;
  tCheckedTextFile file(fileName);
  if (!file.Created()) return false;
  for (const std::string& line : lines) {
    file.Line(line, "WriteListBoxText");
    ++count;
  }
  // The results of the single lines are not looked at, so this is the one place where a failure
  // after creation is noticed.
  if (!file.Close()) {
    count = 0;
    return false;
  }
  return true;
}
