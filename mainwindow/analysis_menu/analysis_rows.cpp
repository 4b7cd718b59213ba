// The opener rows of the Analysis menu, in menu order, and those of the Parts menu's part
// editors. The texts are the program's own: each refusal and no-file message is shown
// exactly as it stands.

#include <algorithm>

#include "mainwindow/analysis_menu/analysis_openers.h"

namespace {

using C = tAnalysisCheck;
using A = tAfterClose;
// One-letter aliases keep a row to a line or two. The constants are bit flags joined with |, as in
// U | S | F for AnalysisScrubCGmenu. No row sets two of R, U and A5, and a new row should keep to
// that; the pitch centre sets none of the three and carries F alone. A5 has its digit because A
// already names the tAfterClose alias just above, and a second A in this namespace would not
// compile.
constexpr unsigned R = kRecord, U = kWholeFile, A5 = kAllFiles, F = kFont, S = kState;

// A macro and not a constant, because the compiler joins only adjacent string literals: DOING
// "Origin Analysis" becomes the single text "RazOvuva  You must open a file before doing Origin
// Analysis". The two spaces after the first word and the one at the end are part of what the user
// reads, so the literal that follows starts without a space. Rows whose message runs in another
// order, such as AnalysisTierodMenu, where the opening word comes on the second line, write the
// text out in full.
#define DOING "RazOvuva  You must open a file before doing "
// The same joining with the word Geometry added. The wording does not follow the flags of the row:
// AnalysisLinks uses it with R and AnalysisIndepForces with U, so neither can be worked out from
// the other. AnalysisRCreconcile spells out its own sentence because it continues with "before
// Reconciling" and has no "doing" for the macro to end on.
#define GEOMETRY_DOING "RazOvuva  You must open a Geometry file before doing "
// First line of the refusal shared by the bell crank rows and AnalysisRadicalLink. It ends in a
// newline, so the literal after it becomes the second line, for example "RazOvuva  Reports:
// Radical Link analysis". That second line differs from row to row, some saying Analysis and some
// Reports, and so stays in the row. {file} is stored as plain text, and the two spring-attachment
// rows use the same mark after "File name"; keep its spelling alike in all of them.
#define BELL_CRANK "The suspension must have a Bell Crank {file}\n"
// A whole refusal and not a beginning: it has no closing space or newline, and both draglink rows
// use it as it stands, with nothing joined to it.
#define NO_DRAGLINK "This file does not have Draglink steering"

// Rows are filled by position, so a field put in the middle of tAnalysisRow would shift the values
// after it in the rows. To reach a late field a row must write the earlier ones:
// AnalysisDerivative gives {} and {"", ""} only to get to its option 1. Checks and refusals run in
// parallel: AnalysisAngles lists Independent, then TwoArms, and its two sentences stand in that
// order, so swap them together. A row with a single check leaves the second sentence empty. The
// option tells apart rows that share a dialog: TGeoFund appears four times, with 0 to 3.
constexpr tAnalysisRow kRows[] = {
    {"AnalysisOrigin", "TGeoOriginForm", R | F, DOING "Origin Analysis"},
    {"AnalysisFundamental", "TGeoFund", A5, DOING "Fundamental Analysis", {}, {"", ""}, 0},
    {"AnalysisDerivative", "TGeoFund", A5, DOING "Derivative Analysis", {}, {"", ""}, 1},
    // The instant centre: a solid rear axle's forces, any other suspension's instant centre.
    {"AnalysisInstantCenter", "TInsCenAnalysisForm", R | F, DOING "Instant Center Analysis"},
    {"AnalysisInstantCenter", "TGeoRearAxleForcesForm", R, DOING "Instant Center Analysis"},
    {"AnalysisCamberTheoryMenu", "TCamberAnalysisForm", R | F, DOING "Camber Analysis", {C::DoubleAarm},
     {"The Camber Explanation only works for Independent Suspensions.\nIt does not work for Five-Link independent "
      "because it is difficult\nto define a kinematic Instant Center.",
      ""}},
    {"AnalysisTierodMenu", "TTierodAnalysisForm", R | F,
     "You must open a file before doing Steering Tierod Analysis\nRazOvuva  Analysis: Steering Tierod",
     {C::Independent}, {"This analysis only applies to Independent suspensions.", ""}, -1, true, A::TieRod},
    // Roll Centers ...
    {"AnalysisRCdemo", "TGeoRCdemoForm", R | F, DOING "Stable Roll Center"},
    {"AnalysisRCstableDerivatives", "TGeoRCstableDerivativeForm", R | S, DOING "Stable Roll Center explanation"},
    {"AnalysisRCcalculator", "TGeoRCstableForm", R | F, DOING "Stable Roll Center"},
    {"AnalysisRCstableMenu", "TGeoRCstableDemoForm", R | F, DOING "Stable Roll Center explanation"},
    {"AnalysisRCvariationMenu", "TGeoRCvariationForm", R | F, DOING "Stable Roll Center explanation"},
    {"AnalysisRCstableGeometryMenu", "TGeoRCstableGeometryForm", R | F, DOING "Stable Roll Center: Geometric method",
     {}, {"", ""}, -1, true, A::StableRc},
    {"AnalysisRCstableNumericMenu", "TGeoRCstableNumericalForm", R | F, DOING "Stable Roll Center: Numeric method",
     {}, {"", ""}, -1, true, A::StableRc},
    {"AnalysisRC4barEstimateMenu", "TGeoRCestimateForm", R | F, DOING "Estimate Suspension Derivatives"},
    {"AnalysisRC4barDebugDesiredMenu", "TGeoRCdebugDesiredForm", R | F, DOING "Debug Desired A-arm length"},
    {"AnalysisRCfundamentalMenu", "TGeoRCfundamentalForm", R | F, DOING "Roll Center Fundamental explanation"},
    {"AnalysisRCmovementMenu", "TGeoRCmovementForm", R | F, DOING "Roll Center Movement explanation"},
    {"AnalysisRC_4barTheoryMenu", "TGeoRC_4barTheoryForm", R | F, DOING "Roll Center 4-Bar Theory explanation"},
    // The top level again.
    // The angles are those of two A-arms: the dialog's own sentence for the independent
    // suspensions that have none.
    {"AnalysisAngles", "TAngleAnalysisForm", U | F, DOING "Angle Analysis", {C::Independent, C::TwoArms},
     {"The Angle Analysis only works for Independent Suspensions.",
      "Angle analysis only works for Double A-arm suspensions."}},
    {"Analysis3dAngles", "TGeoAngle3dForm", U, GEOMETRY_DOING "3-D angle analysis"},
    {"AnalysisSteerLinkMenu", "TGeoSteerLinkForm", R | F, DOING "Steer-Link Analysis", {C::SteerLink},
     {"This is not a Steer-Link type suspension", ""}},
    {"AnalysisTirePlane", "TGeoTirePlaneForm", R | F, DOING "Tire Plane Analysis"},
    {"AnalysisCasterTheoryMenu", "TGeoCasterTheoryForm", R | F, DOING "Caster Theory Analysis"},
    {"AnalysisKingpinTheoryMenu", "TGeoKingpinTheoryForm", R | F, DOING "Kingpin Theory Analysis"},
    // Option 0: the caster in the side view, not the kingpin.
    {"AnalysisCasterGainMenu", "TGeoCasterGainForm", R | F, DOING "Caster Gain Analysis", {}, {"", ""}, 0},
    {"AnalysisScrubCGmenu", "TGeoScrubCGForm", U | S | F, DOING "Scrub CG Analysis"},
    {"AnalysisAarm", "TGeoAarmForm", R | F, DOING "A-Arm Analysis", {C::Independent},
     {"The A-Arm Analysis only works for Independent Suspensions.", ""}},
    {"AnalysisSideViewSwingArm", "TSVSAanalysisForm", R | F, DOING "Side-View Swing-Arm Analysis"},
    {"AnalysisAntiDive", "TGeoAnti", A5, DOING "Anti calculations"},
    {"AnalysisZorurozeMenu", "TZorurozeForm", R | F, DOING "Zoruroze Analysis"},
    {"AnalysisBirdcageMenu", "TBirdcageForm", R | F, DOING "Birdcage Analysis", {C::SolidRearAxle},
     {"The Birdcage Analysis only works for Solid Rear-axle Suspensions.", ""}},
    {"AnalysisWTCCmenu", "TGeoWTCCForm", R | F, DOING "WTCC Analysis"},
    // The pitch centre pairs a front and a rear record (its own command).
    {"AnalysisPitchCenter", "TGeoPitchCenterForm", F,
     "RazOvuva  You must open a Front Suspension file AND a Rear Suspension file before doing Pitch Center Analysis"},
    {"AnalysisForceBasedRC", "TGeoForceBasedRCForm", U, GEOMETRY_DOING "Force-based RC analysis"},
    {"AnalysisRCreconcile", "TGeoRCreconcileForm", U | F,
     "RazOvuva  You must open a Geometry file before Reconciling Roll Centers"},
    // Solid Rear-axle analysis ...
    {"AnalysisSolidRearAxle", "TRearaxleForm", R | F, DOING "Rearaxle Analysis", {C::SolidRearAxle},
     {"Rearaxle Analysis only works for solid rearaxle suspensions.\nRazOvuva  Reports: Rearaxle Center", ""}},
    {"AnalysisRearAxleRotation", "TRearAxleRotationForm", U,
     "RazOvuva  You must open a Rear-axle file before doing Rear-Axle Rotation analysis"},
    // The live axle works on the current rear file (its own command).
    {"AnalysisLiveRearAxle", "TGeoLiveAxleForm", R, "RazOvuva  You must open a Rear file before doing Live Axle forces"},
    {"AnalysisRearAxleForces", "TGeoRearAxleForcesForm", R, GEOMETRY_DOING "Live Axle forces"},
    {"AnalysisRollAxis", "TGeoRollAxisForm", R, GEOMETRY_DOING "Live Axle Roll Axis"},
    {"AnalysisLiveAxleDisplacement", "TGeoLiveAxleDisplaceForm", R, DOING "Axis of Live-Axle Spring Displacement",
     {C::SolidRearAxle},
     {"Live-Axle Spring Displacement only works for certain suspensions.\nRazOvuva  Analysis: Live-Axle Spring "
      "Displacement",
      ""}},
    {"AnalysisDriveAngleSteer", "TDriveAngleAnalysisForm", R | F, DOING "Drive Angle Analysis", {C::SolidRearAxle},
     {"The Drive Angle Explanation only works for Solid Rear-axle Suspensions.", ""}},
    {"AnalysisTorqueArm", "TGeoTorqueArmForm", R | F, DOING "Torque Arm Analysis", {C::TorqueArm},
     {"The Torque Arm analysis only works for Torque Arm Solid Rear-axle Suspensions.\nThe forward attachments "
      "slide forward and backward as the axle rotates.\nSee TorqueArmDemo.gem",
      ""}},
    // A solid axle without the part an analysis turns is told what it lacks, not that it
    // is no solid axle.
    {"AnalysisJacobsMenu", "TGeoJacobsForm", R | F, DOING "Jacob's Ladder Analysis",
     {C::SolidRearAxle, C::RockerAxis},
     {"The Jacob's Ladder analysis only works for Solid Rear-axle Suspensions.",
      "The Jacob's Ladder analysis requires a rocker turning on a pivot axis (points 29 and 30)."}},
    {"AnalysisSolidSwaybarMenu", "TGeoSolidSwaybarForm", R | F, DOING "Swaybar Analysis",
     {C::SolidRearAxle, C::Swaybar},
     {"The Solid Axle Swaybar analysis only works for Solid Rear-axle Suspensions.",
      "The Solid Axle Swaybar analysis requires a Swaybar."}},
    // The twist and bend of any four-link axle, bending by design or not.
    {"AnalysisTwistBendMenu", "TGeoSolidTwistBendForm", R | F, DOING "Twist and Bend Analysis", {C::SolidRearAxle},
     {"The Solid Axle Twist and Bend analysis only works for Solid Rear-axle Suspensions.", ""}},
    {"AnalysisSolidAxleSteerMenu", "TGeoSolidSteerForm", R | F, DOING "Solid-Axle Steering Analysis",
     {C::SolidSteer}, {"The Solid Axle Steering analysis only works for Solid Rear-axle Suspensions which steer.", ""},
     -1, true, A::NeedSolve},
    {"AnalysisBearingTwistMenu", "TGeoSolidAbsorbTwistForm", R | F, DOING "Bearings absorb Twist Analysis",
     {C::SolidRearAxle}, {"The Bearings absorb Twist analysis only works for Solid Rear-axle Suspensions.", ""}},
    // The top level again.
    {"AnalysisIndepForces", "TGeoIndepForcesForm", U, GEOMETRY_DOING "Independent forces"},
    {"AnalysisAxisRotation", "TAxisRotationForm", R | F, DOING "Axis of Rotation Analysis", {C::Independent},
     {"Axis of Rotation Analysis only works for certain suspensions.\nThey must be independent A-arm "
      "suspensions\nRazOvuva  Analysis: Axis of Rotation",
      ""}},
    {"AnalysisLinks", "TGeoLinkForm", R, GEOMETRY_DOING "Links Analysis"},
    {"AnalysisAuxiliary", "TAuxiliaryForm", U, GEOMETRY_DOING "Auxiliary Analysis"},
    {"AnalysisRisingRate", "TGeoFund", A5, DOING "Rising Rate Analysis", {}, {"", ""}, 2},
    {"AnalysisFundRC", "TGeoFund", A5, DOING "Fundamental Roll Center Analysis", {}, {"", ""}, 3},
    // Anti-roll bars ...
    {"AnalysisThirdSpring", "TGeoThird", A5 | F, DOING "Third-spring calculations"},
    {"AnalysisTbar", "TGeoTbarForm", R | F, DOING "T=Bar analysis", {C::Tbar},
     {"RazOvuva  This file does not have a T-Bar anti-roll bar (swaybar)", ""}},
    {"AnalysisBendingBar", "TGeoBendingBarForm", R | F, DOING "bending Bar Analysis", {C::BendingBar},
     {"Analysis of Bending bar requires Bell-Crank pivots and\nData pots attached to those bell cranks.", ""}},
    {"AnalysisAntiRollJig", "TGeoSwaybarJigForm", R | F, DOING "Swaybar Jig Analysis", {C::Swaybar},
     {"Analysis of Swaybar Jig requires a Swaybar.", ""}},
    {"AnalysisSwaybarLoadMenu", "TGeoSwaybarLoadForm", R | F, DOING "Swaybar Load Analysis", {C::Swaybar},
     {"Analysis of Swaybar Load requires a Swaybar.", ""}},
    // Bell-Crank analysis ...: the family's four routines, each under its own item's name
    // (the axis routine's option is its start mode: 1 the rotation analysis).
    {"AnalysisBellCrankAxis", "TGeoBellCrankAxisForm", R, DOING "Bell Crank Axis Analysis", {C::BellCrank},
     {BELL_CRANK "RazOvuva  Analysis: Bell Crank Axis analysis", ""}, 0, true, A::BellCrankAxis},
    {"AnalysisBellCrankDesign", "TGeoBellCrankDesignForm", R, DOING "Bell Crank Design", {C::BellCrank},
     {BELL_CRANK "RazOvuva  Analysis: Bell Crank Design analysis", ""}, -1, true, A::RecomputeAll},
    {"AnalysisBellCrankRotation", "TGeoBellCrankRotationForm", R, DOING "Bell Crank Rotation Analysis",
     {C::BellCrank}, {BELL_CRANK "RazOvuva  Analysis: Bell Crank Rotation", ""}},
    {"AnalysisBellCrankForces", "TGeoForceSpecialForm", R, DOING "Force Computations"},
    {"AnalysisBellCrankOrig", "TGeoBellCrankForm", R | F, DOING "Bell Crank Analysis", {C::BellCrank},
     {BELL_CRANK "RazOvuva  Analysis: Bell Crank analysis", ""}},
    // The top level again.
    {"AnalysisRadicalLink", "TGeoRadicalLinkForm", R | F, DOING "Radical Link Analysis", {C::BellCrank},
     {BELL_CRANK "RazOvuva  Reports: Radical Link analysis", ""}},
    {"AnalysisMacStrut", "TGeoMacStrutForm", R | F, DOING "MacPherson Strut Analysis", {C::Strut},
     {"Analysis of MacPherson Strut requires a MacPherson Strut suspension.", ""}},
    {"AnalysisPointMotionMenu", "TGeoSpringMotionForm", R | F, DOING "Point Motion Analysis"},
    {"AnalysisSpringAttachedToLink", "TGeoSpringLowerLinkForm", R | F, DOING "Spring-attached-to-Lower-Link analysis",
     {C::SpringOnLowerLink},
     {"The suspension must have Springs attached to the Lower Link\nFile name {file}\nRazOvuva  Reports: "
      "Spring-attached-to-Lower-Link analysis",
      ""}},
    {"AnalysisPivotSpring", "TGeoPivotSpringForm", R | F, DOING "Spring-attached-to-Push/Pull rod Analysis",
     {C::SpringOnBellCrank},
     {"The suspension must have a Bell Crank and Springs\nFile name {file}\nRazOvuva  Analysis: "
      "Spring-attached-to-Push/Pull rod analysis",
      ""}},
    {"AnalysisLoadMenu", "TGeoLoadAnalysisForm", R, DOING "Load Analysis"},
    {"AnalysisTireForces", "TGeoTireLoadsForm", R, DOING "Tire Loads analysis", {C::DoubleAarm},
     {"Tire Loads only available for Double A-arm suspensions", ""}},
    // The stiffness solves the files before its dialog and keeps the fit-forms option.
    {"AnalysisRideRollStiffnessMenu", "TGeoStiffnessForm", U | F | S, DOING "Ride and Roll Stiffness Analysis", {},
     {"", ""}, -1, false, A::None, false, false},
    {"AnalysisDraglink", "TGeoDragA", R | F, DOING "Draglink Steering Analysis", {C::DragLink}, {NO_DRAGLINK, ""}, -1,
     false, A::None, true},
    {"AnalysisJigDraglink", "TGeoJigDragForm", R | F, DOING "Draglink Steering Analysis", {C::DragLink},
     {NO_DRAGLINK, ""}},
    // Watt's link or Panhard rod, by the axle's lateral link (its own command).
    {"AnalysisWattsLink", "TGeoWattsLinkForm", R | F, DOING "Watts Link or Panhard rod Analysis"},
    {"AnalysisWattsLink", "TGeoPanhardForm", R | F, DOING "Watts Link or Panhard rod Analysis"},
    {"AnalysisAckermann", "TAckermanForm", R | F, DOING "Ackerman Analysis"},
    // The jig-built corner is a double A-arm or a strut.
    {"AnalysisDuzurIvovEraroMenu", "TGeoIndepBumpSteerForm", R, DOING "Total Bump Steer", {C::DoubleAarm},
     {"This analysis only applies to Independent suspensions.", ""}, -1, true, A::TieRod},
    {"AnalysisSteeringAxis", "TSteerAxisForm", R | F, DOING "Steering Axis Analysis"},
    {"AnalysisFiveLinkMenu", "TFiveLinkVirtualForm", R | F, DOING "5-Link Virtual Ball Joint Analysis",
     {C::Independent, C::FiveLinkOrStrut},
     {"RazOvuva  5-Link Virtual Ball Joint analysis only apply to independent suspensions.",
      "RazOvuva  The 5-Link Virtual Ball Joint only applies to 5-Link suspensions\nand Multi-Link MacPherson Strut "
      "suspensions."}},
    // Halfshaft or driveshaft, by the suspension (its own command).
    {"AnalysisHalfshaft", "THalfshaftForm", R | F,
     "You must open a file before doing Halfshaft Angle Analysis\nRazOvuva  Analysis: Halfshaft", {C::Halfshaft},
     {"This file does not have a Halfshaft or Driveshaft.\nRazOvuva  Reports: Halfshaft", ""}},
    {"AnalysisHalfshaft", "TDriveshaftForm", R | F,
     "You must open a file before doing Halfshaft Angle Analysis\nRazOvuva  Analysis: Halfshaft", {C::Halfshaft},
     {"This file does not have a Halfshaft or Driveshaft.\nRazOvuva  Reports: Halfshaft", ""}},
    {"AnalysisFrontHalfshaft", "TFrontHalfshaftForm", R | F,
     "You must open a file before doing New Halfshaft Analysis\nRazOvuva  Analysis: New Halfshaft",
     {C::Halfshaft, C::Independent},
     {"This file does not have a Halfshaft.\nRazOvuva  Analysis: NewHalfshaft",
      "This analysis only applies to Independent suspensions."}},
    {"AnalysisTireSquish", "TGeoTireDeflectForm", R | F, DOING "Tire Deflection Analysis"},
    {"AnalysisLinkForcesRoll", "TGeoForceForm", R | F, DOING "Force Computations"},
    {"AnalysisLinkForcesPitch", "TGeoForcePitchForm", R | F, DOING "Force Computations"},
    {"AnalysisDatumRollCenter", "TGeoDatumRCForm", R | F, DOING "Datum Roll Center Analysis"},
    {"AnalysisForceComputations", "TGeoForceCompForm", U | F, DOING "Force Computations"},
    // The overlay solves every file again after it closes (its own command).
    {"AnalysisOverlay3D", "TGeoOverlayForm", U, "You must open a file before rendering a 3-D drawing",
     {C::SolidModel},
     {"You can not use the Solid Model rendering without selecting the Solid Model option.\nThis can be done in "
      "Edit: Sketch",
      ""}},
    {"AnalysisFourBar", "TFourBarForm", R | F, DOING "4-bar linkage Analysis"},
    // The Edit menu's calculators beside the car: silent without a file, nothing handed back.
    {"EditHubCenter", "TGeoHubCenterForm", U | F, "", {}, {"", ""}, -1, false, A::None, false, false},
    {"EditAxisCalculator", "TGeoAxisCalculatorForm", U, "", {}, {"", ""}, -1, false, A::None, false, false},
    {"EditCGcalculate", "TCGcalculateForm", R | F, "", {}, {"", ""}, -1, false, A::None, false, false},
    // The wheel-travel limits editor hands the record back as it came; its limits are the program's.
    {"EditLimits", "TGeoTravelLimitsForm", R, "RazOvuva  You must open a file before Calculating Limits", {},
     {"", ""}, -1, true},
    {"EditCoords", "TGeoCoordsForm", U | F, "", {}, {"", ""}, -1, false, A::None, false, false},
    // The Parts menus' part editors, under their routines' names.
    {"ProcessPart2points", "TGeoEdit2pointsForm", U | F, "There are no files open", {}, {"", ""}, -1, true,
     A::PartEdited},
    {"ProcessPartUpright", "TGeoEditFixtureForm", U | F, "There are no files open", {}, {"", ""}, -1, true,
     A::PartEdited},
};

#undef DOING
#undef GEOMETRY_DOING
#undef BELL_CRANK
#undef NO_DRAGLINK

}  // namespace

