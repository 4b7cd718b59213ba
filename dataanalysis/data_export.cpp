/*
 * Holds one export from opening to save, between the dialog's texts and the writers that produce
 * the file. Open copies the channels into two parallel stores, the text grid Cells and the name
 * list replacementNames_, which edits keep in step: the grid feeds the export, the list feeds
 * channel-name files. WriteOutput turns the typed times into a point range and the grid into
 * channels, then hands both to the writer of the chosen kind. Open must come before any edit or
 * save, and Close ends the name list that Open began.
 */
#include "dataanalysis/data_export.h"

#include "core/file_names.h"
#include "core/formatting.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "platform/messages.h"

namespace {

// Text that does not read, blank text included, yields the fallback: a blank multiplier counts as
// 1 and a blank additive as 0.
double ParsedOr(const std::string& text, double otherwise) {
  double value = 0.0;
  return TextToReal(TrimBlanks(text), value) ? value : otherwise;
}

// Whether a name would be written, asked without a word or a question: the edit only
// turns red; the save itself says what is wrong with the name.
class tSilence : public platform::MessageHandler {
public:
  void Show(platform::MessageKind, const std::string&) override {}
  platform::Answer Ask(const std::string&, platform::Buttons, platform::Answer safeAnswer) override {
    return safeAnswer;
  }
};

bool QuietlyValid(const std::string& name) {
  tSilence silence;
  // The route refers to the handler, so it is declared after it and ends first; messages go their
  // usual way again once this function returns.
  const platform::ScopedMessageRoute route(silence);
  return ValidateFileName(name);
}

// Parses into a local first, so text that does not read leaves the caller's time untouched. The
// range is not checked here: ExportRange rounds to the nearest point and clamps. With interval
// 0.01 and last point 1000, a start of 2.004 becomes point 200 and a finish of 50 becomes point
// 1000.
bool ReadTime(const std::string& text, double& time) {
  double value = 0.0;
  if (!TextToReal(TrimBlanks(text), value)) return false;
  time = value;
  return true;
}

}  // namespace

std::string SaveButtonCaption(std::int32_t kind) {
  switch (kind) {
    case kExportTable: return "Create a Table";
    case kExportBlank: return "Save &ASCII/blank";
    case kExportComma: return "Save &ASCII/comma";
    case kExportMatlab: return "Save &Matlab file";
    case kExportDaDisp: return "Save &DaDisp file";
    case kExportZero: return "Save &Zero file";
    case kExportTab: return "Save &ASCII/tab";
    default: return "Save &WHAT file";
  }
}

std::string OutputNameHeading(std::int32_t kind) {
  switch (kind) {
    case kExportBlank:
    case kExportComma:
    case kExportTab: return "Output name";
    case kExportMatlab: return "MATLAB name";
    case kExportDaDisp: return "DaDisp name";
    case kExportZero: return "Zero name";
    // The table kind lands here too: its writer heads the columns with the variable names, so an
    // output name there only decides whether the channel is selected.
    default: return "";
  }
}

void tDataExport::Open() {
  OutputFileName = SaveKind == kExportZero ? ZeroFileName(ExportData.GetDataName1()) : FileName;
  Caption = "Save file " + FileName;
  OutputFileNameValid = QuietlyValid(OutputFileName);
  FileSaved = false;
  OutputPending = true;
  LastPoint = ExportData.GetNumberPoints();
  TimeInterval = ExportData.GetTimeInterval();
  StartTime = 0.0;
  // Without a time base the times are point numbers: the range still takes every point.
  FinishTime = TimeInterval > 0.0 ? LastPoint * TimeInterval : LastPoint;
  StartTimeText = FixedPointText(StartTime, 8, 3);
  FinishTimeText = FixedPointText(FinishTime, 8, 3).substr(0, 8);
  MaximumTimeText = "Maximum time is " + FinishTimeText;

  // Elements are numbered from 0 up to and including the vector length, hence the added one;
  // channel i of the grid is element i - 1.
  NumberChannels = ExportData.GetVectorLength() + 1;
  if (NumberChannels > MaxSaveChannels) {
    platform::ShowMessage(platform::Lines({"SaveFile  ERROR  " + std::to_string(NumberChannels) +
                                               " variables exceeds limit of " + std::to_string(MaxSaveChannels) +
                                               " names.",
                                           "Other variables will be ignored."}),
                          platform::MessageKind::Warning);
    // A vector length of 120 gives 121 channels, cut to 100: elements 0 to 99 stay and the rest
    // get no row.
    NumberChannels = MaxSaveChannels;
  }
  replacementNames_.Init(NumberChannels);
  FileMemo = {"This is the FileMemo", "Dataname1 is " + ExportData.GetDataName1(),
              "Dataname2 is " + ExportData.GetDataName2(),
              "Time interval " + FixedPointText(TimeInterval, 8, 3).substr(0, 8)};
  NotesMemo.clear();
  NameFileDescription.clear();
  // Stays false while the rows are built, so that EditCell refuses any edit arriving before grid
  // and name list agree.
  NameGridReady = false;
  Cells.assign(static_cast<std::size_t>(NumberChannels), {});
  for (int i = 1; i <= NumberChannels; ++i) {
    const std::string name = ExportData.GetVariableName(i - 1);
    replacementNames_.SetName(i, name, name, 1.0, 0.0);
    Cells[static_cast<std::size_t>(i - 1)] = {name, name, "1.000", "0.000"};
  }
  NameGridReady = true;
}

void tDataExport::Close() {
  replacementNames_.Done();
  // Hands the creator the name as last typed or as a writer completed it with an extension.
  FileName = OutputFileName;
}

