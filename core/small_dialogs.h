#pragma once
// The small shared dialogs as model code sees them: plain functions without any
// window type. The forms library installs the real dialogs at start-up
// (InstallSmallDialogs); until then, and in headless runs, every dialog answers as
// if the user had cancelled, so the caller's data stays as it was.

#include <functional>
#include <string>
#include <vector>

#include "core/graph_data_record.h"
#include "core/text_headings.h"

// One real value. True when accepted; value then holds the answer (on false it is untouched).
bool InputRealDialog(const std::string& caption, const std::string& prompt, double& value);
// What the box of a one-real dialog takes beyond being a number: a value above `Minimum`
// (at it too unless `AboveMinimum`), a refused one named by `What` ("The steering box ratio").
struct tRealDialogLimit {
  double Minimum = 0.0;
  bool AboveMinimum = true;
  std::string What;
};
// The same for a quantity with a lower limit: the box refuses what lies beyond it, as the
// user leaves it, and nothing refused is ever the answer.
bool InputRealDialog(const std::string& caption, const std::string& prompt, double& value,
                     const tRealDialogLimit& limit);
// One name or line of text. True when accepted; name then holds the answer.
bool InputNameDialog(const std::string& caption, const std::string& prompt, std::string& name);
// Whether the changes of a dialog are accepted; closeBoxAnswer is the answer the
// question suggests. Closed by its close box, the question answers as Cancel: false.
// Headless: false (nothing is implemented).
bool AcceptOrCancelDialog(bool closeBoxAnswer);
// A folder. True when picked; picked then holds it.
bool PickDirectoryDialog(const std::string& startDirectory, std::string& picked);
// Shows text lines for printing, copying or saving; a table's lines carry what each page
// repeats of them.
void PrintTextDialog(const std::vector<std::string>& lines, const tTextHeadings& headings = {});
// Edits the settings of a graph (doGraph: whether the graph is produced now). True
// when accepted; record then holds the new settings.
bool GraphDataDialog(const std::string& graphName, bool doGraph, TGraphDataRecord& record);
// Picks a colour number to draw on the background colour number: the number picked,
// 0 when it is the background's colour, -1 when cancelled, colorNumber when the
// dialog was closed by its close box (headless: -1).
int PaletteDialog(int colorNumber, int backColorNumber, bool showExtraColors);

// The installed dialogs. An empty member answers as cancelled.
struct tSmallDialogHooks {
  std::function<bool(const std::string&, const std::string&, double&)> InputReal;
  // The dialog of a limited quantity; empty: InputReal, its answer taken only within the limit.
  std::function<bool(const std::string&, const std::string&, double&, const tRealDialogLimit&)> InputRealWithin;
  std::function<bool(const std::string&, const std::string&, std::string&)> InputName;
  std::function<bool(bool)> AcceptOrCancel;
  std::function<bool(const std::string&, std::string&)> PickDirectory;
  std::function<void(const std::vector<std::string>&)> PrintText;
  // Lines with headings to repeat on each page; empty: PrintText, the lines alone.
  std::function<void(const std::vector<std::string>&, const tTextHeadings&)> PrintHeadedText;
  std::function<bool(const std::string&, bool, TGraphDataRecord&)> GraphData;
  std::function<int(int, int, bool)> Palette;
};

// Installs the dialogs and returns the ones they replace.
tSmallDialogHooks InstallSmallDialogHooks(tSmallDialogHooks hooks);