// Hands out a view of the table itself, in the order written above, and copies nothing. The array
// has static storage, so the span and pointers to its rows stay good for the whole run, and its
// length comes from the array type, so a new row needs no count changed. A caller that walks the
// span meets AnalysisInstantCenter, AnalysisWattsLink and AnalysisHalfshaft twice each, and after
// the Analysis rows it reaches those of the Edit menu and the part editors.
std::span<const tAnalysisRow> AnalysisRows() { return kRows; }

// Finds a row by its item name alone and returns the first match, which makes the order of rows
// with the same name matter. AnalysisInstantCenter gives the TInsCenAnalysisForm row,
// AnalysisWattsLink the TGeoWattsLinkForm row and AnalysisHalfshaft the THalfshaftForm row; their
// second rows can't be reached this way and need the overload that also takes the dialog. Swapping
// two such rows would change what this returns without any error.
const tAnalysisRow* FindAnalysisRow(std::string_view item) {
  // The comparison is exact, with case and full length counted, and the names follow no single
  // pattern: AnalysisScrubCGmenu has a small m where AnalysisLoadMenu has a capital, and
  // AnalysisAarm has no ending at all. "AnalysisScrubCGMenu" therefore finds nothing. An empty
  // name finds nothing either, as no row has one.
  const auto found = std::ranges::find_if(kRows, [item](const tAnalysisRow& row) { return row.Item == item; });
  // The end test has to come first, since the end position is not a row and must not be
  // dereferenced. The result points into the table, so the caller does not own it and must not
  // delete it; null means that no row has this name.
  return found == std::end(kRows) ? nullptr : &*found;
}

// Finds the row for one item and one dialog, which is how the second row of a shared item is
// reached: AnalysisHalfshaft with TDriveshaftForm, for example. Neither name is enough alone,
// because dialogs repeat as well. TGeoRearAxleForcesForm stands under AnalysisInstantCenter and
// under AnalysisRearAxleForces, with different no-file messages. No pair occurs twice in the
// table, so here the order of the rows does not matter; a new row must keep the pair unique.
const tAnalysisRow* FindAnalysisRow(std::string_view item, std::string_view dialog) {
  // Both names must match in the same row. A known item with a dialog that belongs to another
  // item, such as AnalysisWattsLink with TDriveshaftForm, is not found, and there is no falling
  // back to the first row of that item.
  const auto found = std::ranges::find_if(
      kRows, [&](const tAnalysisRow& row) { return row.Item == item && row.Dialog == dialog; });
  // Null when the pair is not in the table, even if each name occurs somewhere in it; otherwise a
  // pointer into the static table, as with the other overload.
  return found == std::end(kRows) ? nullptr : &*found;
}
