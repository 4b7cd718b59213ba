/*
 * Maps dialog names to functions that replay each dialog's opening, and aborts the process at the
 * first result that is not finite. The target finds the entry whose name equals a row's dialog and
 * calls it with one tOpening, which refers to the solved record and holds the chosen side. An
 * entry typically fills a local model from the record, computes it, checks its texts or figures
 * and draws it on the boxes of a local tViews. Texts drawn on those boxes are checked only when
 * the tViews is destroyed. The models are locals and the record is read through a const reference,
 * so the record is what entries have in common.
 */
#pragma once
// What the analysis dialogs compute and draw as they open, without their windows: for
// each dialog class of the Analysis menu's rows, the models it opens on a copy of the
// solved record, their texts and figures, and its views drawn on recording canvases. The
// fuzz target of the analyses runs the entries of the rows whose checks the car passes;
// every figure and text an entry hands over is checked to be a number (or words).

#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <regex>
#include <span>
#include <string>
#include <vector>

#include "analyses/axles/axle_rotation.h"
#include "analyses/axles/drive_angle.h"
#include "analyses/axles/four_bar.h"
#include "analyses/axles/jacobs_ladder.h"
#include "analyses/axles/live_axle.h"
#include "analyses/axles/roll_axis.h"
#include "analyses/axles/scrub_cg.h"
#include "analyses/axles/solid_swaybar.h"
#include "analyses/axles/torque_arm.h"
#include "analyses/axles/twist_bend.h"
#include "analyses/bars/bending_bar.h"
#include "analyses/bars/swaybar_load.h"
#include "analyses/bars/tbar_check.h"
#include "analyses/bellcrank/spring_on_rod.h"
#include "analyses/forces/indep_forces.h"
#include "analyses/forces/indep_forces_views.h"
#include "analyses/forces/live_axle_forces.h"
#include "analyses/forces/live_axle_views.h"
#include "analyses/front/angle_analysis.h"
#include "analyses/front/front_halfshaft.h"
#include "analyses/front/steer_link.h"
#include "analyses/parts/auxiliary_analysis.h"
#include "analyses/parts/driveshaft_analysis.h"
#include "analyses/parts/halfshaft_analysis.h"
#include "analyses/parts/lateral_locators.h"
#include "analyses/parts/load_analysis.h"
#include "analyses/parts/point_motion.h"
#include "analyses/parts/spring_on_link.h"
#include "analyses/parts/third_spring_analysis.h"
#include "analyses/parts/third_spring_drawing.h"
#include "analyses/rollcentre/rc_stable_calculator.h"
#include "analyses/steering/tire_plane.h"
#include "analyses/steering/tire_plane_views.h"
#include "core/drawing_unit.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/messages.h"
#include "platform/recording_canvas.h"
#include "suspension/torque_arm_slide.h"

