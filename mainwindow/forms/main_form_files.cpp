// The main window's Files commands.

#include <QFileDialog>

#include "core/file_path.h"
#include "core/forms/print_text_form.h"
#include "geometry/geometry_listing.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/edit_panel.h"
#include "mainwindow/editing/edit_rows.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/files/recent_files.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/shell/shut_down.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

// Every place that names the file follows its new name at once, the edit panel's file
// line among them.
void FollowSavedName(TMainForm& window) {
  FollowFileName();
  window.ShowEditPanel();
}

const char* const kCloseMiddleNames[] = {"FilesCloseFirstMenu", "FilesCloseSecondMenu", "FilesCloseThirdMenu",
                                         "FilesCloseFourthMenu"};
// Entry k - 1 answers menu number k and pairs with the same entry of kCloseMiddleNames.
// ConnectFilesCommands indexes the names up to MaxGeoFiles - 1, so both arrays must keep at least
// that many entries.
const char* const kCloseMiddleRefusals[] = {
    "You must open two files before you close file #1", "You must open three files before you close file #2",
    "You must open four files before you close file #3", "You must open five files before you close file #4"};

// Returns a reference to the file numbered nGeoFeature, not a copy. It does no check itself:
// FilesPrintMenuClick tests for a positive number first, and FilesSaveTorvaneMenuClick calls
// VerifyFileToSave.
tGeometryUnit& CurrentFile() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature); }

}  // namespace

// Joins the Files items to their handlers by item name. Numbered items are joined in loops whose
// lambdas copy k, so each item keeps its own 1-based number after the loop has moved on.
void TMainForm::ConnectFilesCommands() {
  ConnectCommand("FilesOpenMenu", &TMainForm::FilesOpenMenuClick);
  ConnectCommand("FilesEditOneMenu", &TMainForm::FilesEditOneMenuClick);
  for (int k = 1; k <= MaxGeoFiles; ++k)
    ConnectCommand("FilesEdit" + std::to_string(k) + "Menu", [this, k] { FilesEditMenuClick(k); });
  ConnectCommand("FilesSaveMenu", &TMainForm::FilesSaveMenuClick);
  ConnectCommand("FilesSaveAsMenu", &TMainForm::FilesSaveAsMenuClick);
  ConnectCommand("FilesUserSaveAsMenu", &TMainForm::FilesUserSaveAsMenuClick);
  ConnectCommand("FilesCloseMenu", &TMainForm::FilesCloseMenuClick);
  ConnectCommand("FilesCloseAllMenu", &TMainForm::FilesCloseAllMenuClick);
  // Closing the last file is the same action as the plain close command, which takes the
  // highest-numbered file, so both items share one handler.
  ConnectCommand("FilesCloseLastMenu", &TMainForm::FilesCloseMenuClick);
  for (int k = 1; k <= MaxGeoFiles - 1; ++k)
    ConnectCommand(kCloseMiddleNames[k - 1], [this, k] { FilesCloseMiddleMenuClick(k); });
  ConnectCommand("FilesPrintMenu", &TMainForm::FilesPrintMenuClick);
  ConnectCommand("FilesGridDisplay", &TMainForm::FilesGridDisplayClick);
  ConnectCommand("FilesSaveCurrentCarMenu", &TMainForm::FilesSaveCurrentCarMenuClick);
  ConnectCommand("FilesSaveTorvaneMenu", &TMainForm::FilesSaveTorvaneMenuClick);
  ConnectCommand("FilesBumpSteerMenu", &TMainForm::FilesBumpSteerMenuClick);
  for (int k = 1; k <= TFilenameHistory::kPlaces; ++k) {
    const std::string name = "FilesUsed" + std::to_string(k) + "menu";
    ConnectCommand(name, [this, k] { FilesUsedMenuClick(k); });
    // The command's action is wrapped so that UpdateGeometryFilenames can hand the recent-file
    // items to the history. Places count from 1 and the array from 0, so FilesUsed1menu stands at
    // index 0.
    geometryUsedItems_[k - 1] = std::make_unique<platform::ActionMenuItem>(Command(name.c_str()));
  }
  ConnectCommand("FilesExitMenu", &TMainForm::FilesExitMenuClick);
}

