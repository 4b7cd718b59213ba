// The fixture form's Files menu: file dialogs, the recent entries and the printed text
// around the tool's file commands (jigs/fixture_tool/fixture_tool_files.cpp).

#include <QFileDialog>
#include <QMenu>

#include "core/filename_history.h"
#include "core/forms/pick_dir_form.h"
#include "core/forms/print_text_form.h"
#include "jigs/fixture_data.h"
#include "jigs/fixture_tool/forms/fixture_form.h"
#include "jigs/fixture_tool/forms/fixture_form_hooks.h"
#include "platform/messages.h"
#include "platform/qt/action_menu_item.h"
#include "platform/qt/modal.h"

namespace {

// Puts the Files menu on the fixture form and carries each choice to the tool. The dialogs here
// only obtain a file name or folder; loading, saving and comparing are the tool's work. Whether a
// fixture is open is read from the shared FixtureFile, which decides the items that are enabled.
// BuildFilesMenu has to run before ShowFixtureHistory, which uses the actions it stores. The file
// preview comes from one process-wide hook set, created on first use and replaced through
// InstallFixtureFormHooks.
tFixtureFormHooks& Hooks() {
  static tFixtureFormHooks hooks;
  return hooks;
}

}  // namespace

// The old set is copied before the change, so a caller gets back what was installed until then. An
// empty PreviewFiles in the argument keeps the current one.
tFixtureFormHooks InstallFixtureFormHooks(tFixtureFormHooks hooks) {
  tFixtureFormHooks previous = Hooks();
  if (hooks.PreviewFiles) Hooks().PreviewFiles = std::move(hooks.PreviewFiles);
  return previous;
}

const tFixtureFormHooks& InstalledFixtureFormHooks() { return Hooks(); }

void TGeoFixtureForm::BuildFilesMenu() {
  QMenu* files = MainMenu->addMenu("&Files");
  files->setObjectName("FilesMenu");
  const auto fileItem = [this, files](const char* name, const char* caption, std::function<void()> action) {
    return Item(files, name, caption, std::move(action));
  };
  fileItem("FilesNew", "&New", [this] { Tool.FixtureNewFile(); });
  fileItem("FilesOpen", "&Open ...", [this] { FixtureOpenFile(); });
  FilesSave = fileItem("FilesSave", "&Save", [this] { Tool.FixtureSaveFile(); });
  fileItem("FilesSaveAs", "Save &As ...", [this] { FixtureSaveAsFile(); });
  FilesClose = fileItem("FilesClose", "&Close", [this] { Tool.CloseFixture(); });
  FilesCompare = fileItem("FilesCompare", "Co&mpare", [this] { Tool.CompareFixtureFile(); });
  fileItem("FilesSetDefault", "Set &Default", [this] { SetDefaultFolder(); });
  fileItem("FilesPreview", "Pre&view files", [this] { PreviewFixtureFiles(); });
  FilesPrintText = fileItem("FilesPrintText", "Print &Text ...", [this] { PrintFixtureText(); });
  QAction* print = files->addAction("&Print Graphic");
  print->setObjectName("FilesPrintGraphic");
  print->setShortcut(QKeySequence("Ctrl+P"));
  connect(print, &QAction::triggered, this, &TGeoFixtureForm::PrintFixtureGraphic);
  files->addSeparator();
  for (int n = 1; n <= TFilenameHistory::kPlaces; ++n) {
    // The lambda captures n by value, so each item keeps its own place: n = 1 names FilesUsed1,
    // opens used fixture 1 and is stored in UsedItems[0].
    QAction* used = fileItem(("FilesUsed" + std::to_string(n)).c_str(), "", [this, n] { Tool.OpenUsedFixture(n); });
    UsedItems[static_cast<std::size_t>(n - 1)] = used;
  }
}

