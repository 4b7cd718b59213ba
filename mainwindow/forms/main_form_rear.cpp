// The main window's Rear and Vehicle menus, the vehicle-dynamics items of the Compute
// menu and the rear paint box. The rear files' work is in mainwindow/files/rear_files.h
// and mainwindow/compute/rear_compute.h. Items whose command does nothing yet (the
// vehicle files, the rear forces and mass editors) keep no command and stay disabled,
// saying why in their hint.

#include <QAction>
#include <QMenu>
#include <memory>
#include <string>
#include <string_view>

#include "core/forms/paint_box.h"
#include "core/forms/print_text_form.h"
#include "core/small_dialogs.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/rear_compute.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/forces_editor_hook.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "mainwindow/files/forms/file_preview_forms.h"
#include "mainwindow/files/rear_files.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

// These numbers are compared with CurrentForm or handed to PrepareForm, so they must stay in step
// with the main window's screen numbering.
constexpr int kComputeScreen = 4;
constexpr int kEditScreen = 7;
constexpr int kListingScreen = 9;

// The menu item of a handler: "GeoRearNewCoilOverMenuClick" is item "GeoRearNewCoilOverMenu".
std::string ItemOf(std::string handler) {
  // The name is cut only when something is left in front of the ending. The example above has 27
  // characters and is resized to 22; a name without the ending comes back unchanged, and so does
  // the bare word "Click".
  constexpr std::string_view kClick = "Click";
  if (handler.size() > kClick.size() && handler.ends_with(kClick)) handler.resize(handler.size() - kClick.size());
  return handler;
}

// Items that only say their command is not available, with the text each shows.
struct tNotice {
  // Both pointers refer to string literals, so a command may keep a copy of them for as long as
  // the program runs.
  const char* item;
  const char* text;
};
constexpr tNotice kNotices[] = {
    {"GeoRearFancyPrintSetupMenu", "The setup options of the fancy print are not available yet."},
    {"GeoRearSaveCurrentCarMenu", "Can not Save Current Rear Geometry files yet"},
    {"VehicleEditMenu", "Can not edit vehicle files yet"},
    {"VehicleSaveMenu", "Can not save vehicle files yet"},
    {"VehicleSaveAsMenu", "Can not Save AS vehicle files yet"},
    {"VehicleCloseMenu", "Can not close vehicle files yet"},
    {"VehicleCloseAllMenu", "Can not close vehicle files yet"},
    {"VehicleCloseLastMenu", "Can not close vehicle files yet"},
    {"VehicleSetDefaultMenu", "VehDyn: Set default vehicle directory"},
    {"VehiclePreviewMenu", "VehDyn: Preview Vehicle files"},
    {"VehiclePrintMenu", "Can not Print vehicle files yet"},
    {"VehiclePrintGraphicMenu", "Can not Print vehicle files yet"},
    {"VehicleLoadSarovelMenu", "Vehicle: Load Sarovel file"},
};

// Items that wait for a part of the program not built yet, with the reason.
constexpr tNotice kUnbuilt[] = {
    {"GeoRearEditForcesMenu", "Needs the forces editor, not built yet."},
};

// A test with a side effect: when no rear file is open it also tells the user. The close commands
// call it first and simply return on false, so they need no message of their own.
bool RearFileOpen() {
  if (MainWindowState.nRearFiles >= 1) return true;
  platform::ShowMessage("You must open a Rear file before you close");
  return false;
}

}  // namespace

