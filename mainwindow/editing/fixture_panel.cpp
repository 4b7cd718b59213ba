/*
 * Runs the old method's fixture panel: the numbers live in the main window's fixture values, their
 * texts in the panel state, and the handlers update both before recomputing. Screen work goes
 * through one routine that passes the panel's settings to the fixture computation, which writes
 * the caster back. Carrying a fixture into the car takes two stages: PrepareFixtureChange stores
 * the fixture points, and ImplementFixtureChange applies them. When both sides are edited the file
 * must be symmetric, and the right side's result is copied onto the left.
 */
#include "mainwindow/editing/fixture_panel.h"

#include <cstddef>
#include <string>

#include "core/text_routines.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/fixture_commands.h"
#include "mainwindow/editing/undo_points.h"
#include "mainwindow/state/edit_file_guard.h"
#include "platform/messages.h"
#include "platform/program_state.h"
#include "platform/recording_canvas.h"

tFixturePanelState FixturePanelState;
// Exists for its side effect at start-up: it registers the reset that returns the panel to its
// initial state along with the rest of the program state.
[[maybe_unused]] static const bool registered = platform::RegisterProgramState([] { FixturePanelState.Reset(); });

namespace {

constexpr int kHubCentre = 10;  // point H
constexpr double kAngleStep = 0.1;
// The choice box lists items 0 to 5; other numbers can still be held as the rotation choice.
constexpr int kRotateChoices = 6;

tFixtureValues& Values() { return MainWindowState.Fixture; }
int EditSides() { return MainWindowState.Display.EditSides; }
tGeometryUnit& CurrentFile() { return MainWindowState.GeoFile(MainWindowState.nGeoFeature); }

// Gives a reference into the shared values, so the same lookup serves reading, typing and
// stepping. The return after the switch covers a number outside the enumeration.
double& ValueOf(tFixtureBox box) {
  tFixtureValues& v = Values();
  switch (box) {
    case tFixtureBox::HalfTrack: return v.HubHalfTrack;
    case tFixtureBox::Offset: return v.Offset;
    case tFixtureBox::Spacer: return v.Spacer;
    case tFixtureBox::Camber: return v.Camber;
    case tFixtureBox::Toe: return v.Toe;
    case tFixtureBox::Lbj: return v.Lbj;
    case tFixtureBox::Caster: return v.Caster;
  }
  return v.Caster;
}

// Lengths step by the fine length step of the units; angles and the half-track by a tenth,
// which their boxes then show with one decimal.
bool StepsByLength(tFixtureBox box) { return box == tFixtureBox::Offset || box == tFixtureBox::Spacer; }

// Replaces the box's text with the stored value and marks it valid, which also clears an earlier
// unreadable entry.
void Write(tFixtureBox box, int decimals) {
  FixturePanelState.Box(box) = {EditValueText(ValueOf(box), decimals), true};
}

// A copy of the inputs. The caster is left out because the computation takes it separately and
// writes it back.
tFixtureSettings PanelSettings() {
  const tFixtureValues& v = Values();
  return {v.RotateChoice, v.HubHalfTrack, v.Offset, v.Spacer, v.Camber, v.Toe, v.Lbj};
}

// Runs the same computation twice in a row; the second run starts from the caster that the first
// one wrote.
void DisplayTwice(tMainWindowHooks& hooks) {
  UpdateFixtureDisplay(hooks);
  UpdateFixtureRepeat(hooks);
}

// A symmetric file keeps its left side the very copy of the right.
bool CurrentFileSymmetric() { return CurrentFile().VerifySymmetric(false, false); }
void CopyRightOntoLeft() { CurrentFile().VerifySymmetric(false, true); }

bool& SideBuilt(TSuspensionGeometryRecord& g, bool left) { return left ? g.Fixture_Ready_Left : g.Fixture_Ready_Right; }

}  // namespace

