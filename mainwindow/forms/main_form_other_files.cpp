// The main window's commands for the other kinds of file: old geometry files, the motion
// path, packages, suspension points files and the file previews.

#include <QAction>
#include <QFileInfo>

#include "core/forms/pick_dir_form.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/path_files.h"
#include "mainwindow/files/forms/file_preview_forms.h"
#include "mainwindow/files/front_files.h"
#include "mainwindow/files/package_files.h"
#include "mainwindow/files/points_files.h"
#include "mainwindow/files/sample_commands.h"
#include "mainwindow/files/path_commands.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/results/results_hand_over.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/qt/modal.h"

namespace {

// The folder a command starts in: its own when set, else the program's.
std::string FolderOr(const std::string& folder) { return folder.empty() ? MainWindowState.ProgramDir : folder; }

}  // namespace

// The open commands here keep one order: ask for a name, stop if it is empty, put it in
// CurrentFileName, then call the loader. The loaders are passed no name, so CurrentFileName must
// be set before the call. Stopping first leaves the current name as it was when the user cancels.
void TMainForm::ConnectOtherFileCommands() {
  auto& recent = MainWindowState.RecentFiles;
  const auto openOld = [this](const std::string& folder) {
    const std::string name = RunOpenDialog(
        {"Open a Old Pellow geometry file", "*.GEO Old geometry file (*.GEO *.geo)", FolderOr(folder), "geo", "", true});
    if (name.empty()) return;
    MainWindowState.CurrentFileName = name;
    LoadOldGeoFile(*this);
  };
  // The folder is read at the click and not when the command is joined, so a folder picked through
  // the item below is used at once.
  ConnectCommand("LoadOpenFiles", [openOld] { openOld(MainWindowSettings.LoadOldDir); });
  ConnectCommand("LoadDefaultDir", [this, openOld] {
    TPickDir picker(this);
    picker.StartDirectory = MainWindowState.ProgramDir;
    platform::ShowModal(picker);
    if (!picker.Accepted) return;
    // The folder is kept before the question is asked, so answering No still changes the default
    // and only skips the open dialog.
    MainWindowSettings.LoadOldDir = picker.PickedDirectory;
    if (platform::AskYesNo(platform::Lines({"Load Old geometry directory is \"" + picker.PickedDirectory + "\"",
                                            "Do you want to Open a file?"})))
      openOld(MainWindowSettings.LoadOldDir);
  });
  // Each "Used" item opens its entry of a recent list with the list's own loader.
  const auto connectUsed = [this](const std::string& prefix, const std::string& firstSuffix, const std::string& suffix,
                                  TFilenameHistory& list, std::function<void()> open) {
    // The item names differ only in their endings, which is why the first place has a suffix of
    // its own: "LoadUsed" gives "LoadUsed1Menu" but "LoadUsed2menu", while "LoadPackagePopupUsed"
    // gives "LoadPackagePopupUsed1". The list is captured by reference and must outlive the menu
    // items, as the lists in MainWindowState do; the place and the loader are copied.
    for (int k = 1; k <= TFilenameHistory::kPlaces; ++k)
      ConnectCommand(prefix + std::to_string(k) + (k == 1 ? firstSuffix : suffix), [&list, k, open] {
        // The place is looked up at the click, so the item opens whatever file stands there by
        // then. An empty place does nothing.
        const std::string name = list.GetFilename(k);
        if (name.empty()) return;
        MainWindowState.CurrentFileName = name;
        open();
      });
  };
  connectUsed("LoadUsed", "Menu", "menu", recent.LoadOld, [this] { LoadOldGeoFile(*this); });
  connectUsed("PathUsed", "menu", "menu", recent.PathFiles, [this] { OpenPathFile(*this); });
  connectUsed("LoadPackagePopupUsed", "", "", recent.Package, [this] { LoadPackageFile(*this); });
  connectUsed("FilesReadUsed", "", "", recent.Translate, [this] { ReadPointsFile(false, *this); });

  ConnectCommand("ReportOpenPathMenu", [this] {
    const std::string name = RunOpenDialog({"Open a Path file", "*.PTH Path file (*.PTH *.pth)",
                                            FolderOr(MainWindowSettings.PathOpenDir), "PTH", "", true});
    if (name.empty()) return;
    MainWindowState.CurrentFileName = name;
    // The status line names the file only if OpenPathFile reports success.
    if (OpenPathFile(*this)) SetStatusText("Opened Path file " + name);
  });
  // Without the window the item gets no command and so stays disabled; its hint then gives the
  // reason.
  if (DataAnalysisWindowInstalled()) {
    ConnectCommand("ReportZEPanalysisMenu", [] { ReportZepAnalysis(); });
  } else if (QAction* zep = Command("ReportZEPanalysisMenu")) {
    zep->setToolTip("Needs the data-analysis window, not installed.");
    zep->setStatusTip(zep->toolTip());
  }
  ConnectPathCommands();
  ConnectCommand("ReportClosePathMenu", [this] {
    if (MainWindowState.PathOpen)
      ClosePathFile(*this);
    else
      platform::ShowMessage("There is no Path Data Open");
    // The file list and the menus are brought up to date in both cases, even when no path was
    // open.
    ListLoadedFiles(*this);
    PrepareMenus();
  });

  ConnectCommand("LoadPackagePopupDemo", [this] { LoadDemoPackage(1, *this); });
  ConnectCommand("LoadPackagePopupOpen", [this] {
    const std::string name = RunOpenDialog(
        {"Open a Package file", "*.PKG Package files (*.PKG *.pkg)", MainWindowState.ProgramDir, "PKG", "", true});
    if (name.empty()) return;
    MainWindowState.CurrentFileName = name;
    LoadPackageFile(*this);
  });
  // The dialog suggests the present package's name. The chosen name goes straight to
  // SavePackageFile, so CurrentFileName is not touched here.
  ConnectCommand("UtilitySavePackage", [this] {
    const std::string name = RunSaveDialog({"Save a Package file", "*.PKG Package files (*.PKG *.pkg)", "", "pkg",
                                            MainWindowState.PackageFileName, false});
    if (!name.empty()) SavePackageFile(name, *this);
  });

  ConnectCommand("FilesReadOpen", [this] {
    const std::string name =
        RunOpenDialog({"Open a Points file", "*.GEP Suspension Points file (*.GEP *.gep)", "", "GEP", "", false});
    if (name.empty()) return;
    MainWindowState.CurrentFileName = name;
    ReadPointsFile(false, *this);
    SetStatusText("Opened Read Points file " + name);
  });

  ConnectCommand("FilesPreviewMenu", [this] {
    TGeoPreviewForm form(this);
    form.PreviewDir = FolderOr(MainWindowSettings.OpenSaveDir);
    form.PreviewKind = "GEM";
    auto& files = MainWindowState;
    // Features are numbered from 1, so 0 or a number above nGeoFiles selects no file. With three
    // files open, 1 to 3 enable the comparison, while 0 and 4 leave the preview without one.
    if (files.nGeoFeature >= 1 && files.nGeoFeature <= files.nGeoFiles) {
      form.CompareEnabled = true;
      // The form owns a record built from the selected file's geometry, and it is freed with the
      // form.
      form.CompareRecord = std::make_unique<TSuspensionGeometryRecord>(files.GeoFile(files.nGeoFeature).Geometry());
    }
    platform::ShowModal(form);
  });
  ConnectCommand("ReportPreviewPathMenu", [this] {
    TVemoPreviewForm form(this);
    form.PreviewDir = FolderOr(MainWindowSettings.PathOpenDir);
    form.PreviewKind = "PTH";
    platform::ShowModal(form);
  });
}

