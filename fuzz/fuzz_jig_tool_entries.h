#pragma once
// What the jig tools compute and draw as they open, without their windows, and what their
// one computing button then gives: the coordinate systems of a part (Compute), the upright
// editor in its fixture, and the assembly of a front corner or a solid rear axle from the
// jigs the jig edit makes of the car (Process). The coordinate systems and the upright
// editor are rows of the analysis openers; the assemblies are the Parts menu's own
// commands, each with the menu's rule for the cars it opens on.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/program_options.h"
#include "fuzz/fuzz_analysis_entries.h"
#include "jigs/assembly/assemble_point_panels.h"
#include "jigs/assembly/front_assembly.h"
#include "jigs/assembly/rear_assembly.h"
#include "jigs/coords/coords_frame.h"
#include "jigs/coords/coords_parts.h"
#include "jigs/coords/coords_view.h"
#include "jigs/editors/upright_editor.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_double_aa_preparation.h"
#include "jigs/jig_drawing_aarm.h"
#include "jigs/jig_drawing_fixture.h"
#include "jigs/jig_drawing_rear.h"
#include "jigs/jig_part_jigs.h"
#include "jigs/jig_plot_records.h"
#include "jigs/jig_plots.h"
#include "mainwindow/editing/assemble_drawing.h"
#include "mainwindow/state/program_settings.h"
#include "suspension/solved_values.h"