// Needs an open file: the callers check, this routine does not.
void RunFixtureComputation(const tFixtureCall& call, tMainWindowHooks& hooks) {
  const tFixtureSettings settings = PanelSettings();
  TSuspensionGeometryRecord& record = CurrentFile().Geometry();
  // Captures locals by reference, so DrawFixture has to call it before returning and must not keep
  // it for later.
  const auto compute = [&](platform::Canvas& canvas) {
    FixturePanelState.Computation(record, call.Sides, call.Store, settings, Values().Caster, call.Implement,
                                  call.Draw, canvas.Height(), canvas.Width(), canvas, call.Caller);
  };
  if (call.Draw) {
    hooks.DrawFixture(compute);
  } else {
    // The computation always needs a canvas with a size, so a run without drawing gets a throwaway
    // one.
    platform::RecordingCanvas unseen;
    compute(unseen);
  }
}

void SetFixturePanel(int side, tMainWindowHooks& hooks) {
  if (!VerifyEditFileOpen()) return;
  TSuspensionGeometryRecord& g = CurrentFile().Geometry();
  // The argument picks the side whose values are loaded, so both (0) loads the right side. The
  // label and the built marks below follow EditSides instead.
  const bool left = side == 2;
  tFixtureValues& v = Values();
  v.HubHalfTrack = g.Points[static_cast<std::size_t>(left ? LeftTwin(kHubCentre) : kHubCentre)].Y;
  v.Offset = left ? g.Wheel_Offset_Unload : g.Wheel_Offset_Loaded;
  v.Spacer = left ? g.Wheel_Spacer_Unload : g.Wheel_Spacer_Loaded;
  v.Camber = left ? g.Camber_Setting_Unload : g.Camber_Setting_Loaded;
  v.Toe = left ? g.Toe_Setting_Unload : g.Toe_Setting_Loaded;
  // The lower ball joint's angle is the side value that follows the toe-inch settings.
  v.Lbj = left ? g.Side_Extra_Unload : g.Side_Extra_Loaded;
  // Starts equal to the lower-ball-joint angle; from then on typing and stepping move the two by
  // equal amounts, and a computation may set the caster anew.
  v.Caster = v.Lbj;
  // Walks the boxes by number, so the enumeration must run from 0 without gaps up to kFixtureBoxes
  // - 1.
  for (int k = 0; k < kFixtureBoxes; ++k) Write(static_cast<tFixtureBox>(k), 3);
  const int sides = EditSides();
  FixturePanelState.SideLabel = sides == 0 ? "Both sides" : sides == 1 ? "Right side" : "Left side";
  // These marks are what VerifyFixtureReady tests. With EditSides 0 both are set; otherwise the
  // other side's mark keeps its state.
  if (sides != 2) g.Fixture_Ready_Right = true;
  if (sides != 1) g.Fixture_Ready_Left = true;
  // The hub and spindle are now a part built from the suspension: moving B or E asks.
  EditPanelState.HubSpindleLocked.at(static_cast<std::size_t>(MainWindowState.nGeoFeature)) = true;
  hooks.ShowFixturePanel();
}

void UpdateFixtureVariables(tMainWindowHooks& hooks) {
  const tFixtureValues& v = Values();
  // The box shows two characters at most: a choice of 123 reads "12" while the stored choice stays
  // 123.
  FixturePanelState.Rotate = {std::to_string(v.RotateChoice).substr(0, 2), true};
  if (v.RotateChoice >= 0 && v.RotateChoice < kRotateChoices) FixturePanelState.RotateItem = v.RotateChoice;
  for (tFixtureBox box : {tFixtureBox::HalfTrack, tFixtureBox::Offset, tFixtureBox::Spacer, tFixtureBox::Camber,
                          tFixtureBox::Toe, tFixtureBox::Lbj})
    Write(box, 3);
  hooks.ShowFixturePanel();
}

void UpdateFixtureDisplay(tMainWindowHooks& hooks) {
  // The display switch lets callers change several values or points and redraw once at the end.
  if (!VerifyEditFileOpen() || !Values().DisplayEnabled) return;
  // Neither stores the fixture points nor applies them to the car; this run is for the drawing and
  // the caster.
  RunFixtureComputation({EditSides(), false, false, true, "UpdateFixtureDisplay"}, hooks);
  // Follows the panel's own symmetric mark, which DoFixture sets, and not the present EditSides.
  if (FixturePanelState.Symmetric) CopyRightOntoLeft();
  // Only the caster box is rewritten, since the computation writes that value; the other boxes
  // keep the text as the user typed it.
  Write(tFixtureBox::Caster, 3);
  hooks.ShowFixturePanel();
}