void TGeoFixtureForm::ShowFixtureHistory() {
  const bool open = FixtureFile.FixtureOpen;
  for (QAction* item : {FilesSave, FilesClose, FilesPrintText, FilesCompare}) item->setEnabled(open);
  FilesSave->setText(QString::fromStdString(open ? "&Save " + FixtureFile.FixtureData.GetFileName() : "&Save"));
  // The list is written out for nine places, so kPlaces, the size of UsedItems and these entries
  // must change together.
  std::array<platform::ActionMenuItem, TFilenameHistory::kPlaces> items{
      platform::ActionMenuItem(UsedItems[0]), platform::ActionMenuItem(UsedItems[1]),
      platform::ActionMenuItem(UsedItems[2]), platform::ActionMenuItem(UsedItems[3]),
      platform::ActionMenuItem(UsedItems[4]), platform::ActionMenuItem(UsedItems[5]),
      platform::ActionMenuItem(UsedItems[6]), platform::ActionMenuItem(UsedItems[7]),
      platform::ActionMenuItem(UsedItems[8])};
  // These pointers refer to local wrappers and are valid only until this method returns.
  std::array<platform::MenuItem*, TFilenameHistory::kPlaces> pointers{};
  for (std::size_t i = 0; i < items.size(); ++i) pointers[i] = &items[i];
  if (Tool.FixtureHistory != nullptr) {
    Tool.FixtureHistory->ShowInMenu(pointers);
  } else {
    for (QAction* used : UsedItems) used->setVisible(false);
  }
}

std::string TGeoFixtureForm::RunFileDialog(bool save) {
  QFileDialog dialog(this, save ? "Save a Fixture (Hub/spindle) file" : "Open a Fixture (Hub/spindle) file");
  dialog.setObjectName(save ? "SaveDialog1" : "OpenDialog1");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilter(save ? "*.FIX Fixture files (*.FIX *.fix)" : "*.FIX Fixture file (*.FIX *.fix)");
  // Qt adds this suffix when the typed name has none, so "hub" comes back as "hub.fix".
  dialog.setDefaultSuffix("fix");
  if (!FixtureDirectory.empty()) dialog.setDirectory(QString::fromStdString(FixtureDirectory));
  // The empty-list test guards the front() call below.
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  return dialog.selectedFiles().front().toStdString();
}

void TGeoFixtureForm::FixtureOpenFile() {
  const std::string name = RunFileDialog(false);
  if (!name.empty()) Tool.LoadFixtureFile(name);
}

void TGeoFixtureForm::FixtureSaveAsFile() {
  // Save As names the fixture it saves: a new one first when none is open.
  if (!FixtureFile.FixtureOpen) Tool.FixtureNewFile();
  // FixtureNewFile may leave no fixture open; then there is nothing to name and the dialog is not
  // shown.
  if (!FixtureFile.FixtureOpen) return;
  const std::string name = RunFileDialog(true);
  if (!name.empty()) Tool.FixtureSaveAsFile(name);
}

void TGeoFixtureForm::SetDefaultFolder() {
  TPickDir picker(this);
  picker.StartDirectory = ProgramDirectory;
  platform::ShowModal(picker);
  // Leaving the picker without accepting keeps the old folder. An accepted one becomes the start
  // of later file dialogs and previews.
  if (!picker.Accepted) return;
  FixtureDirectory = picker.PickedDirectory;
  platform::ShowMessage("The Fixture default directory is \"" + FixtureDirectory + "\"");
}

void TGeoFixtureForm::PreviewFixtureFiles() {
  const auto& preview = InstalledFixtureFormHooks().PreviewFiles;
  if (!preview) {
    platform::ShowMessage("The file preview is not available.");
    return;
  }
  preview(this, FixtureDirectory.empty() ? ProgramDirectory : FixtureDirectory, "FIX");
}

// Prints by way of the notes memo. The tool lists the text first, and a false result ends the
// command; ShowTool must then refresh the memos before the print form receives MemoNotes, or it
// would be handed the earlier text.
void TGeoFixtureForm::PrintFixtureText() {
  if (!Tool.ListFixtureText()) return;
  ShowTool();
  TPrintText form(this);
  form.PassMemo = MemoNotes;
  platform::ShowModal(form);
}