// Called from ConnectOtherFileCommands and kept apart from it because these commands work on the
// one path in MainWindowState.
void TMainForm::ConnectPathCommands() {
  ConnectCommand("ReportNewPathMenu", [this] { NewPathFile(*this); });
  ConnectCommand("ReportSavePathMenu", [this] {
    // A path opened from a shipped file has no name of its own yet.
    if (MainWindowState.PathOpen && MainWindowState.Path.IsNewDesign()) return Command("ReportSaveAsPathMenu")->trigger();
    SavePathFile(*this);
  });
  ConnectCommand("ReportSaveAsPathMenu", [this] {
    // Checked before the dialog opens, so the user is not asked for a name when there is nothing
    // to save.
    if (!MainWindowState.PathOpen) {
      platform::ShowMessage("Must Open a Path file before saving.");
      return;
    }
    const std::string name = RunSaveDialog({"Save a Path file", "*.PTH Path files (*.PTH *.pth)",
                                            FolderOr(MainWindowSettings.PathOpenDir), "pth",
                                            MainWindowState.Path.GetPathFileName(), true});
    if (!name.empty()) SavePathFileAs(name, *this);
  });
  ConnectCommand("ReportSetDefaultPathMenu", [] { SetDefaultPathFolder(); });
  const std::pair<const char*, tGeneratedPath> generated[] = {{"ReportRidePathMenu", tGeneratedPath::Ride},
                                                              {"ReportRollPathMenu", tGeneratedPath::Roll},
                                                              {"ReportSteerPathMenu", tGeneratedPath::Steer}};
  // The kind is copied into each command, so the three items share one generator and differ only
  // in this value.
  for (const auto& [name, kind] : generated) ConnectCommand(name, [this, k = kind] { GeneratePath(k, *this); });
  ConnectCommand("ReportSarovelPathMenu", [this] { GenerateSarovelPath(*this); });
  ConnectCommand("ReportAddPathMenu", [this] { AddPathPosition(true, *this); });
  ConnectCommand("ReportPrintPathMenu", [this] { PrintPathFile(*this); });
  ConnectCommand("ReportGraphPathMenu", [] { GraphPathNotice(); });
  ConnectCommand("ReportZEPcountMenu", [] { ShowZepCount(); });
  ConnectCommand("ReportZEPclearMenu", [] { ClearZepArrays(true); });
  // Comma-separated path files are not written by this program.
  if (QAction* csv = Command("ReportCSVpathMenu")) {
    // No command is joined to this item, so the menu rules cannot enable it; both tips carry the
    // reason.
    csv->setToolTip("Comma-separated path files are not part of the program.");
    csv->setStatusTip(csv->toolTip());
  }
}

// Files are handled in the order given, and an empty list does nothing. A relative name is
// resolved against the working folder at this moment: "a.pth" given in /work becomes
// "/work/a.pth". This must therefore run before anything changes that folder.
void TMainForm::OpenCommandLineFiles() {
  for (const std::string& argument : commandLineFiles_) {
    // Kept by their full names, so that the recent lists work from any folder.
    ProcessFileByType(QFileInfo(QString::fromStdString(argument)).absoluteFilePath().toStdString(), *this);
  }
}