void UpdateFixtureRepeat(tMainWindowHooks& hooks) { UpdateFixtureDisplay(hooks); }

void UpdateFixtureSymmetry(const std::string& /*tag*/) {
  platform::ShowMessage("RazOvuva:  Data is not symmetric: EditSides=" + std::to_string(EditSides()));
}

bool VerifyFixtureReady(tMainWindowHooks& hooks) {
  if (!VerifyEditFileOpen()) {
    platform::ShowMessage("RazOvuva  VerifyFixtureReady not verified.");
    return false;
  }
  const int sides = EditSides();
  // Checked before the side is used as an index into the names below and passed on to DoFixture.
  if (sides < 0 || sides > 2) {
    platform::ShowMessage("RazOvuva  VerifyFixtureReady has invalid EditSides=" + std::to_string(sides));
    return false;
  }
  TSuspensionGeometryRecord& g = CurrentFile().Geometry();
  // Only the edited sides count: for 1 the left mark is ignored, for 2 the right one, and for 0
  // both must be set.
  const bool ready = (sides == 2 || g.Fixture_Ready_Right) && (sides == 1 || g.Fixture_Ready_Left);
  if (ready) return true;
  const char* const which[] = {"Both", "Right", "Left"};
  platform::ShowMessage(platform::Lines({std::string("RazOvuva  VerifyFixtureReady  ") + which[sides],
                                         "You must Build: Fixture before editing the Fixture values.",
                                         "You should be able to do all Fixture editing in the Fixture form",
                                         "The Edit: Fixture function may be eliminated in the future."}));
  // Builds the missing fixture but still gives false below, so the caller stops and the user
  // starts the edit again from the new fixture.
  DoFixture(sides, hooks);
  return false;
}

void PrepareFixtureChange(tMainWindowHooks& hooks) {
  // A missing fixture is built by the first check, and this call then ends without preparing
  // anything.
  if (!VerifyFixtureReady(hooks) || !VerifyEditFileOpen()) return;
  auto& st = MainWindowState;
  const int sides = EditSides();
  if (sides == 0) {
    if (!CurrentFileSymmetric()) return UpdateFixtureSymmetry("PrepareFixtureChange fails symmetry check.");
    // Taken once the refusals are past and before the computation stores its points in the file.
    StoreUndoPoints(st.nGeoFeature, kFixtureUndoCode);
    RunFixtureComputation({0, true, false, false, "PrepareFixtureChange SYMM"}, hooks);
    CopyRightOntoLeft();
    return;
  }
  const bool left = sides == 2;
  if (!SideBuilt(CurrentFile().Geometry(), left))
    platform::ShowMessage(left ? "RazOvuva  FIXleft = false" : "RazOvuva  FIXright = false");
  StoreUndoPoints(st.nGeoFeature, kFixtureUndoCode);
  RunFixtureComputation({sides, true, false, false, "PrepareFixtureChange  ASYN"}, hooks);
}

void ImplementFixtureChange(tMainWindowHooks& hooks) {
  if (!VerifyEditFileOpen()) return;
  auto& st = MainWindowState;
  const int sides = EditSides();
  if (sides == 0 && !CurrentFileSymmetric()) return UpdateFixtureSymmetry("ImplementFixtureChange");
  // Must come before the run, which moves the car's points.
  StoreUndoPoints(st.nGeoFeature, kFixtureUndoCode);
  // Store and implement are both set: the fixture already held in the file is applied to the car
  // first, then the resulting point set is stored.
  RunFixtureComputation({sides, true, true, false, sides == 0 ? "ImplementFixtureChange SYMM" : "ImplementFixtureChange ASYM"},
                        hooks);
  if (sides == 0) CopyRightOntoLeft();
  // E, B and S moved: the file's solved model no longer fits them.
  CurrentFile().DudiForRecompute();
}

void DrawFixturePage(platform::Canvas& canvas, int width, int height) {
  const int line = canvas.TextHeight("X");
  // The fixture leaves room at the page's foot for the line that names the page's size.
  const int drawn = height - 2 * line;
  if (VerifyEditFileOpen()) {
    // Calls the computation directly because the fixture must fit the reduced height, where
    // RunFixtureComputation would take the canvas's full one. Nothing is stored or applied, and
    // without an open file only the line of text is printed.
    FixturePanelState.Computation(CurrentFile().Geometry(), EditSides(), false, PanelSettings(), Values().Caster, false, true,
                                  drawn, width, canvas, "PrintFixture");
  }
  canvas.TextOut(10, drawn + line / 2,
                 "This plot produced with Width " + std::to_string(width) + " and height " + std::to_string(height) +
                     "  text height is " + std::to_string(line));
}