namespace fuzz_analyses {

template <std::size_t N>
void CheckPanels(const std::array<tAssemblePointPanel, N>& panels) {
  for (const tAssemblePointPanel& panel : panels) CheckTexts(panel.Lines);
}

// The jig assemble form's views of a front corner: the upright in its fixture from its
// body points (side view, then rear view), each arm on its jig and its points against the
// revised ones (no upper arm on a strut), and the fixture with the assembly's legend.
inline void DrawFrontAssembly(const TSuspensionGeometryRecord& g, int side) {
  const bool left = side >= 2;
  tViews views;
  if (left ? g.Have_LeftFix : g.Have_RightFix) {
    const tJigUprightPlotRecord upright = GetBodyPlotRecord(left ? g.LeftFix : g.RightFix);
    for (const bool sideView : {true, false}) {
      tFixtureView view = FixtureViewOf(g, left);
      view.SideView = sideView;
      view.BodyKind = view.Dimensions = view.Values = true;
      view.Left = left;
      DrawJigFixture(upright, view, 640, 480, views.Box());
    }
  }
  const tAarmView armView{left, false, 100.0};
  if (left ? g.Have_LeftLower : g.Have_RightLower) {
    const tJigAarmData& jig = left ? g.LeftLowerJig : g.RightLowerJig;
    DrawAArmLower(GetJigPlotRecord(jig), armView, 640, 480, views.Box());
    DrawJigAarmPlot(jig, "ShowSides", {.ShowAux = true}, 640, 480, views.Box());
  }
  if (!g.MacPherson_Type && (left ? g.Have_LeftUpper : g.Have_RightUpper)) {
    const tJigAarmData& jig = left ? g.LeftUpperJig : g.RightUpperJig;
    const tJigAarmPlotRecord record = GetJigPlotRecord(jig);
    DrawAArmUpper(record, UpperArmMounts(record, !left), armView, 1, 640, 480, views.Box());
    DrawJigAarmPlot(jig, "ShowSides", {.ShowAux = true}, 640, 480, views.Box());
  }
  DrawAssembleFixture(g, side, 640, 480, views.Box(), AssemblyLegend());
}

// The targets and point panels the jig assemble form shows of its copy against the corner
// it was given.
inline void ShowFrontAssembly(const TSuspensionGeometryRecord& given, const TSuspensionGeometryRecord& work, int side) {
  const tFrontAssembleTargets t = GetAssembleSettings(work, {});
  for (const double value : {t.Camber, t.Caster, t.Toesteer, t.Halftrack, t.Foreaft, t.MacX, t.MacY})
    CheckFigure(value);
  CheckPanels(FrontPointPanels(given, work, side, 1));
  DrawFrontAssembly(work, side);
}

// The rear-axle assembly form's targets, point panels and views (the assembled axle over
// the one it was given, both in vehicle coordinates).
inline void ShowRearAssembly(const TSuspensionGeometryRecord& given, const TSuspensionGeometryRecord& work) {
  const tRearAssembleTargets t = GetRearAssembleSettings(work);
  for (const double value : {t.LeftForeAft, t.LeftIndex, t.UpperLeftLength, t.LowerLeftLength, t.RightForeAft,
                             t.RightIndex, t.UpperRightLength, t.LowerRightLength, t.LeftLateral, t.RearSteer,
                             t.PanhardLength})
    CheckFigure(value);
  CheckPanels(RearPointPanels(given, work, 1));
  const auto picture = std::make_unique<TSuspensionGeometryRecord>(work);
  for (std::size_t n = 0; n < picture->Points.size(); ++n) {
    tGeoPoint p = work.Points[n];
    if (n > 100 && n < 199) p.Y = -p.Y;
    picture->CurrentPoints[n] = p;
    picture->BackupPointArray[n] = given.Points[n];
  }
  tViews views;
  DrawRearLinksView(*picture, false, 640, 480, views.Box());
  DrawRearLinksView(*picture, true, 640, 480, views.Box());
}

// The jig tools among the analysis openers' rows.
inline const std::vector<tAnalysisEntry>& JigToolEntries() {
  static const std::vector<tAnalysisEntry> entries = {
      {"TGeoCoordsForm",
       [](const tOpening& o) {
         tCoordsState state;
         state.Metric = o.Record.Metric_Units;
         state.Corners = tSolvedPosition(o.Record).ClosedCorners();
         LoadDefaultCoordsPoints(state, o.File);
         tViews views;
         DrawCoordsView(views.Box(), state, {});
         ComputeCoords(state);
         CheckTexts(state.Listing);
         DrawCoordsView(views.Box(), state, {});
       }},
      {"TGeoEditFixtureForm",
       [](const tOpening& o) {
         // On the file as it opened, and once a jig edit has made the car's jigs (never on a
         // solid axle, whose menu has no jig edits of a corner).
         std::vector<const TSuspensionGeometryRecord*> records = {&o.Record};
         std::unique_ptr<TSuspensionGeometryRecord> jigged;
         if (!o.Record.RearAxle_Type) {
           jigged = std::make_unique<TSuspensionGeometryRecord>(o.Record);
           CalculateJigDoubleAA(*jigged, o.Sides);
           records.push_back(jigged.get());
         }
         for (const TSuspensionGeometryRecord* g : records) {
           tUprightEditor editor;
           editor.Load(*g, o.Sides);
           editor.PlaceOnJig();
           for (const tUprightPointRow& row : editor.Rows) {
             if (!row.Present) continue;
             CheckPoint(row.Car);
             CheckPoint(row.Jig);
           }
           for (const double value : {editor.WheelOffset, editor.WheelSpacer, editor.TireDiameter,
                                      editor.TireRadius(), editor.TireRollout()})
             CheckFigure(value);
           if (editor.HasFixture(*g)) editor.Verify(*g, true);
           tViews views;
           DrawFixturePlot(*g, editor, 100.0, 1, views.Box());
           DrawFixturePlot(*g, editor, 100.0, 2, views.Box());
         }
       }},
  };
  return entries;
}

// A command outside the analysis openers' rows: the cars its menu item is offered for.
struct tCommandEntry {
  const char* Command;
  bool (*OpensFor)(const TSuspensionGeometryRecord& g);
  std::function<void(const tOpening&)> Run;
};

// Parts > Jig Assemble (both sides of a symmetric car, the chosen side of another) and
// Jig Assemble Rearaxle: the jig edit makes the jigs from the car and loads the targets,
// the form opens on a copy with every option at its first item, and Process assembles it.
inline const std::vector<tCommandEntry>& JigAssemblyEntries() {
  static const std::vector<tCommandEntry> entries = {
      {"EditPartsJigAssembleBoth", [](const TSuspensionGeometryRecord& g) { return !g.RearAxle_Type; },
       [](const tOpening& o) {
         const int side = o.Record.Want_Asymmetric ? (o.Right ? 1 : 2) : 0;
         AssembleSettings.Reset();
         const auto given = std::make_unique<TSuspensionGeometryRecord>(o.Record);
         CalculateJigDoubleAA(*given, side);
         const auto work = std::make_unique<TSuspensionGeometryRecord>(*given);
         SetAssembleLower(0);
         SetAssembleUpper(0);
         SetAssembleTierod(0);
         SetAssembleMac(0);
         ShowFrontAssembly(*given, *work, side);
         if (AssembleDoubleAAcompute(*work, true, side, {ProgramOptions.UseNewSteer, MainWindowSettings.Theight}))
           ShowFrontAssembly(*given, *work, side);
       }},
      {"EditPartsJigAssembleRear", [](const TSuspensionGeometryRecord& g) { return g.RearAxle_Type; },
       [](const tOpening& o) {
         AssembleSettings.Reset();
         const auto given = std::make_unique<TSuspensionGeometryRecord>(o.Record);
         CalculateJigRearaxle(*given);
         const auto work = std::make_unique<TSuspensionGeometryRecord>(*given);
         for (void (*set)(int) : {SetAssembleUpperLeft, SetAssembleLowerLeft, SetAssembleUpperRight,
                                  SetAssembleLowerRight, SetAssemblePanhard, SetAssembleRearSteer})
           set(0);
         ShowRearAssembly(*given, *work);
         if (AssembleRearaxleCompute(*work, true)) ShowRearAssembly(*given, *work);
       }},
  };
  return entries;
}

}  // namespace fuzz_analyses
