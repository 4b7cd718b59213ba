#include "mainwindow/files/points_files.h"

#include <string>
#include <vector>

#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/keyboard_panel.h"

void ReadPointsFile(bool noRecent, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!noRecent) {
    st.RecentFiles.Translate.AddFilename(st.CurrentFileName, false);
    hooks.ShowRecentLists();
  }
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return;
  hooks.PrepareForm(6);
  std::vector<std::string> listing;
  // A file that cannot be read has said why; the open files are solved as they stand.
  st.GeoFile(st.nGeoFeature).ReadSetupPointsFile(st.CurrentFileName, listing);
  hooks.ShowNotes(listing);
  DudiAllFilesForRecompute();
  DoComputeVerify();
  DoComputeButton(hooks);
}
