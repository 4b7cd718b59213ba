/*
 * Turns menu and map-panel actions into changes of MainWindowState and MapView, then asks the
 * hooks to refresh menus, forms and the map box. Opening from the file picker or the recent list
 * first puts the name in CurrentFileName, which OpenMapFile reads. Typing, stepping and clicking
 * each yield a point number and meet in GoToMapPoint, which hands it to ProcessMapPoint. A running
 * animation is stopped before the map it reads is released.
 */
#include "mainwindow/maps/map_commands.h"

#include <charconv>

#include "mainwindow/maps/map_replay.h"
#include "mainwindow/state/delay_timer.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

namespace {

// Moves the current point to p and solves it.
void GoToMapPoint(int p, tMainWindowHooks& hooks) {
  // The erase must come first: ShowMapCursor returns at once while CursorShown is set, so the box
  // would not be refreshed for the new point. A negative p leaves the cursor hidden.
  EraseMapCursor(hooks);
  MainWindowState.MapCurrentPoint = p;
  ShowMapCursor(hooks);
  ProcessMapPoint(p, hooks);
}

bool CloseOpenMap(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!st.MapOpen) return false;
  // The name is taken before the map is released, because the recent list and the status text need
  // it afterwards.
  const std::string name = st.Map ? st.Map->GetMapFileName() : "";
  st.Map.reset();
  st.MapOpen = false;
  MapView.CursorShown = false;
  MapView.Labels.clear();
  st.RecentFiles.MapFiles.UnmarkFilename(name);
  hooks.ShowRecentLists();
  hooks.SetStatusText("Closed Map file " + name);
  return true;
}

}  // namespace

bool OpenMapFile(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  const std::string name = st.CurrentFileName;
  // The new file is read before the open map is touched: a refused file leaves the map,
  // its replay and its recent mark as they were (the opener has said why).
  std::unique_ptr<tMainWindowMap> map = ::OpenMapFile(name);
  if (!map) return false;
  StopAnimation();
  CloseOpenMap(hooks);
  st.Map = std::move(map);
  const bool prepareAnimation = st.Map->AnalyzeSuspensionChannels();
  st.MapOpen = true;
  st.MapCurrentPoint = 0;
  MapView.DrawPending = true;
  // The count is part of MapTrackKey, so a newly opened map gets a different key even at the same
  // box size and look.
  ++MapView.MapsOpened;
  hooks.SetStatusText("Open Map file " + name);
  st.RecentFiles.MapFiles.AddFilename(name, true);
  hooks.ShowRecentLists();
  hooks.PrepareMenus();
  if (st.CurrentForm == 4) hooks.PrepareForm(4);
  hooks.ShowMapState();
  // Comes last because the dialog needs MapOpen and Map already set. It may start a replay at
  // once, so the menus and the form are prepared before it.
  if (prepareAnimation) MapAnalysisDialog(hooks);
  return true;
}

void PickMapFile(const std::string& initialDir, tMainWindowHooks& hooks) {
  const std::string name = hooks.PickMapFileName(initialDir);
  if (name.empty()) return;
  MainWindowState.CurrentFileName = name;
  OpenMapFile(hooks);
  hooks.PrepareMenus();
}

void CloseMapFile(tMainWindowHooks& hooks) {
  StopAnimation();
  HideAnimationProgress(hooks);
  // The animation and its progress display are ended even when no map is open; only the form and
  // menu refresh is skipped then.
  if (!CloseOpenMap(hooks)) return;
  hooks.PrepareForm(4);
  hooks.PrepareMenus();
}

void OpenRecentMap(int n, tMainWindowHooks& hooks) {
  const std::string name = MainWindowState.RecentFiles.MapFiles.GetFilename(n);
  if (name.empty()) return;
  MainWindowState.CurrentFileName = name;
  OpenMapFile(hooks);
}

void ChooseMapDisplay(int n, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  const bool special = n == 4 && st.Redraw.SpecialDisplay[0] <= 0;
  st.MapDisplayPick = n;
  MapView.DisplayChosen = true;
  // Lets DrawMapDisplay report an unknown pick again for this new choice.
  MapView.UnknownPickSaid = false;
  EraseMapCursor(hooks);
  hooks.PrepareMenus();
  hooks.PrepareForm(4);
  if (special) {
    st.Redraw.SpecialDisplay[0] = 5;
    platform::ShowMessage(platform::Lines({"You have not selected a Special Display #1",
                                           "This can be done in the Geometry Control Dialog: Screen Layout",
                                           "Meanwhile, one Special Display has been selected for you."}));
  }
}

std::span<const tMapHelpItem> MapHelpItems() {
  static constexpr tMapHelpItem kItems[] = {
      {"MapNewMotec", "Map: New: Motec", 3131}, {"MapNewPi", "Map: New: PI", 3132}, {"MapNewCDS", "Map: New: CDS", 3133}};
  return kItems;
}

void MapSaveNotice(bool saveAs) {
  platform::ShowMessage(platform::Lines({saveAs ? "RazOvuva  Map: Save As ..." : "RazOvuva  Map: Save ...",
                                         "You can not currently save a map file.",
                                         "You can Edit the lap data and Save a map file from that routine."}));
}

void MapComputeOnlyNotice() { platform::ShowMessage("RazOvuva  Map: Compute only  NYI"); }

bool MapEditTyped(const std::string& text, tMainWindowHooks& hooks) {
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  // Only blanks around the number are dropped, and blank text moves nothing.
  if (first == std::string::npos) return false;
  int p = 0;
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  const auto [stop, error] = std::from_chars(begin, end, p);
  // The whole trimmed text must be one int: " 12 " reads as 12, while "12a", "+5" or a number too
  // large for int is refused before the cursor moves.
  if (error != std::errc{} || stop != end) return false;
  GoToMapPoint(p, hooks);
  return true;
}

void MapUpDownClick(bool up, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  const int p = st.MapCurrentPoint + (up ? 1 : -1);
  char text[16];
  std::snprintf(text, sizeof text, "%8d", p);
  // Shown until ProcessMapPoint writes its own text for the point; it stays when that call returns
  // early, as it does without an open map.
  MapView.MapEditText = text;
  GoToMapPoint(p, hooks);
}

namespace {

void MapBoxMouseDown(bool subMap, int x, int y, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!st.MapOpen || !st.Map) {
    platform::ShowMessage("You must Open a map file before using the mouse");
    return;
  }
  const int p = subMap ? st.Map->PickSubMapPoint(x, y) : st.Map->PickMapPoint(x, y);
  // Picks from 0 to 10000 are accepted. Anything else is reported with the click position and the
  // current point stays where it was.
  if (p < 0 || p > 10000) {
    platform::ShowMessage(std::string(subMap ? "DERuvir SubMap location  X=" : "DERuvir Map location  X=") +
                          std::to_string(x) + "  Y=" + std::to_string(y) +
                          platform::kLineBreak + "BestLoc=" + std::to_string(p) + "  FALSE");
    return;
  }
  GoToMapPoint(p, hooks);
}

}  // namespace

void MapPaintBoxMouseDown(int x, int y, tMainWindowHooks& hooks) { MapBoxMouseDown(false, x, y, hooks); }
void SubPaintBoxMouseDown(int x, int y, tMainWindowHooks& hooks) { MapBoxMouseDown(true, x, y, hooks); }