// Connects the menu items by name. The forces editor's command has to be connected before the
// kUnbuilt loop, which asks HasCommand and writes its reason only on an item still without one.
void TMainForm::ConnectRearCommands() {
  // The entry is held by reference, so the template list must outlive the form's commands.
  for (const tRearTemplate& entry : RearTemplates())
    ConnectCommand(ItemOf(entry.Handler), [this, &entry] { OpenRearTemplate(entry, *this); });
  ConnectCommand("GeoRearVehDynOpenMenu", &TMainForm::GeoRearVehDynOpenMenuClick);
  ConnectCommand("GeoRearSaveMenu", &TMainForm::GeoRearSaveMenuClick);
  ConnectCommand("GeoRearSaveAsMenu", &TMainForm::GeoRearSaveAsMenuClick);
  ConnectCommand("GeoRearCloseMenu", &TMainForm::GeoRearCloseMenuClick);
  ConnectCommand("GeoRearCloseAllMenu", &TMainForm::GeoRearCloseAllMenuClick);
  ConnectCommand("GeoRearCloseLastMenu", &TMainForm::GeoRearCloseLastMenuClick);
  ConnectCommand("GeoRearSetDefaultDirectoryMenu", &TMainForm::GeoRearSetDefaultDirectoryMenuClick);
  ConnectCommand("GeoRearPrintMenu", &TMainForm::GeoRearPrintMenuClick);
  ConnectCommand("GeoRearFancyPrintStaticMenu", [this] { GeoRearFancyPrintClick({false, false}); });
  ConnectCommand("GeoRearFancyPrintDynamicMenu", [this] { GeoRearFancyPrintClick({false, true}); });
  ConnectCommand("GeoRearFancyPrintBlankMenu", [this] { GeoRearFancyPrintClick({true, false}); });
  // The places count from 1 and the names end in a small "menu", as in GeoRearUsed1menu;
  // UpdateGeoRearFilenames builds the same names and must change together with this line.
  for (int k = 1; k <= TFilenameHistory::kPlaces; ++k)
    ConnectCommand("GeoRearUsed" + std::to_string(k) + "menu", [this, k] { GeoRearUsedMenuClick(k); });
  for (const tNotice& notice : kNotices)
    ConnectCommand(notice.item, [text = notice.text] { platform::ShowMessage(text); });
  ConnectCommand("GeoRearPreviewFilesMenu", &TMainForm::GeoRearPreviewFilesMenuClick);
  ConnectCommand("GeoRearPrintGraphicMenu", &TMainForm::PrintRearGraphic);
  // Tested once, while the form is being connected, so an editor installed after this point would
  // not give the item its command.
  if (ForcesEditorInstalled()) ConnectCommand("GeoRearEditForcesMenu", [this] { GeoRearEditForces(*this); });
  for (const tNotice& unbuilt : kUnbuilt)
    if (QAction* action = Command(unbuilt.item); action && !HasCommand(unbuilt.item)) {
      action->setToolTip(unbuilt.text);
      action->setStatusTip(unbuilt.text);
    }
  // Qt menus do not show their actions' tooltips by default, so without this the reason would
  // appear in the status tip alone.
  if (QMenu* menu = Menu("GeoRearEditMenu")) menu->setToolTipsVisible(true);
  ConnectCommand("VehicleOpenMenu", &TMainForm::VehicleOpenMenuClick);
  for (const char* item : {"ComputeVehDynStateMenu", "ComputeVehDynRearMenu"})
    ConnectCommand(item, [] { VehicleDynamicsFrontRear(); });
  // The box paints through this callback, so a request to update or repaint PaintBox2 ends up in
  // PaintBox2Paint.
  if (auto* box = qobject_cast<TPaintBox*>(ControlWidget("PaintBox2")))
    box->OnPaint = [this](platform::Canvas& canvas) { PaintBox2Paint(canvas); };
}

void TMainForm::UpdateGeoRearFilenames() {
  // Place k sits at index k - 1, so place 1 fills index 0. Every place is hidden before ShowInMenu
  // gets the array, so a place left over from an earlier, longer list does not stay on show by
  // itself.
  std::array<platform::MenuItem*, TFilenameHistory::kPlaces> items{};
  for (int k = 1; k <= TFilenameHistory::kPlaces; ++k) {
    items[static_cast<std::size_t>(k - 1)] = &menuItems_.Item("GeoRearUsed" + std::to_string(k) + "menu");
    items[static_cast<std::size_t>(k - 1)]->SetVisible(false);
  }
  MainWindowState.RecentFiles.GeoRear.ShowInMenu(items);
  // The rear picture carries the rear files' names.
  if (QWidget* box = ControlWidget("PaintBox2")) box->update();
}

void TMainForm::PaintRearFiles() {
  // repaint() draws at once, while update() would wait for the event loop; the visibility test
  // spares the work when the box is hidden.
  if (QWidget* box = ControlWidget("PaintBox2"); box && box->isVisible()) box->repaint();
}

void TMainForm::PaintBox2Paint(platform::Canvas& canvas) {
  // Paint events can come at times when the rear picture must not be drawn, so this test stands
  // before any other work, the trace entry included.
  if (!RearPaintReady()) return;
  auto& st = MainWindowState;
  if (st.TraceOn) st.TraceList.push_back("PaintBox2paint  GEOdisplayRearSuspension");
  // The jig panels draw here while a jig is edited; otherwise the rear files do, on the
  // compute screen and beside the edited front.
  const bool jig = JigDrawingShown();
  if (!jig && (st.CurrentForm == kComputeScreen || st.CurrentForm == kEditScreen)) DrawRearPicture(canvas);
  if (jig) DrawJigPanel(2, canvas, canvas.Width(), canvas.Height());
}

void TMainForm::GeoRearVehDynOpenMenuClick() {
  // The front file is checked before the dialog opens, so the user does not choose a file that
  // could not be loaded.
  if (!VerifyFrontFileForRear()) return;
  const std::string name = RunOpenDialog({"Open a 3-D Vehicle file", "*.GEM Geometry file (*.GEM *.gem)",
                                          MainWindowSettings.OpenSaveDir, "gem", "", true});
  // An empty name means that no file was chosen; CurrentFileName then keeps its old value.
  // Otherwise it must be set before LoadGeoRearFile, which takes no name as a parameter.
  if (name.empty()) return;
  MainWindowState.CurrentFileName = name;
  LoadGeoRearFile(false, *this);
}

void TMainForm::GeoRearSaveMenuClick() {
  // A design started from a shipped file has no name of its own yet.
  if (CurrentRearFileNeedsAName()) return GeoRearSaveAsMenuClick();
  SaveCurrentRearFile();
}