void FixtureBoxChange(tFixtureBox box, const std::string& text, tMainWindowHooks& hooks) {
  if (!MainWindowState.EditsLive) return;
  tFixtureBoxText& shown = FixturePanelState.Box(box);
  shown.Text = text;
  double read = 0.0;
  shown.Valid = TextToReal(text, read);
  // The unreadable text stays in the box, and the last good value remains in use.
  if (!shown.Valid) return hooks.ShowFixturePanel();
  tFixtureValues& v = Values();
  // The lower ball joint and the caster move together: a change of one moves the other
  // by the same difference, and the other's box shows it.
  if (box == tFixtureBox::Lbj) {
    // The difference must be taken before Lbj is overwritten. With Lbj 5 and caster 7, typing 6
    // moves the caster to 8.
    v.Caster += read - v.Lbj;
    v.Lbj = read;
    Write(tFixtureBox::Caster, 3);
  } else if (box == tFixtureBox::Caster) {
    // The same rule the other way round: with Lbj 5 and caster 7, typing 10 moves Lbj to 8.
    v.Lbj += read - v.Caster;
    v.Caster = read;
    Write(tFixtureBox::Lbj, 3);
    // A typed caster waits for Redo.
    return hooks.ShowFixturePanel();
  } else {
    ValueOf(box) = read;
  }
  hooks.ShowFixturePanel();
  DisplayTwice(hooks);
}

void FixtureUpDownClick(tFixtureBox box, bool up, tMainWindowHooks& hooks) {
  if (!MainWindowState.EditsLive) return;
  // A click down on camber, for example, adds -0.1, while offset and spacer move by the fine
  // length step.
  const double step = (StepsByLength(box) ? MainWindowState.UpDownFineStep : kAngleStep) * (up ? 1.0 : -1.0);
  if (box == tFixtureBox::Lbj || box == tFixtureBox::Caster) {
    // Both take the same step, so the difference between them is kept.
    Values().Lbj += step;
    Values().Caster += step;
    Write(tFixtureBox::Lbj, 1);
    Write(tFixtureBox::Caster, 3);
  } else {
    ValueOf(box) += step;
    // Rounding affects the text only: a camber of 1.23 stepped up shows 1.3 but is held as 1.33.
    Write(box, StepsByLength(box) ? 3 : 1);
  }
  hooks.ShowFixturePanel();
  DisplayTwice(hooks);
}

void FixtureRotateEditChange(const std::string& text, tMainWindowHooks& hooks) {
  if (!MainWindowState.EditsLive) return;
  std::int32_t read = 0;
  // An unreadable text is shown as invalid and the previous rotation choice stays in force.
  FixturePanelState.Rotate = {text, TextToInteger(text, read)};
  if (!FixturePanelState.Rotate.Valid) return hooks.ShowFixturePanel();
  // A choice the choice box does not list is kept and used; the box keeps its item.
  Values().RotateChoice = read;
  if (read >= 0 && read < kRotateChoices) FixturePanelState.RotateItem = read;
  hooks.ShowFixturePanel();
  DisplayTwice(hooks);
}

void FixtureRotateComboBoxChange(int index, tMainWindowHooks& hooks) {
  if (!MainWindowState.EditsLive) return;
  // Any negative index is stored as the choice -1, so the rotation box then shows "-1".
  Values().RotateChoice = index < 0 ? -1 : index;
  FixturePanelState.RotateItem = index;
  FixturePanelState.Rotate = {std::to_string(Values().RotateChoice).substr(0, 2), true};
  hooks.ShowFixturePanel();
  DisplayTwice(hooks);
}

void FixtureRedoButtonClick(tMainWindowHooks& hooks) {
  if (!MainWindowState.EditsLive) return;
  // Recomputes from the values as they stand; after a typed caster this is where the Lbj moved
  // along with it enters the computation.
  DisplayTwice(hooks);
}
