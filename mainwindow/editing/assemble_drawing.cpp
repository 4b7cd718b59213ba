/*
 * Draws the jig pictures from the current records and the settings. Each routine picks the side's
 * data, turns it into a plot record or view, and passes that to the drawing code of the jigs
 * together with the box size and canvas. Nothing is kept between calls, so a changed setting shows
 * at the next redraw.
 */
#include "mainwindow/editing/assemble_drawing.h"

#include "geometry/geometry_record.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_drawing_aarm.h"
#include "jigs/jig_drawing_fixture.h"
#include "jigs/jig_plots.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/canvas.h"

namespace {

tAarmView ArmView(bool left) {
  tAarmView view;
  view.Left = left;
  view.SwapX = MainWindowSettings.SwapXaxis;
  view.ScalePercent = 100.0;
  return view;
}

}  // namespace

// The legend of the assembly as its settings stand: red what the assembly holds fixed.
tFixtureConstraints AssemblyLegend() {
  const tAssembleSettings& a = AssembleSettings;
  // Starts from the free legend, so whatever is not assigned below keeps that legend's value.
  tFixtureConstraints legend = FreeAssemblyLegend();
  legend.UpperFixed = a.AssembleUpperConstrained;
  legend.LowerFixed = a.AssembleLowerConstrained;
  legend.TierodFixed = a.AssembleTierodConstrained;
  legend.CamberFixed = a.AssembleUseCamber;
  legend.HalftrackFixed = a.AssembleUseTrack;
  legend.Camber = a.AssembleCamber;
  legend.Halftrack = a.AssembleHalftrack;
  legend.Toesteer = a.AssembleToesteer;
  return legend;
}

void DrawAssemblePaintBox(platform::Canvas& canvas, int width, int height) {
  // The box is painted white with a black edge before the file is checked; otherwise the picture
  // of a file no longer current would stay on the screen.
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.Rectangle({0, 0, width, height});
  auto& st = MainWindowState;
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles) return;
  DrawAssembleFixture(st.GeoFile(st.nGeoFeature).Geometry(), st.Display.EditSides, width, height, canvas,
                      AssemblyLegend());
}

void DrawArmJigBox(int box, const tJigAarmData& jig, bool upper, bool left, int width, int height,
                   platform::Canvas& canvas) {
  // The second box returns before upper and left are looked at, so both arms on both sides go
  // through the same plot.
  if (box == 2) {
    tJigAarmPlot plot;
    plot.View = 1;
    plot.Reverse = MainWindowSettings.SwapXaxis;
    DrawJigAarmPlot(jig, "ShowSides", plot, width, height, canvas);
    return;
  }
  const tJigAarmPlotRecord record = GetJigPlotRecord(jig);
  // A left arm's moves are not shown: its jig mirrors the right one's.
  if (upper) DrawAArmUpper(record, UpperArmMounts(record, !left), ArmView(left), 1, width, height, canvas);
  else DrawAArmLower(record, ArmView(left), width, height, canvas);
}

bool DrawThreePointLinkBox(const tJigAarmData& jig, bool left, int width, int height, platform::Canvas& canvas) {
  // Only the sum counts: axes 1 and 2 pass in either order, while 1 and 1 are turned down and
  // leave the canvas untouched for the caller.
  if (jig.AarmMajor + jig.AarmMinor != 3) return false;
  const tJigAarmPlotRecord record = GetJigPlotRecord(jig);
  // The moves are switched off on both sides here, whereas DrawArmJigBox shows them for a right
  // upper arm.
  DrawAArmUpper(record, UpperArmMounts(record, false), ArmView(left), 1, width, height, canvas);
  return true;
}

void DrawFixtureJigBox(int box, const TSuspensionGeometryRecord& record, bool left, int width, int height,
                       platform::Canvas& canvas) {
  const tJigUprightData& fix = left ? record.LeftFix : record.RightFix;
  const bool body = EditPanelState.JigDrawBody;
  // The record's own view comes first and the assignments below override parts of it; reversing
  // the order would lose them. Any box other than 1 gets the rear view.
  tFixtureView view = FixtureViewOf(record, left);
  view.SideView = box == 1;
  view.BodyKind = body;
  view.Dimensions = true;
  view.Values = true;
  // The points must come from the same switch as BodyKind above, or the view would treat body
  // points as jig points.
  DrawJigFixture(body ? GetBodyPlotRecord(fix) : GetJigPlotRecord(fix), view, width, height, canvas);
}