namespace fuzz_analyses {

// A figure that is not a number, or a text that shows one ("nan", "-inf"), stops the target.
inline void CheckFigure(double value) {
  // isfinite is false for NaN and for both infinities. abort, unlike an exception, cannot be
  // caught on the way up, so the input that led here is reported as a crash.
  if (!std::isfinite(value)) std::abort();
}
inline void CheckText(const std::string& text) {
  // The letters nan or inf count only when no other letter touches them: "x = -nan mm" matches
  // through the space, the minus sign and the space after, while "Info" and "finance" pass. Case
  // is ignored. The expression is static because building a regex for each text would be slow.
  static const std::regex notANumber("(^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$)", std::regex::icase);
  if (std::regex_search(text, notANumber)) std::abort();
}
// Takes any range whose elements can be read as std::string, such as the vectors and the
// std::array built below. An empty range passes.
template <class Texts>
void CheckTexts(const Texts& texts) {
  for (const std::string& text : texts) CheckText(text);
}
// One coordinate that is not finite is enough to stop, even when the other two are good.
inline void CheckPoint(const t3Dpoint& p) {
  for (const double value : {p.X, p.Y, p.Z}) CheckFigure(value);
}

// The views of a dialog: recording canvases of its boxes' sizes, whose texts are checked.
// While they are drawn a paint is in progress, as it is in the dialog.
class tViews {
public:
  // Each call makes a new canvas and returns a reference to it, so one drawing call can take
  // several boxes as its arguments. The default size equals the 640 and 480 that many entries also
  // pass to their drawing function; a change here must be made there too.
  platform::Canvas& Box(int width = 640, int height = 480) { return canvases_.emplace_back(width, height); }
  // The texts are read here because the canvases are complete only once the entry has finished
  // drawing. The body runs before the members are destroyed, so the canvases still exist and the
  // paint is still in progress.
  ~tViews() {
    for (const platform::RecordingCanvas& canvas : canvases_) CheckTexts(canvas.Texts());
  }

private:
  // Declared before the canvases, so it is constructed first and destroyed last. The paint lasts
  // as long as the tViews does, which is why entries do their main computing before they declare
  // one.
  platform::ScopedPaint painting_;
  // Appending to a deque leaves references to its elements valid; a vector could move the canvases
  // as it grows and leave earlier Box() results dangling.
  std::deque<platform::RecordingCanvas> canvases_;  // a box stays where it is while more are made
};

// One dialog's opening: the solved record (a copy, as the dialog gets it), the whole file
// for a dialog handed it, and the side the input chose (Sides: 0 both, 1 right, 2 left,
// for a command that offers all three).
struct tOpening {
  // Record and File are references into the caller's unit, which must outlive the opening. Being
  // const, they let the entries run one after another on the same solved values.
  const TSuspensionGeometryRecord& Record;
  const tGeometryUnit& File;
  // The target sets this from the lowest bit of its last choice byte, an even byte meaning right.
  bool Right = true;
  // Taken from the remaining bits of the same byte, modulo 3. Byte 5 gives Right false and Sides 5
  // >> 1 = 2, the left side in both; byte 7 gives Right false but Sides 3 % 3 = 0, both sides.
  int Sides = 0;
};

// Dialog must equal the dialog name of some analysis row, character for character: the target
// aborts while gathering its entries if no row has it. An entry runs once for each suitable row
// that names its dialog.
struct tAnalysisEntry {
  const char* Dialog;
  std::function<void(const tOpening&)> Run;
};

// The table is built on the first call and stays for the life of the process. The target keeps
// pointers to its elements, so it must stay const and must not be rebuilt.
inline const std::vector<tAnalysisEntry>& AnalysisEntries() {
  static const std::vector<tAnalysisEntry> entries = {
      {"TGeoRollAxisForm",
       [](const tOpening& o) {
         // The load, compute, show order matters: each step works on what the previous one left in
         // the local model.
         axles::tRollAxis axis;
         axles::LoadRollAxis(o.Record, axis);
         axles::ComputeRollAxis(axis);
         CheckTexts(axles::RollAxisTexts(axis));
         tViews views;
         for (const auto view : {axles::tRollAxisView::Plan, axles::tRollAxisView::Side})
           axles::DrawRollAxisView(axis, view, views.Box(), 640, 480);
       }},
      {"TDriveAngleAnalysisForm",
       [](const tOpening& o) {
         axles::tDriveAngle drive;
         axles::LoadDriveAngle(o.Record, drive);
         axles::ComputeDriveAngle(drive);
         CheckTexts(axles::DriveAngleHelpTexts(drive));
         // Each view gets a drawing unit of its own, so nothing that drawing one view leaves in
         // its unit can reach the other.
         tDrawingUnit side, plan;
         tViews views;
         axles::DrawDriveSideView(drive, side, views.Box(), 640, 480);
         axles::DrawDrivePlanView(drive, plan, views.Box(), 640, 480);
       }},
      {"TFourBarForm",
       [](const tOpening& o) {
         // The four-bar model takes its inputs from a computed drive angle model, so that one is
         // loaded and computed first, as in the entry above.
         axles::tDriveAngle drive;
         axles::LoadDriveAngle(o.Record, drive);
         axles::ComputeDriveAngle(drive);
         axles::tFourBar bar;
         axles::SetFourBarInputs(bar, axles::FourBarInputs(drive));
         // Setting the inputs comes before recomputing, and both come before the two views are
         // drawn from the bar.
         axles::RecomputeFourBar(bar);
         tDrawingUnit linkage, analysis;
         tViews views;
         axles::DrawFourBarView(bar, axles::tFourBarView::Linkage, linkage, views.Box(), 640, 480);
         axles::DrawFourBarView(bar, axles::tFourBarView::Analysis, analysis, views.Box(), 640, 480);
       }},
      {"TGeoScrubCGForm",
       [](const tOpening& o) {
         axles::tScrubCG scrub;
         axles::LoadScrubCG(o.Record, scrub);
         CheckText(axles::SignedScrubText(scrub.ShiftRight()));
         CheckText(axles::SignedScrubText(scrub.ShiftLeft()));
         tDrawingUnit unit;
         tViews views;
         axles::DrawScrubCG(scrub, unit, views.Box(), 640, 480);
       }},
      {"TGeoTorqueArmForm",
       [](const tOpening& o) {
         axles::tTorqueArm arm;
         // The slide is worked out from the same record and handed to the loader, so the arm and
         // its slide belong to the same position.
         axles::LoadTorqueArm(o.Record, TorqueArmSlide(o.Record), arm);
         const axles::tTorqueArmTexts t = axles::TorqueArmTexts(arm);
         // The texts are separate fields, gathered here into an array so that CheckTexts can walk
         // them. A field added to the struct is checked only if it is also added to this list.
         CheckTexts(std::array{t.Ride, t.Roll, t.SteerChange, t.Rotation, t.Slide, t.Movement, t.CheckRight,
                               t.CheckLeft, t.DiagonalRight, t.DiagonalLeft});
         tDrawingUnit plan, side;
         tViews views;
         axles::DrawTorqueArmPlan(arm, plan, views.Box(), 640, 480);
         axles::DrawTorqueArmSide(arm, side, views.Box(), 640, 480);
       }},
      {"TGeoSolidTwistBendForm",
       [](const tOpening& o) {
         axles::tTwistBend axle;
         axles::LoadTwistBend(o.Record, axle);
         // No texts or figures are checked directly in this entry; its check on values is the
         // texts the four views draw, read when views is destroyed.
         std::array<tDrawingUnit, 4> units;
         tViews views;
         axles::DrawTwistBendPlan(axle, units[0], views.Box(), 640, 480);
         axles::DrawTwistBendFocus(axle, units[1], views.Box(), 640, 480);
         axles::DrawTwistBendSide(axle, units[2], views.Box(), 640, 480);
         axles::DrawTwistBendMagnified(axle, units[3], views.Box(), 640, 480);
       }},
      {"TGeoSolidSwaybarForm",
       [](const tOpening& o) {
         axles::tSolidSwaybar bar;
         axles::LoadBarPoints(o.Record, bar);
         // Solved before the views are made; the texts it returns are checked whether or not a
         // view shows them.
         CheckTexts(axles::SolveBar(bar));
         std::array<tDrawingUnit, 3> units;
         tViews views;
         // The cast relies on tBarView numbering its views 0, 1 and 2. Another view would need
         // both the loop bound and the array of units enlarged.
         for (int v = 0; v < 3; ++v)
           axles::DrawBarView(bar, static_cast<axles::tBarView>(v), units[static_cast<std::size_t>(v)], views.Box(),
                              640, 480);
       }},
      {"TGeoJacobsForm",
       [](const tOpening& o) {
         axles::tJacobsLadder ladder;
         axles::LoadJacobsPoints(o.Record, ladder);
         axles::ComputeJacobs(ladder);
         tDrawingUnit rear, plan;
         tViews views;
         axles::DrawJacobsView(ladder, axles::tJacobsView::Rear, rear, views.Box(), 640, 480, 900);
         axles::DrawJacobsView(ladder, axles::tJacobsView::Plan, plan, views.Box(), 640, 480, 900);
         // The views' texts are also asked for directly, in addition to those recorded on the
         // canvases.
         CheckTexts(axles::JacobsViewTexts(ladder, axles::tJacobsView::Rear));
         CheckTexts(axles::JacobsViewTexts(ladder, axles::tJacobsView::Plan));
       }},
      {"TRearAxleRotationForm",
       [](const tOpening& o) {
         axles::tAxleRotation axle;
         axles::LoadAxleRotation(o.Record, axle);
         const axles::tAxleListing listing = axles::ListAxleRotation(axle);
         // The figures are checked as numbers here, without going through any formatting to text.
         for (const double value : {listing.IJ, listing.IJchange, listing.UV, listing.UVchange, listing.Pinion})
           CheckFigure(value);
         tDrawingUnit unit;
         tViews views;
         axles::DrawAxleRotation(axle, unit, views.Box(), 640, 480);
       }},
      {"TGeoLiveAxleForm",
       [](const tOpening& o) {
         // This opening hands over figures alone, so no tViews is made and no paint is begun.
         const axles::tLiveAxleCoefs coefs = axles::ComputeLiveAxleCoefs(o.Record, false);
         for (const double value : {coefs.PanhardLeft, coefs.PanhardRight, coefs.TireLoadLeft, coefs.TireLoadRight})
           CheckFigure(value);
       }},
      {"TGeoLiveAxleDisplaceForm",
       [](const tOpening& o) {
         const axles::tAxleDisplacement d = axles::ComputeAxleDisplacement(o.Record);
         for (const double value : {d.TravelLeft, d.TravelRight, d.SpringLeft, d.SpringRight, d.RatioLeft,
                                    d.RatioRight, d.EstimatedRoll, d.ArctanRoll, d.EstimatedRide})
           CheckFigure(value);
       }},
      {"TGeoRearAxleForcesForm",
       [](const tOpening& o) {
         // The same default options go to the geometry and to the solver, so both work under the
         // same assumptions.
         const tLiveAxleOptions options;
         const tLiveAxleGeometry geometry = DefineAxleGeometry(o.Record, options);
         // The result is not kept: the call is made so that a crash or a sanitizer report in the
         // solver shows. The drawing below is made from the geometry.
         SolveAxleForces(geometry, options);
         tViews views;
         // Three boxes are made within one call. Their order of creation is unspecified in C++,
         // which does not matter because they are all the same size.
         DrawLiveAxleViews(LiveAxleDrawingOf(o.Record, geometry), views.Box(), views.Box(), views.Box());
       }},
      {"TGeoBendingBarForm",
       [](const tOpening& o) {
         const bars::tBendingBar bar = bars::AnalyseBendingBar(o.Record);
         CheckFigure(bar.Deflection);
         CheckFigure(bar.BarLength);
         tDrawingUnit rear, plan;
         tViews views;
         bars::DrawBendingRearView(bar, 100.0, rear, views.Box());
         bars::DrawBendingPlanView(bar, 100.0, plan, views.Box());
       }},
      {"TGeoSwaybarLoadForm",
       [](const tOpening& o) {
         bars::tSwaybarLoad load;
         bars::ComputeSwaybarLoad(o.Record, false, load);
         // Works on the Rates inside load, after the load has been computed and before the texts
         // and the bar section use them.
         bars::ComputeBarRates(load.Rates);
         CheckTexts(bars::EffectTexts(load));
         tDrawingUnit three, section;
         tViews views;
         // The side is passed as an index here, 0 for right and 1 for left.
         bars::DrawSwaybarThreeViews(load, o.Right ? 0 : 1, 100.0, three, views.Box());
         bars::DrawBarSection(load.Rates, 100.0, section, views.Box());
       }},
      {"TGeoTbarForm",
       [](const tOpening& o) {
         const bars::tTbarAnalysis analysis = bars::AnalyseTbar(o.Record);
         CheckTexts(bars::ShownTbarChecks(analysis, true));
         tViews views;
         // The drawing runs only for a record that passes its own test. Otherwise views holds no
         // canvas and its destructor has nothing to check, but the texts above have been checked
         // all the same.
         if (bars::TbarViewsDrawable(o.Record)) bars::DrawTbarViews(o.Record, analysis, {}, views.Box());
       }},
      {"TGeoPivotSpringForm",
       [](const tOpening& o) {
         // Both sides come from one call, with index 0 drawn as the right side and 1 as the left,
         // so the side chosen by the input is not used.
         const auto sides = ComputeSpringOnRod(o.Record);
         tViews views;
         for (int s = 0; s < 2; ++s) {
           CheckTexts(SpringOnRodTexts(sides[static_cast<std::size_t>(s)], o.Record.Current_Ride));
           // Four views for each of two sides put eight canvases in the one tViews, and all are
           // checked together at the end.
           for (int view = 0; view < 4; ++view)
             DrawSpringOnRod(sides[static_cast<std::size_t>(s)], {.Right = s == 0, .View = view},
                             o.Record.Current_Ride, views.Box());
         }
       }},
      {"THalfshaftForm",
       [](const tOpening& o) {
         const tHalfshaftReport report = HalfshaftReport(o.Record);
         CheckTexts(report.Lines);
         tViews views;
         DrawHalfshaft(o.Record, report, o.Right, 100.0, views.Box());
       }},
      {"TDriveshaftForm",
       [](const tOpening& o) {
         const tDriveshaftReport report = DriveshaftReport(o.Record);
         CheckTexts(report.Lines);
         tViews views;
         DrawDriveshaft(o.Record, report, 100, views.Box());
       }},
      {"TGeoWattsLinkForm",
       [](const tOpening& o) {
         const tWattsLinkDisplay display = WattsLinkDisplay(o.Record);
         CheckTexts(WattsEstimate(display).Messages);
         tViews views;
         // Both values of the flag are drawn, so an input covers the two forms of the picture.
         DrawWattsLink(o.Record, display, false, views.Box());
         DrawWattsLink(o.Record, display, true, views.Box());
       }},
      {"TGeoPanhardForm",
       [](const tOpening& o) {
         const tPanhardDisplay display = PanhardDisplay(o.Record);
         CheckFigure(display.StaticAngle);
         CheckFigure(display.DynamicAngle);
         tViews views;
         DrawPanhard(o.Record, display, views.Box());
       }},
      {"TGeoSpringLowerLinkForm",
       [](const tOpening& o) {
         const tSpringOnLink spring = ComputeSpringOnLink(o.Record, o.Right);
         // The details are taken from the record and the computed spring together, so both must be
         // of the same position and side.
         CheckTexts(SpringOnLinkDetails(o.Record, spring));
         CheckFigure(spring.ChangeSpring);
         CheckFigure(spring.ChangeExtend);
         tViews views;
         DrawSpringOnLink(o.Record, spring, 100.0, views.Box());
       }},
      {"TGeoSpringMotionForm",
       [](const tOpening& o) {
         point_motion::tPointMotion motion;
         // The side is set before Activate, which is given only the record and so must find the
         // side in the model.
         motion.RightSide = o.Right;
         motion.Activate(o.Record);
         tViews views;
         for (int view = 0; view < 3; ++view) point_motion::DrawMotionView(o.Record, motion, view, false, views.Box());
         // A fourth drawing, with the flag turned on, of the view number the model itself holds
         // after Activate.
         point_motion::DrawMotionView(o.Record, motion, motion.MagnifiedView, true, views.Box());
       }},
      {"TAuxiliaryForm",
       [](const tOpening& o) {
         // All three members are analysed for every input, each with a result of its own.
         for (const int member : {auxiliary::Spring, auxiliary::Shock, auxiliary::DataPot}) {
           const auxiliary::tAuxiliaryResult result =
               auxiliary::PerformAnalysis(o.Record, {.Member = member, .RightSide = o.Right});
           // Only the text of each pair is checked, not its name.
           for (const auto& [name, text] : auxiliary::ResultLabels(result)) CheckText(text);
           // Declared inside the loop, so the canvases of one member are checked, and its paint
           // ended, before the next member is analysed.
           tViews views;
           for (const int view : {auxiliary::Rear, auxiliary::Side, auxiliary::Plan, auxiliary::ThreeViews})
             auxiliary::DrawAuxiliaryView(o.Record, result, {.View = view}, views.Box());
         }
       }},
      {"TGeoLoadAnalysisForm",
       [](const tOpening& o) {
         const tLoadAnalysis load = PerformLoadAnalysis(o.Record, true);
         CheckTexts(load.Lines);
         CheckTexts(load.Messages);
       }},
      {"TGeoThird",
       [](const tOpening& o) {
         const tThirdSpringFile third = AnalyseThirdSpring(o.Record);
         for (const double value : {third.Proportion, third.TwistAtSpring, third.NetTwist, third.DynamicRight,
                                    third.DynamicLeft, third.SolvedRight, third.SolvedLeft})
           CheckFigure(value);
         // Made anew for each opening, so nothing is carried over from an earlier car.
         tThirdSpringKept kept;
         // The span covers the one record in place, without a copy, and is valid only as long as
         // the record is.
         CheckTexts(ThirdSpringAnalysis(std::span(&o.Record, 1), true, kept));
         tViews views;
         DrawThirdSpring(o.Record, {}, views.Box());
       }},
      {"TAngleAnalysisForm",
       [](const tOpening& o) {
         // The side goes in inverted: true stands for left here, as in the front halfshaft and
         // steer link entries below.
         const tAngleReport report = AnalyseAngles(o.Record, !o.Right);
         CheckTexts(report.Lines);
         tViews views;
         // A refused report still has its lines checked, but there is no diagram to draw from it.
         if (!report.Refused) DrawAngleDiagram(report, "car.gem", "Position", views.Box());
       }},
      {"TFrontHalfshaftForm",
       [](const tOpening& o) {
         const tFrontHalfshaft shaft = AnalyseHalfshaft(o.Record, !o.Right);
         tViews views;
         // Shares its name with the function the THalfshaftForm entry calls; the argument types
         // choose this one, which draws a tFrontHalfshaft.
         DrawHalfshaft(shaft, 100.0, o.Record.Metric_Units, "Halfshaft", views.Box());
       }},
      {"TGeoSteerLinkForm",
       [](const tOpening& o) {
         const tSteerLink link = ComputeSteerLink(o.Record, !o.Right);
         tViews views;
         // An undefined link is not drawn, which leaves views empty.
         if (link.Defined) DrawSteerLink(link, 100.0, o.Record.Metric_Units, "Steer link", views.Box());
       }},
      {"TGeoRCstableForm", [](const tOpening& o) { CheckTexts(ListStableRC(o.Record, 0.0, 0.0)); }},
      {"TGeoTirePlaneForm",
       [](const tOpening& o) {
         steering::tTirePlaneAnalysis analysis;
         // The result is held by reference, so analysis stays a named local that lasts until the
         // views are drawn.
         const steering::tTirePlaneResult& r = analysis.Analyse(o.Record, o.Right);
         // Pointers let the loop visit the three columns without copying them.
         for (const steering::tTirePlaneColumn* column : {&r.Chassis, &r.TirePlane, &r.Spinning}) {
           if (!column->Formed) continue;  // shown as N/A
           CheckPoint(column->B);
           CheckPoint(column->E);
           const steering::tAxisOnGround& axis = column->Axis;
           for (const double value : {axis.Caster, axis.Kingpin, axis.Trail, axis.Offset}) CheckFigure(value);
         }
         // These belong to the whole result rather than to a column, so they are checked even when
         // no column was formed.
         for (const double value : {r.SpinAngle, r.CasterChange, r.Camber, r.Toe}) CheckFigure(value);
         tViews views;
         steering::DrawTirePlanePlan(r, o.Record.Metric_Units, 100.0, views.Box());
         steering::DrawTirePlaneSide(r, o.Record.Metric_Units, 100.0, views.Box());
       }},
      {"TGeoIndepForcesForm",
       [](const tOpening& o) {
         // The points are read for the chosen side only, and the same side is handed on to the
         // drawing below.
         const tIndepPoints points = ReadIndepPoints(o.Record, o.Right);
         const tIndepGeometry geometry = DefineIndepGeometry(points, 0.0);
         const tTieRodShare share;
         const tIndepTires tires = ReadIndepTires(o.Record);
         tViews views;
         // The braces build a temporary that lives until the call returns, long enough for all
         // three views to be drawn from it.
         DrawIndepViews({points, geometry, share, tires, o.Right, false, 100}, views.Box(), views.Box(), views.Box());
       }},
  };
  return entries;
}

}  // namespace fuzz_analyses
