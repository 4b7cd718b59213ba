#include "mainwindow/maps/map_displays.h"

#include "core/data_array.h"
#include "core/program_options.h"
#include "mainwindow/maps/map_analysis_settings.h"
#include "mainwindow/maps/map_replay.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/canvas.h"
#include "platform/messages.h"

namespace {

// The map-analysis settings turn each travel as (travel - adjust) x multiple.
tMapCornerScales CornerScales() {
  const tMapAnalysisSettings& s = MapAnalysisSettings;
  return {.LFfactor = s.MapMultiple[kMapLF], .LFoffset = s.MapAdjust[kMapLF],
          .RFfactor = s.MapMultiple[kMapRF], .RFoffset = s.MapAdjust[kMapRF],
          .LRfactor = s.MapMultiple[kMapLR], .LRoffset = s.MapAdjust[kMapLR],
          .RRfactor = s.MapMultiple[kMapRR], .RRoffset = s.MapAdjust[kMapRR]};
}

// The distance (element 0) of a map point; false for a point the map does not hold.
bool PointDistance(tMainWindowMap& map, int point, double& distance) {
  tZepRealDataArray& data = map.MapData();
  if (point < data.GetFirstPoint() || point > data.GetNumberPoints() || data.GetFirstPoint() < 0) return false;
  distance = data.GetVectorValue(point, 0);
  return true;
}

}  // namespace

void DrawMapDisplay(platform::Canvas& canvas, int width, int height) {
  auto& st = MainWindowState;
  if (!MapView.DisplayChosen || !st.MapOpen || !st.Map) return;
  tMainWindowMap& map = *st.Map;
  const int point = st.MapCurrentPoint;
  double distance = 0.0;
  switch (st.MapDisplayPick) {
    case 1:
      // Travels are drawn downwards: the unit factor with its sign reversed.
      map.DrawVehicleGBox(canvas, width, height, point, CornerScales(), ProgramOptions.MetricSetting ? -0.04 : -1.0,
                          MapView.FlyingCarpet);
      return;
    case 2:
      if (PointDistance(map, point, distance)) map.DrawAnnotatedMap(canvas, width, height, distance - 1000.0, distance + 1000.0);
      return;
    case 3:
      if (PointDistance(map, point, distance)) map.DrawAnimationFrame(canvas, width, height, distance);
      return;
    case 4: {
      const int number = st.Redraw.SpecialDisplay[0];
      if (number >= 1 && st.nGeoFiles >= 1)
        st.GeoFile(1).SpecialDisplay({.Number = number, .Pass = 1, .OpenFiles = st.nGeoFiles}, canvas);
      return;
    }
    case 5:
      map.DrawChannelBars(canvas, width, height, point, CornerScales(), 1.0);
      return;
    default:
      // Painting comes back on every replay step and every expose: the word is said
      // once for the choice, not once a paint.
      if (MapView.UnknownPickSaid) return;
      MapView.UnknownPickSaid = true;
      platform::ShowMessage(platform::Lines({"RazOvuva  DrawMapDisplay has unknown MapDisplayPick=" +
                                                 std::to_string(st.MapDisplayPick),
                                             "Select Flying Carpet of View-from-Cockpit"}));
  }
}

void DrawSubMapBox(platform::Canvas& canvas, int width, int height) {
  auto& st = MainWindowState;
  if (!st.MapOpen || !st.Map || !MapView.CursorShown || st.MapCurrentPoint < 0) return;
  st.Map->DrawSubMap(canvas, width, height, st.MapCurrentPoint);
}
