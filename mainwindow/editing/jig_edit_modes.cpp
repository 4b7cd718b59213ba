/*
 * Ties the edit number and the edited side to one jig of the current file's record, makes that jig
 * when needed and draws it. Entering a mode runs PrepareJigEditMode, then SetEditJigMode, which
 * colours the need panel and asks the window to paint; the painting itself is done by
 * DrawJigPanel, one box at a time. JigOfMode is the table shared by the message, the visibility
 * test and the drawing. Apart from the number given to PrepareJigEditMode, the functions read the
 * edit number, side and mode from MainWindowState, so those must be set before the call.
 */
#include "mainwindow/editing/jig_edit_modes.h"

#include <string>

#include "geometry/geometry_record.h"
#include "jigs/jig_double_aa_preparation.h"
#include "jigs/jig_drawing_rear.h"
#include "jigs/jig_part_jigs.h"
#include "jigs/jig_pitman_arm.h"
#include "jigs/jig_plots.h"
#include "mainwindow/editing/assemble_drawing.h"
#include "mainwindow/editing/assemble_panels.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/program_state.h"

tJigEditModeState JigEditModeState;
// The variable exists so that its initialiser runs at program start and registers the reset; its
// value is not read.
[[maybe_unused]] static const bool kJigEditModeRegistered =
    platform::RegisterProgramState([] { JigEditModeState.Reset(); });