void TMainForm::GeoRearSaveAsMenuClick() {
  // Checked before the dialog, so the user is not asked for a name when there is nothing to save.
  if (!CurrentRearFile()) {
    platform::ShowMessage("You must open a rear file before you save");
    return;
  }
  const std::string name = RunSaveDialog({"Save a 3-D Rear Geometry file", "*.GEM Geometry files (*.GEM *.gem)",
                                          MainWindowSettings.OpenSaveDir, "gem", "", true});
  if (!name.empty()) SaveCurrentRearFileAs(name, *this);
}

void TMainForm::GeoRearCloseMenuClick() {
  // The file closed is the one numbered nRearFiles, the top of the list. The animation is stopped
  // before the save question, so it stays stopped even if the user then keeps the file.
  if (!RearFileOpen()) return;
  StopAnimation();
  if (OfferToSaveRearBeforeClose(MainWindowState.nRearFiles)) CloseRearFileNumber(MainWindowState.nRearFiles, *this);
}

void TMainForm::GeoRearCloseAllMenuClick() {
  if (!RearFileOpen()) return;
  StopAnimation();
  // A file kept open keeps the files before it open too: rear files close from the top.
  for (int k = MainWindowState.nRearFiles; k >= 1; --k) {
    if (!OfferToSaveRearBeforeClose(k)) break;
    CloseRearFileNumber(k, *this);
  }
}

void TMainForm::GeoRearCloseLastMenuClick() {
  // The order of the tests matters: with no rear file open the first one fails, and the save
  // question is not asked for a file number 0.
  if (RearFileOpen() && OfferToSaveRearBeforeClose(MainWindowState.nRearFiles))
    CloseRearFileNumber(MainWindowState.nRearFiles, *this);
}

void TMainForm::GeoRearSetDefaultDirectoryMenuClick() {
  std::string folder;
  // The dialog starts from the program's directory, not from the present default. When it returns
  // false the setting stays as it was.
  if (!PickDirectoryDialog(MainWindowState.ProgramDir, folder)) return;
  // The open, save and preview dialogs read this setting at each use, so the new folder counts
  // from the next one on.
  MainWindowSettings.OpenSaveDir = folder;
  platform::ShowMessage("The Open/Save As default directory is \"" + folder + "\"");
}

void TMainForm::GeoRearPrintMenuClick() {
  // The pointer is null when there is no current rear file; the listing is then skipped and the
  // message below is shown instead.
  if (const tGeometryUnit* file = CurrentRearFile()) {
    PrintFileListing(*file);
    return;
  }
  platform::ShowMessage("You must open a Rear Geometry file before printing");
}

void TMainForm::GeoRearFancyPrintClick(const tPrintoutOptions& options) {
  // The file is tested before PrepareForm, so a refusal leaves the present screen alone. The
  // listing is shown before the dialog is given NotesMemo, the same order as FancyPrint in the
  // Parts menu code.
  const tGeometryUnit* file = CurrentRearFile();
  if (!file) {
    platform::ShowMessage("You must open a Rear Geometry file before fancy printing");
    return;
  }
  PrepareForm(kListingScreen);
  std::vector<std::string> memo;
  file->FancyPrint(memo, options);
  ShowNotes(memo);
  TPrintText form(this);
  form.PassMemo = NotesMemo;
  platform::ShowModal(form);
}

void TMainForm::GeoRearUsedMenuClick(int k) {
  if (!VerifyFrontFileForRear()) return;
  // k is the place number from the menu, counted from 1. A place with an empty name ends the
  // command without a message, and CurrentFileName is not touched.
  const std::string name = MainWindowState.RecentFiles.GeoRear.GetFilename(k);
  if (name.empty()) return;
  MainWindowState.CurrentFileName = name;
  LoadGeoRearFile(false, *this);
}

void TMainForm::VehicleOpenMenuClick() {
  platform::ShowMessage("Need a VehicleDefautlDir string");
  const std::string name =
      RunOpenDialog({"Open a 3-D Vehicle file", "*.VEH Vehicle Dynamics file (*.VEH *.veh)", "", "veh", "", true});
  // Vehicle files are not read yet: the choice is only remembered.
  if (!name.empty()) MainWindowState.CurrentFileName = name;
}

void TMainForm::GeoRearPreviewFilesMenuClick() {
  const auto& st = MainWindowState;
  TGeoPreviewForm form(this);
  // An empty setting falls back to the program's directory, so the preview has a folder to start
  // in.
  form.PreviewDir = MainWindowSettings.OpenSaveDir.empty() ? st.ProgramDir : MainWindowSettings.OpenSaveDir;
  form.PreviewKind = "GEM";
  // Files are compared with the current rear file while the whole car is open.
  if (st.nGeoFiles >= 1 && CurrentRearFile()) {
    form.CompareEnabled = true;
    form.CompareRecord = std::make_unique<TSuspensionGeometryRecord>(CurrentRearFile()->Geometry());
  }
  platform::ShowModal(form);
}
