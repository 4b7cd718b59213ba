#include "mainwindow/shell/menu_state.h"

#include <array>
#include <string>

#include "core/program_options.h"
#include "mainwindow/shell/menu_rules.h"
#include "mainwindow/state/main_window_state.h"

namespace {

// Items this program never shows, developer items included: the translate, vehicle and
// old-parts menus, unbuilt fixture and assembly items, the race-simulation path, the
// measuring-system items of the Table menu, the data imports of Data/Maps > New, three
// vehicle-dynamics items of the Compute menu and two of the Help menu's history items.
const char* const kAlwaysHidden[] = {
    "FilesFancyPrintSetup", "FilesTranslate", "VehicleSubMenu", "ViewTableDesignEdit", "TableDesignEditMenu",
    "EditFixture", "EditFixtureFile", "EditExtra1", "EditExtra2", "EditUserDefined", "EditMass",
    "EditOldPartsSubMenu", "EditPartsJigFullAxle", "UtilityFixtureOption", "UtilityErrorWarningLevel2menu",
    "UtilityErrorWarningLevel3menu", "UtilityErrorWarningLevel4menu", "UtilityErrorWarningLevel5menu",
    "UtilityErrorWarningLevel6menu", "UtilityErrorWarningLevel7menu", "UtilityErrorWarningLevel8menu",
    "BuildStability2menu", "BuildFixtureOption", "BuildFixtureOptionNew",
    "BuildFixtureRight1menu", "BuildFixtureRight2menu", "BuildFixtureRight3menu", "BuildFixtureRight4menu",
    "BuildMarker3", "BuildSuspensionRightMenu", "BuildSuspensionLeftMenu", "BuildSuspensionBothMenu",
    "BuildSteeringRightMenu", "BuildSteeringLeftMenu", "BuildSteeringBothMenu", "BuildDragLinkMenu",
    "BuildTruckArmMenu", "ReportGraphPathMenu", "ReportCSVpathMenu", "ReportSarovelPathMenu",
    "TableTamselMarker", "TableTamselMenu", "TableTamselAutoProcessMenu", "TableTamselProcessMenu",
    "TableTamselSetupMenu", "TableTamselClearMenu", "MapNewDizuvMenu", "MapNewCDSmenu", "MapNewEdgeMenu",
    "MapNewMatlabMenu", "MapNewASCIIblankMenu", "MapNewASCIIcommaMenu", "MapNewASCIIpreprocessMenu",
    "MapNewPlovasarovelMenu", "MapNewDataStarMenu", "ComputeVehDynStateMenu", "ComputeVehDynRearMenu",
    "ComputeVehDynMatrixMenu", "HelpHistory2015menu", "HelpHistory2014menu"};

// One recent list and the first and following names of its nine items.
struct tRecentItems {
  TFilenameHistory tRecentFiles::*list;
  const char *prefix, *firstSuffix, *suffix;
};
constexpr tRecentItems kRecentItems[] = {
    {&tRecentFiles::Package, "LoadPackagePopupUsed", "", ""},
    {&tRecentFiles::LoadOld, "LoadUsed", "Menu", "menu"},
    {&tRecentFiles::Fixture, "EditFixtureFileUsed", "", ""},
    {&tRecentFiles::PathFiles, "PathUsed", "menu", "menu"},
    {&tRecentFiles::MapFiles, "MapUsed", "menu", "menu"},
    {&tRecentFiles::MapFiles, "MapReUsed", "menu", "menu"},
    {&tRecentFiles::DataFiles, "NewMapUsed", "", ""},
    {&tRecentFiles::GeoRear, "GeoRearUsed", "menu", "menu"},
    {&tRecentFiles::Table, "ViewTableDesignFile", "", ""},
    {&tRecentFiles::Table, "TableDesignUsed", "menu", "menu"},
    {&tRecentFiles::QTable, "TableQuickUsed", "menu", "menu"},
    {&tRecentFiles::Translate, "FilesReadUsed", "", ""},
};

}  // namespace

void ShowRecentLists(tMenuItems& m) {
  for (const tRecentItems& recent : kRecentItems) {
    std::array<platform::MenuItem*, TFilenameHistory::kPlaces> items{};
    for (int k = 1; k <= TFilenameHistory::kPlaces; ++k) {
      items[k - 1] = &m.Item(recent.prefix + std::to_string(k) + (k == 1 ? recent.firstSuffix : recent.suffix));
      // Places the list does not fill stay hidden.
      items[k - 1]->SetVisible(false);
    }
    (MainWindowState.RecentFiles.*recent.list).ShowInMenu(items);
  }
}

void SetMenuVisibility(tMenuItems& m) {
  for (const char* name : kAlwaysHidden) m.Item(name).SetVisible(false);
  m.Item("HelpHistory2013menu").SetVisible(true);
  m.Item("ComputeVehicleDynamicsMenu").SetVisible(true);
}

void PrepareMenus(tMenuItems& items, const tWindowFacts& window) {
  ProgramOptions.ShowMathMessages = true;
  PrepareFileMenus(items);
  PrepareDisplayMenus(items, window);
}
