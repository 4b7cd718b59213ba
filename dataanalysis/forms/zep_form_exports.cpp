// The analysis window's Export menu: each kind for the single file and for each of the
// files, the data file written and compared, the notes and the list box as text.

#include <QListWidget>

#include "dataanalysis/analysis_state.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/zep_exports.h"
#include "platform/messages.h"

namespace {

// Joins the export items to a file number and an output routine. Most items come in families that
// differ only in the file number; their handler asks for a name through AskFileName, stops when it
// is empty, and passes the name on to SaveOutputFile or a routine of its own. Results that are
// text go to the memo or to ZEPListBox, and ExportText later writes whatever the list box then
// holds.
std::string N(int n) { return std::to_string(n); }

// The texts and the default extension for AskFileName, together with the kind that saveAs passes
// to SaveOutputFile.
struct tSaveDialog {
  const char* title;
  const char* filter;
  const char* extension;
  std::int32_t kind;
};

// The kinds of the export dialog. Pi Sim files are not written: their items stay hidden.
const tSaveDialog kBlank{"Save a Blank-separated ASCII file", "*.BSV blank separated ASCII files (*.BSV *.bsv)",
                         "bsv", 1};
const tSaveDialog kTab{"Save a Tab-separated ASCII file", "*.TXT tab separated ASCII files (*.TXT *.txt)", "txt", 6};
const tSaveDialog kComma{"Save a Comma-separated ASCII file", "*.CSV comma separated ASCII files (*.CSV *.csv)",
                         "csv", 2};
const tSaveDialog kMatlab{"Save a Matlab file", "*.MAT Matlab files (*.MAT *.mat)", "mat", 3};
const tSaveDialog kDaDisp{"Save a DaDisp file", "*.DAT DaDisp files (*.DAT *.dat)", "dat", 4};
// Serves both writing and comparing. Its kind is not passed on, as these commands call
// SaveVemofile and CompareVemofile.
const tSaveDialog kVemo{"Save a Vemo VMD file", "*.VMD Vemo data files (*.VMD *.vmd)", "vmd", -1};

}  // namespace

void TMultiZep::ConnectExportCommands() {
  // Handlers copy this lambda, since they run after ConnectExportCommands has returned.
  const auto saveAs = [this](const tSaveDialog& d, int n) {
    const std::string name = AskFileName(d.title, d.filter, d.extension, true);
    if (!name.empty()) SaveOutputFile(name, n, d.kind);
  };
  // "<prefix>One" acts on file 1, "<prefix>File1" to "<prefix>File5" on their file.
  const auto family = [this](const std::string& one, const std::string& each, std::function<void(int)> act) {
    // The action is copied into each handler because the parameter is gone when family returns.
    JoinCommand(one, [act] { act(1); });
    for (int n = 1; n <= MaxAnalysisFiles; ++n) JoinCommand(each + N(n), [act, n] { act(n); });
  };
  family("ExportASCIIblankOne", "ExportASCIIblankFile", [saveAs](int n) { saveAs(kBlank, n); });
  JoinCommand("ExportASCIItabOne", [saveAs] { saveAs(kTab, 1); });
  // Written out and not made by family, because the numbered items show a message first and the
  // single item does not.
  for (int n = 1; n <= MaxAnalysisFiles; ++n)
    JoinCommand("ExportASCIItabFile" + N(n), [saveAs, n] {
      platform::ShowMessage("tab " + N(n));
      saveAs(kTab, n);
    });
  family("ExportASCIIcommaOne", "ExportASCIIcommaFile", [saveAs](int n) { saveAs(kComma, n); });
  family("ExportMATLABone", "ExportMATLABfile", [saveAs](int n) { saveAs(kMatlab, n); });
  // The DaDisp kind writes nothing; the user hears so once, with the name chosen.
  family("ExportDadispOne", "ExportDadispFile", [this](int n) {
    // Tested before the dialog opens, so no name is asked for a file that cannot be exported.
    if (!ExportableFile(n)) return;
    const std::string name = AskFileName(kDaDisp.title, kDaDisp.filter, kDaDisp.extension, true);
    if (!name.empty()) SaveDaDispFile(n, name);
  });
  // The name is fixed, so this family opens no dialog.
  family("ExportZeroOne", "ExportZeroFile", [](int n) { SaveOutputFile("Dummy.zer", n, 5); });
  family("ExportVemoone", "ExportVemofile", [this](int n) {
    const std::string name = AskFileName(kVemo.title, kVemo.filter, kVemo.extension, true);
    if (name.empty()) return;
    PrepareForm(2);
    std::vector<std::string> memo;
    SaveVemofile(n, name, memo);
    ShowMemoLines(memo);
  });
  family("ExportCompareOne", "ExportCompareFile", [this](int n) {
    // The last argument is false, so the dialog accepts only a file that already exists.
    const std::string name = AskFileName(kVemo.title, kVemo.filter, kVemo.extension, false);
    if (name.empty()) return;
    std::vector<std::string> memo;
    // The memo keeps its former text unless the comparison returns true.
    if (CompareVemofile(n, name, memo)) ShowMemoLines(memo);
  });
  family("ExportShowNotesOne", "ExportShowNotesFile", [this](int n) {
    if (AnalysisState.Files.FileCount > 0) PrepareForm(3);
    std::vector<std::string> lines;
    // On failure the list box keeps its lines, though the form may already have been switched to
    // state 3.
    if (!ShowFileNotes(n, lines)) return;
    ZEPListBox->clear();
    for (const std::string& line : lines) ZEPListBox->addItem(QString::fromStdString(line));
  });
  family("ExportTableOne", "ExportTableFile", [this](int n) {
    ZEPListBox->clear();
    std::vector<std::string> lines;
    // The vector receives the table's lines, which then fill the list box. The box was cleared
    // beforehand, so it ends up empty if no lines come back.
    SaveOutputFile("", n, 0, &lines);
    for (const std::string& line : lines) ZEPListBox->addItem(QString::fromStdString(line));
    PrepareForm(3);
  });
  JoinCommand("ExportText", [this] {
    if (ZEPListBox->count() == 0) {
      platform::ShowMessage("You can not save a Text file when the ListBox is empty.");
      return;
    }
    const std::string name = AskFileName("Save a Text file", "*.TXT Text files (*.TXT *.txt)", "txt", true);
    if (name.empty()) return;
    std::vector<std::string> lines;
    // The lines are taken from the list box itself, so the text file holds what was last listed
    // there, be it notes or a table.
    for (int i = 0; i < ZEPListBox->count(); ++i) lines.push_back(ZEPListBox->item(i)->text().toStdString());
    std::int32_t count = 0;
    // The message with the line count appears only when the write reports success.
    if (WriteListBoxText(lines, name, count))
      platform::ShowMessage(platform::Lines({"Save Text file " + name, "Saved " + N(count) + " lines."}));
  });
  JoinCommand("ExportMultiFileTable", [] { platform::ShowMessage("DERuvir  Export: multi-file Table"); });
}