namespace {

using R = TSuspensionGeometryRecord;

tMainWindowState& St() { return MainWindowState; }
// File numbers start at 1, so with no open file no number passes. CurrentUnit makes no such test
// itself, and its callers must do it first.
bool ValidCurrentFile() { return St().nGeoFeature >= 1 && St().nGeoFeature <= St().nGeoFiles; }
tGeometryUnit& CurrentUnit() { return St().GeoFile(St().nGeoFeature); }
// An EditSides of 2 means left; any other value is treated as right.
bool LeftSide() { return St().Display.EditSides == 2; }

// The jig one edit number draws: its presence flag and name on the edited side, the jig,
// and how its two views are drawn.
enum class tJigDrawing { Arm, Fixture, Base, RearLinks };
// The table fills this by position and leaves the tail to the defaults, so a short entry is a
// sided arm jig titled ShowSides. A field inserted in the middle would shift the values of the
// entries.
struct tJigOfMode {
  bool R::*have = nullptr;
  const char* flag = "";
  const char* messageFlag = "";  // the flag's name in the message, where it differs
  tJigAarmData R::*jig = nullptr;
  tJigDrawing drawing = tJigDrawing::Arm;
  tJigPartType kind = tJigPartType::RearAxle;
  bool sided = true;
  const char* title1 = "ShowSides";
  const char* title2 = "ShowSides";
};

// Fills mode and returns true for a number with a jig drawing; otherwise mode stays as it was. The
// pairs 201 and 206, 202 and 207, 203 and 208 share a jig. Numbers such as 209 or 226 can be
// prepared but have no drawing, so they end in the default.
bool JigOfMode(int n, bool left, tJigOfMode& mode) {
  using P = tJigPartType;
  switch (n) {
    case 201:
    case 206:
      mode = left ? tJigOfMode{&R::Have_LeftLower, "Have_LeftLower", "", &R::LeftLowerJig}
                  : tJigOfMode{&R::Have_RightLower, "Have_RightLower", "", &R::RightLowerJig};
      return true;
    case 202:
    case 207:
      mode = left ? tJigOfMode{&R::Have_LeftUpper, "Have_LeftUpper", "", &R::LeftUpperJig}
                  : tJigOfMode{&R::Have_RightUpper, "Have_RightUpper", "", &R::RightUpperJig};
      return true;
    case 203:
    case 208:
      mode = left ? tJigOfMode{&R::Have_LeftFix, "Have_LeftFix", "", nullptr, tJigDrawing::Fixture}
                  : tJigOfMode{&R::Have_RightFix, "Have_RightFix", "", nullptr, tJigDrawing::Fixture};
      return true;
    case 211:
      mode = left ? tJigOfMode{&R::Have_LeftPushPull, "Have_LeftPushPull", "", &R::LeftPushPullJig, tJigDrawing::Base,
                               P::PushPullRod}
                  : tJigOfMode{&R::Have_RightPushPull, "Have_RightPushPull", "", &R::RightPushPullJig,
                               tJigDrawing::Base, P::PushPullRod};
      return true;
    case 212:
      mode = left ? tJigOfMode{&R::Have_LeftBellCrank, "Have_LeftBellCrank", "", &R::LeftBellCrankJig,
                               tJigDrawing::Base, P::BellCrank}
                  : tJigOfMode{&R::Have_RightBellCrank, "Have_RightBellCrank", "", &R::RightBellCrankJig,
                               tJigDrawing::Base, P::BellCrank};
      return true;
    case 213:
      mode = left ? tJigOfMode{&R::Have_LeftDragLink, "Have_LeftDragLink", "", &R::LeftDragLinkJig, tJigDrawing::Base,
                               P::DragLink}
                  : tJigOfMode{&R::Have_RightDragLink, "Have_RightDragLink", "", &R::RightDragLinkJig,
                               tJigDrawing::Base, P::DragLink};
      return true;
    case 214:
      // The paint box shows the first name and the message the second, here and for 223. The false
      // marks a jig without sides, so the edited side does not matter.
      mode = {&R::Have_DragLinkCross, "Have_DragLinkCrossTie", "Have_DragLinkCross", &R::DragLinkCrossJig,
              tJigDrawing::Base, P::CrossTie, false, "Jig", "Jig"};
      return true;
    case 215:
      mode = {&R::Have_PitmanArm, "Have_PitmanArm", "", &R::PitmanArmJig, tJigDrawing::Base, P::PitmanArm, false,
              "Jig", "Body"};
      return true;
    case 221:
      mode = left ? tJigOfMode{&R::Have_RearLeftJig, "Have_RearLeftJig", "", &R::RearLeftJig, tJigDrawing::Base,
                               P::RearAxle, true, "Jig", "Body"}
                  : tJigOfMode{&R::Have_RearRightJig, "Have_RearRightJig", "", &R::RearRightJig, tJigDrawing::Base,
                               P::RearAxle, true, "Jig", "Body"};
      return true;
    // The rear links have neither flag nor jig and are drawn from the whole record. Users of the
    // table must therefore test have for null before they follow it.
    case 222: mode = {nullptr, "", "", nullptr, tJigDrawing::RearLinks}; return true;
    case 223:
      mode = {&R::Have_RearAxleJig, "Have_RearaxleJig", "Have_RearAxleJig", &R::RearAxleJig, tJigDrawing::Base,
              P::RearAxle, false, "Jig", "Body"};
      return true;
    default: return false;
  }
}

void Clear(platform::Canvas& canvas, int width, int height) {
  canvas.pen = {platform::colors::Black, 1, platform::PenStyle::Solid};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.Rectangle({0, 0, width, height});
}

// The backup a jig edit's undo uses when a jig is missing, then the jigs of the part
// (a wrapper makes only the missing ones, and may load the assembly targets).
void Prepare(int n, const std::string& part, bool missing, void (*make)(R&, int)) {
  tGeometryUnit& unit = CurrentUnit();
  // The backup must come before make, which works on the live record; taken later it would hold
  // the new jigs. For number 211 its text is "SetEditNumber=211", a line break and "Push-Pull and
  // Bell-Crank".
  if (missing) unit.BackupPoints("SetEditNumber=" + std::to_string(n) + "\r\n" + part);
  make(unit.Geometry(), St().Display.EditSides);
}

}  // namespace