void TMainForm::UpdateGeometryFilenames(bool toNormalScreen) {
  // These are borrowed pointers: geometryUsedItems_ keeps ownership, and the array lives only for
  // the ShowInMenu call.
  std::array<platform::MenuItem*, TFilenameHistory::kPlaces> items{};
  for (std::size_t k = 0; k < items.size(); ++k) items[k] = geometryUsedItems_[k].get();
  MainWindowState.RecentFiles.Geometry.ShowInMenu(items);
  CheckGeometryListMarks();
  PrepareMenus();
  tMainWindowHooks::UpdateGeometryFilenames(toNormalScreen);
  // The picture carries the files' names: a file saved under a new name is drawn with it.
  PaintBox1->update();
}

// Sets the title, filter, suffix and modes anew for each use of the dialog, then runs it modally.
// An empty result means that the user cancelled or chose nothing, and callers must then leave
// their state alone.
std::string TMainForm::RunOpenDialog(const tFileDialogSetup& setup) {
  QFileDialog& dialog = OpenDialog1();
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setWindowTitle(QString::fromStdString(setup.title));
  dialog.setNameFilter(QString::fromStdString(setup.filter));
  dialog.setDefaultSuffix(QString::fromStdString(setup.defaultExtension));
  // With setFolder false the dialog's directory is not touched, whatever setup.folder holds.
  if (setup.setFolder) dialog.setDirectory(QString::fromStdString(setup.folder));
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  return dialog.selectedFiles().front().toStdString();
}

// Works as RunOpenDialog does, but accepts a name that does not exist yet and can propose one. A
// name typed without an extension gets the default suffix: "car" with "gem" comes back as
// "car.gem".
std::string TMainForm::RunSaveDialog(const tFileDialogSetup& setup) {
  QFileDialog& dialog = SaveDialog1();
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setWindowTitle(QString::fromStdString(setup.title));
  dialog.setNameFilter(QString::fromStdString(setup.filter));
  dialog.setDefaultSuffix(QString::fromStdString(setup.defaultExtension));
  if (setup.setFolder) dialog.setDirectory(QString::fromStdString(setup.folder));
  if (!setup.proposedName.empty()) dialog.selectFile(QString::fromStdString(setup.proposedName));
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  return dialog.selectedFiles().front().toStdString();
}

void TMainForm::FilesOpenMenuClick() {
  const std::string name = RunOpenDialog({"Open a 3-D Geometry file", "*.GEM Geometry file (*.GEM *.gem)",
                                          MainWindowSettings.OpenSaveDir, "gem", "", true});
  if (name.empty()) return;
  // LoadGeometryFile is given no name, so the choice travels through CurrentFileName and has to be
  // stored before the call. A cancelled dialog returns earlier and keeps the former name.
  MainWindowState.CurrentFileName = name;
  LoadGeometryFile(false, *this);
}

void TMainForm::FilesEditOneMenuClick() { FilesEditMenuClick(1); }

// File numbers run from 1 to nGeoFiles, so asking for file 3 with two open gives the message and
// changes nothing.
void TMainForm::FilesEditMenuClick(int k) {
  if (MainWindowState.nGeoFiles < k) {
    platform::ShowMessage("File " + std::to_string(k) + " is not Open");
    return;
  }
  // The chosen file is made the feature file first, because the two calls after it receive only
  // the window and no number. The first part is shown only if EditFeatureFile reports success.
  SetFeatureFile(k, *this);
  if (EditFeatureFile(*this)) ShowFirstPartOfFile(*this);
}

void TMainForm::FilesSaveMenuClick() {
  // A design started from a template has no name of its own yet.
  if (CurrentFileNeedsAName()) return FilesSaveAsMenuClick();
  SaveCurrentFile();
}

// The file is verified before the dialog opens, so the user is not asked for a name when there is
// nothing to save. An empty name skips the save.
void TMainForm::FilesSaveAsMenuClick() {
  if (!VerifyFileToSave()) return;
  const std::string name = RunSaveDialog({"Save a 3-D Geometry file", "*.GEM Geometry files (*.GEM *.gem)",
                                          MainWindowSettings.OpenSaveDir, "gem", "", true});
  if (!name.empty()) SaveCurrentFileAs(name, false, *this);
  FollowSavedName(*this);
}

// Follows the same steps as FilesSaveAsMenuClick; the differences are the dialog's texts and the
// true passed to SaveCurrentFileAs.
void TMainForm::FilesUserSaveAsMenuClick() {
  if (!VerifyFileToSave()) return;
  const std::string name = RunSaveDialog({"Save a 3-D Geometry/User file", "*.GEM Geometry/User files (*.GEM *.gem)",
                                          MainWindowSettings.OpenSaveDir, "gem", "", true});
  if (!name.empty()) SaveCurrentFileAs(name, true, *this);
  FollowSavedName(*this);
}