// Row and column count from 1 while Cells counts from 0: row 3, column 3 is Cells[2][2], the
// multiplier of element 2.
bool tDataExport::EditCell(int row, int column, const std::string& text) {
  if (!NameGridReady || row < 1 || row > NumberChannels || column < 1 || column > 4) return false;
  if (column == 1) {
    platform::ShowMessage("Do not change the Variable names");
    return false;
  }
  // A multiplier or additive that is typed and does not read would be written as 1 or 0
  // without a word: the cell keeps the factor it had. A blank cell is the plain factor.
  double factor = 0.0;
  if (column >= 3 && !TrimBlanks(text).empty() && !TextToReal(TrimBlanks(text), factor)) {
    const auto& before = Cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    platform::ShowMessage("\"" + TrimBlanks(text) + "\" is not a number: the " +
                          (column == 3 ? "multiplier" : "additive") + " stays " +
                          (TrimBlanks(before).empty() ? (column == 3 ? "1" : "0") : TrimBlanks(before)) + ".");
    return false;
  }
  auto& cells = Cells[static_cast<std::size_t>(row - 1)];
  cells[static_cast<std::size_t>(column - 1)] = text;
  // The whole row is passed on, not just the edited cell, so that SaveNameFile writes what the
  // grid shows.
  replacementNames_.SetName(row, cells[0], cells[1], ParsedOr(cells[2], 1.0), ParsedOr(cells[3], 0.0));
  return true;
}

bool tDataExport::TypeStartTime(const std::string& text) { return ReadTime(text, StartTime); }
bool tDataExport::TypeFinishTime(const std::string& text) { return ReadTime(text, FinishTime); }

bool tDataExport::TypeFileName(const std::string& text) {
  // The text is kept even when it is not valid; the result only tells the dialog how to show it.
  OutputFileName = text;
  replacementNames_.SetDescription(text);
  OutputFileNameValid = QuietlyValid(text);
  return OutputFileNameValid;
}

// Copies one row from the name list back to the grid. A row the list does not name gets blank
// factors, which Channels reads as 1 and 0.
void tDataExport::FillRow(int row) {
  std::string varName, outName, multiple, additive;
  const bool named = replacementNames_.GetName(row, varName, outName, multiple, additive);
  auto& cells = Cells[static_cast<std::size_t>(row - 1)];
  cells = {varName, outName, named ? multiple : "", named ? additive : ""};
}

bool tDataExport::OpenNameFile(const std::string& path) {
  NameGridReady = false;
  const bool read = replacementNames_.ReadFileName(path);
  NameFileDescription = replacementNames_.GetDescription();
  // Rows are refilled whether or not the read succeeded, so the grid shows what the name list now
  // holds.
  for (int i = 1; i <= NumberChannels; ++i) FillRow(i);
  NameGridReady = true;
  return read;
}

bool tDataExport::SaveNameFile(const std::string& path) { return replacementNames_.SaveFileName(path); }

std::vector<tExportChannel> tDataExport::Channels() const {
  std::vector<tExportChannel> channels;
  // Unselected channels are passed along with their flag rather than dropped: the writers take a
  // channel's position in this vector as its element number, so leaving one out would shift the
  // data of those after it.
  for (const auto& cells : Cells)
    channels.push_back({cells[0], cells[1], ParsedOr(cells[2], 1.0), ParsedOr(cells[3], 0.0),
                        tReplacementName::HasOutputName(cells[1])});
  return channels;
}

bool tDataExport::WriteOutput() {
  const bool writesFile = SaveKind == kExportBlank || SaveKind == kExportComma || SaveKind == kExportMatlab ||
                          SaveKind == kExportZero || SaveKind == kExportTab;
  // Only a kind that writes its file asks to overwrite: the old file is never put aside
  // for nothing.
  if (writesFile && !(CheckNamesAFile(OutputFileName) && PrepareFileForSave(OutputFileName))) return false;
  const tExportRange range = Range();
  const std::vector<tExportChannel> channels = Channels();
  // Cleared before the writer runs because the zero writer adds each channel's mean and deviation
  // to it.
  FileMemo.clear();
  tWriteResult result = tWriteResult::NotWritten;
  switch (SaveKind) {
    case kExportTable:
      if (!HasListBox) {
        platform::ShowMessage("SaveFile: You must pass a ListBox to create a Table.");
        break;
      }
      CreateTableLines(ExportData, channels, range, TableLines, Progress);
      result = tWriteResult::Written;
      break;
    case kExportBlank:
    case kExportComma:
    // The file writers take OutputFileName by reference and may append an extension, which the
    // notes and Close then use.
    case kExportTab: result = SaveTextExportFile(SaveKind, OutputFileName, ExportData, channels, range, Progress); break;
    case kExportMatlab: result = SaveMatlabExportFile(OutputFileName, ExportData, channels, range, Progress); break;
    case kExportZero: result = SaveZeroExportFile(OutputFileName, ExportData, channels, range, FileMemo); break;
    case kExportDaDisp: platform::ShowMessage("SaveFile  proc  SaveDaDispFile  N.Y.I."); break;
    default: break;
  }
  if (writesFile) FileSaved = result == tWriteResult::Written;
  // A cancelled or refused file takes no notes either: the export wrote nothing.
  if (writesFile && result == tWriteResult::NotWritten) return false;
  // Comes after the writer, since the notes name is derived from the completed output name:
  // run.csv gives run.not.
  if (!NotesMemo.empty()) SaveNotesFile(OutputFileName, NotesMemo);
  OutputPending = false;
  return true;
}