// Returns false only for a number outside the prepared ranges. Without a current file it returns
// true but makes nothing and leaves EditJigMode alone, so true does not mean that a jig exists.
bool PrepareJigEditMode(int n, tMainWindowHooks& hooks) {
  const bool doubleAA = n >= 201 && n <= 209;
  // The rear-axle setup reads the rear-axle jig as the rear jig edits do.
  const bool prepared = doubleAA || (n >= 211 && n <= 215) || (n >= 221 && n <= 223) || n == 226;
  if (!prepared) {
    platform::ShowMessage("RazOvuva  SetEditNumber( " + std::to_string(n) + " ) not defined");
    return false;
  }
  if (!ValidCurrentFile()) return true;
  R& g = CurrentUnit().Geometry();
  const bool left = LeftSide();
  if (doubleAA) {
    // One missing part of the three on the edited side is enough for a backup. The calculation is
    // called even when none is missing.
    const bool missing = left ? !(g.Have_LeftFix && g.Have_LeftUpper && g.Have_LeftLower)
                              : !(g.Have_RightFix && g.Have_RightUpper && g.Have_RightLower);
    Prepare(n, left ? "LeftFix" : "RightFix", missing, [](R& record, int side) { CalculateJigDoubleAA(record, side); });
  } else if (n == 211 || n == 212) {
    const bool missing = left ? !(g.Have_LeftPushPull && g.Have_LeftBellCrank)
                              : !(g.Have_RightPushPull && g.Have_RightBellCrank);
    // The backup is also tied to Want_Shock_Pivot: a file without it gets no backup, though the
    // calculation is still called. DragLink_Type plays the same part for the drag link below.
    Prepare(n, "Push-Pull and Bell-Crank", missing && g.Want_Shock_Pivot, CalculateJigPushPullBellCrank);
  } else if (n == 213 || n == 214) {
    // The cross tie is shared by both sides, so its absence counts whichever side is edited.
    const bool missing = !(left ? g.Have_LeftDragLink : g.Have_RightDragLink) || !g.Have_DragLinkCross;
    Prepare(n, "Drag-Link and Cross Tie", missing && g.DragLink_Type, CalculateJigDragLinkCrossTie);
  } else if (n == 215) {
    Prepare(n, "Pitman Arm steering", !g.Have_PitmanArm, [](R& record, int) { CalculateJigPitman(record); });
  } else if ((n == 221 || n == 222 || n == 226) && !g.Have_RearRightJig) {
    // Loading the rear targets again would overwrite what was typed in the rear panel.
    Prepare(n, "Rearaxle", true, [](R& record, int) { CalculateJigRearaxle(record); });
  } else if (n == 223 && !g.Have_RearAxleJig) {
    Prepare(n, "Rearaxle Links", true, [](R& record, int) { CalculateJigRearLinks(record); });
  }
  // Reached also when the rear jigs were already there and nothing was made; the edit still opens
  // as unchanged.
  SetEditJigMode(1, hooks);
  return true;
}

// The mode is stored first because the colouring and the drawing read it from the state.
void SetEditJigMode(int mode, tMainWindowHooks& hooks) {
  St().EditJigMode = mode;
  ColorJigPanels(hooks);
}

void ColorJigPanels(tMainWindowHooks& hooks) {
  ColorJigNeedPanel();
  if (St().EditJigMode >= 1) DrawJigPanels(hooks);
}

// Sets one need colour, chosen by the range of the edit number; a number outside the ranges, such
// as 226, changes none. Modes 0 and 1 give the panel's own colour, 2 red and 3 yellow, and a
// higher mode leaves the colour as it was.
void ColorJigNeedPanel() {
  const int n = St().EditNumber, mode = St().EditJigMode;
  tNeedColor* need = nullptr;
  if (n >= 201 && n <= 210) need = &JigEditModeState.AssembleNeed;
  else if (n >= 211 && n <= 220) need = &JigEditModeState.JigAcceptNeed;
  else if (n >= 221 && n <= 223) need = &JigEditModeState.AssembleRearNeed;
  if (need) {
    if (mode < 2) *need = tNeedColor::Panel;
    else if (mode == 2) *need = tNeedColor::Red;
    else if (mode == 3) *need = tNeedColor::Yellow;
  }
}

void DrawJigPanels(tMainWindowHooks& hooks) {
  auto& st = St();
  if (st.EditJigMode < 1) return;
  // Counts requests and not paints: one request leads to one PaintFiles, whatever the window then
  // repaints.
  ++JigEditModeState.JigPanelsDrawn;
  tJigOfMode mode;
  // A missing jig is said once per drawing request, not at every repaint.
  if (ValidCurrentFile() && JigOfMode(st.EditNumber, LeftSide(), mode) && mode.have &&
      !(CurrentUnit().Geometry().*mode.have))
    platform::ShowMessage(platform::Lines(
        {"RazOvuva  AssembleDoubleAAgraph  EditNumber=" + std::to_string(st.EditNumber),
         std::string(*mode.messageFlag ? mode.messageFlag : mode.flag) + " is False",
         "EditJigMode is " + std::to_string(st.EditJigMode)}));
  hooks.PaintFiles();
}