void TMainForm::FilesCloseMenuClick() {
  if (MainWindowState.nGeoFiles < 1) {
    platform::ShowMessage("You must open a file before you close");
    return;
  }
  StopAnimation();
  // A false answer abandons the command before anything is closed, so the offer must come before
  // CloseFileNumber.
  if (!OfferToSaveBeforeClose(MainWindowState.nGeoFiles)) return;
  CloseFileNumber(MainWindowState.nGeoFiles, *this);
  ListLoadedFiles(*this);
}

void TMainForm::FilesCloseAllMenuClick() {
  if (MainWindowState.nGeoFiles < 1) {
    platform::ShowMessage("You must open a file before you close");
    return;
  }
  StopAnimation();
  // Goes from the highest number down, so closing a file does not renumber those still to come. If
  // the offer for file 2 of three returns false, file 3 is already closed while 1 and 2 stay open.
  for (int k = MainWindowState.nGeoFiles; k >= 1; --k) {
    if (!OfferToSaveBeforeClose(k)) break;
    CloseFileNumber(k, *this);
  }
  // Runs after a broken-off loop too, as some files may have been closed by then.
  ListLoadedFiles(*this);
}

// Closes file k while at least one file stands after it, hence the test against k + 1. With two
// files open, k = 1 passes (2 < 2 is false), while k = 2 is refused with the message asking for
// three files.
void TMainForm::FilesCloseMiddleMenuClick(int k) {
  if (MainWindowState.nGeoFiles < k + 1) {
    platform::ShowMessage(kCloseMiddleRefusals[k - 1]);
    return;
  }
  StopAnimation();
  if (!OfferToSaveBeforeClose(k)) return;
  CloseMiddleFile(k, *this);
}

void TMainForm::FilesPrintMenuClick() {
  if (MainWindowState.nGeoFeature <= 0) {
    platform::ShowMessage("You must open a Geometry file before printing");
    return;
  }
  PrintFileListing(CurrentFile());
}

// Gathers the listing in one vector, which PrintFile and ShowPoints receive in turn, so their
// order matters. ShowNotes then takes the whole text.
void TMainForm::PrintFileListing(const tGeometryUnit& file) {
  PrepareForm(9);
  std::vector<std::string> memo;
  PrintFile(file, memo);
  ShowPoints(file, memo);
  ShowNotes(memo);
  TPrintText form(this);
  // The print form is handed the window's NotesMemo, not the local vector, so the notes have to be
  // shown before the form runs.
  form.PassMemo = NotesMemo;
  platform::ShowModal(form);
}

void TMainForm::FilesGridDisplayClick() {
  platform::ShowMessage("Files: Grid Display calls GridGeometryFile which is not avaibalbe in this version.");
}

// Passes false for setFolder, so the dialog's directory is left as it stands instead of being set
// to OpenSaveDir as in the geometry saves.
void TMainForm::FilesSaveCurrentCarMenuClick() {
  if (!VerifyFileToSave()) return;
  const std::string name = RunSaveDialog(
      {"Save a 3-D Geometry/Current Car file", "*.GEM Geometry/Current Car files (*.GEM *.gem)", "", "gem", "", false});
  if (!name.empty()) SaveCurrentCar(name, *this);
}

void TMainForm::FilesSaveTorvaneMenuClick() {
  if (!VerifyFileToSave()) return;
  // Proposes the current file's own name with the other extension and without its folder: a file
  // "car.gem" gives "car.kng".
  const std::string proposed = FileNamePart(WithExtension(CurrentFile().GetFileName(), ".kng"));
  const std::string name =
      RunSaveDialog({"Save a Torvane file", "*.KNG Torvane files (*.KNG *.kng)", "", "kng", proposed, false});
  if (!name.empty()) CurrentFile().SaveSteeringProgramFile(name);
}

void TMainForm::FilesBumpSteerMenuClick() {
  platform::ShowMessage("Running the separate bump-steer program with the current file is not supported.");
}

void TMainForm::FilesExitMenuClick() {
  // The window closes only when ShutDownProgram returns true; otherwise the program goes on
  // running.
  if (ShutDownProgram(true, *this)) close();
}

void TMainForm::QuitQuitClick() { FilesExitMenuClick(); }

// k is the 1-based place in the recent-files history. An empty place does nothing; otherwise the
// name takes the same route as one chosen in FilesOpenMenuClick.
void TMainForm::FilesUsedMenuClick(int k) {
  const std::string name = MainWindowState.RecentFiles.Geometry.GetFilename(k);
  if (name.empty()) return;
  MainWindowState.CurrentFileName = name;
  LoadGeometryFile(false, *this);
}