// Says whether the number has a drawing, not whether the jig has been made: a missing jig still
// gives true, and the box then shows the text about its flag.
bool JigDrawingShown() {
  tJigOfMode mode;
  return St().EditJigMode >= 1 && JigOfMode(St().EditNumber, LeftSide(), mode);
}

void DrawJigPanel(int box, platform::Canvas& canvas, int width, int height) {
  auto& st = St();
  if (st.EditJigMode < 1) return;
  const bool solidModel = st.Display.JigSolidModel;
  // With the solid-model highlight the suspension display keeps paint box 1.
  if (box == 1 && solidModel) return;
  // The clearing follows the two early returns, so a box that belongs to the suspension display is
  // not wiped. From here on the box is at least blank.
  Clear(canvas, width, height);
  if (!ValidCurrentFile()) return;
  const R& g = CurrentUnit().Geometry();
  const int n = st.EditNumber;
  tJigOfMode mode;
  if (!JigOfMode(n, LeftSide(), mode)) {
    if (box == 1) canvas.TextOut(2, 2, "Unknown EditNumber in AssembleDoubleAAgraph " + std::to_string(n));
    return;
  }
  // The null test comes first because number 222 has no flag. Past this point the flag of a
  // flagged jig is true, so the drawing does not show a jig that was not made.
  if (mode.have && !(g.*mode.have)) {
    if (box == 1) canvas.TextOut(2, 2, std::string(mode.flag) + " is false");
    return;
  }
  // 0 stands for a jig without sides, 1 for right and 2 for left.
  const int side = mode.sided ? (LeftSide() ? 2 : 1) : 0;
  switch (mode.drawing) {
    case tJigDrawing::Arm:
      // The third argument is true for the upper arm numbers, 202 and 207.
      DrawArmJigBox(box, g.*mode.jig, n == 202 || n == 207, LeftSide(), width, height, canvas);
      break;
    case tJigDrawing::Base: {
      // A drag link or cross tie held on a three-point jig shows as an upper arm.
      const bool steeringLink = mode.kind == tJigPartType::DragLink || mode.kind == tJigPartType::CrossTie;
      // A false result means the link was not drawn this way, and the base plot below takes over.
      if (box == 1 && steeringLink && DrawThreePointLinkBox(g.*mode.jig, LeftSide(), width, height, canvas)) break;
      tJigBasePlot plot;
      plot.Body = box == 2;
      plot.Side = side;
      plot.PartType = mode.kind;
      DrawJigBasePlot(g.*mode.jig, box == 1 ? mode.title1 : mode.title2, plot, width, height, canvas);
      break;
    }
    case tJigDrawing::Fixture: DrawFixtureJigBox(box, g, LeftSide(), width, height, canvas); break;
    case tJigDrawing::RearLinks: DrawRearLinksView(g, box == 2, width, height, canvas); break;
  }
}

// EditSides must already hold the new side. Numbers 201 to 210 go back to mode 1, so a pending red
// or yellow is cleared; 211 to 214 and 221 are recalculated and redrawn with their mode kept.
// Other numbers, such as 215 or 223, do nothing here. No backup is taken.
void ChangeSide(tMainWindowHooks& hooks) {
  if (!ValidCurrentFile()) return;
  const int n = St().EditNumber;
  R& g = CurrentUnit().Geometry();
  const int side = St().Display.EditSides;
  if (n >= 201 && n <= 210) {
    CalculateJigDoubleAA(g, side);
    UpdateAssembleDoubleAAPanel();
    ++JigEditModeState.JigChangeCount;
    SetEditJigMode(1, hooks);
  } else if ((n >= 211 && n <= 214) || n == 221) {
    CalculateJigPushPullBellCrank(g, side);
    CalculateJigDragLinkCrossTie(g, side);
    if (n == 221) CalculateJigRearaxle(g);
    DrawJigPanels(hooks);
  }
}
