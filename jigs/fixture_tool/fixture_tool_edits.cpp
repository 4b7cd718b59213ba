// The number edits of the fixture tool as one table, and the routines the edits share
// with the options and operations: what each edit stores, on which side, and what follows.

#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/text_routines.h"
#include "jigs/fixture_data.h"
#include "jigs/fixture_tool/fixture_tool.h"
#include "jigs/fixture_tool/fixture_upright_solve.h"
#include "platform/messages.h"

namespace {

// The kind picks the branch of EnterEdit that stores a typed number and decides what is worked out
// after it. Edits of one kind share a branch and differ only by the numbers in their row.
enum class tEditKind { FixturePoint, Tire, RimWidth, OffsetOrSpacer, BackDistance, AspectRatio, LowerArm, Parameter };

struct tEditRow {
  const char* name;
  tEditKind kind;
  int a = 0;  // the fixture point (1 E, 2 B, 3 S), the extra, the arm value or the parameter
  int b = 0;  // the axis of a fixture point
};

using K = tEditKind;
// Row indexes this table with the value of tFixtureEdit, so the rows must stand in the order of
// that enum. A row out of place would store its number under another edit. "SteerYEdit" with 3 and
// 1, for example, writes the Y of fixture point 3.
constexpr tEditRow kEdits[kFixtureEditCount] = {
    {"UpperXEdit", K::FixturePoint, 1, 0},     {"UpperYEdit", K::FixturePoint, 1, 1},
    {"UpperZEdit", K::FixturePoint, 1, 2},     {"LowerXEdit", K::FixturePoint, 2, 0},
    {"LowerYEdit", K::FixturePoint, 2, 1},     {"LowerZEdit", K::FixturePoint, 2, 2},
    {"SteerXEdit", K::FixturePoint, 3, 0},     {"SteerYEdit", K::FixturePoint, 3, 1},
    {"SteerZEdit", K::FixturePoint, 3, 2},     {"TireRolloutEdit", K::Tire},
    {"TireDiameterEdit", K::Tire},             {"TireRadiusEdit", K::Tire},
    {"RimWidthEdit", K::RimWidth, 9},          {"OffsetEdit", K::OffsetOrSpacer, 1},
    {"SpacerEdit", K::OffsetOrSpacer, 2},      {"BackDistanceEdit", K::BackDistance},
    {"AspectRatioEdit", K::AspectRatio},       {"LowerForewardEdit", K::LowerArm, 0},
    {"LowerRearwardEdit", K::LowerArm, 1},     {"LowerOffsetEdit", K::LowerArm, 2},
    {"LowerPerpEdit", K::LowerArm, 3},         {"HubTrackEdit", K::Parameter, 0},
    {"CamberEdit", K::Parameter, 1},           {"ToeSteerEdit", K::Parameter, 2},
    {"CasterEdit", K::Parameter, 3},           {"LBJangleEdit", K::Parameter, 4},
};

const tEditRow& Row(tFixtureEdit e) { return kEdits[static_cast<std::size_t>(e)]; }
std::size_t Index(tFixtureEdit e) { return static_cast<std::size_t>(e); }

// Returns a reference, so the same mapping serves ParameterEdit for storing and ShowParameters for
// reading. A number outside 0 to 3 ends at the LBJ angle.
double& ParameterOf(tFixtureParameters& p, int which) {
  switch (which) {
    case 0: return p.HubTrack;
    case 1: return p.Camber;
    case 2: return p.ToeSteer;
    case 3: return p.Caster;
    default: return p.LBJangle;
  }
}

std::string OptionWarning(int option, const char* what, const char* closing) {
  return "The current Fixture Calc Option of " + std::to_string(option) + " does not use the " + what + ".\r\n" +
         "Be sure you are using the appropriate " + closing + ".";
}

}  // namespace

std::string FixtureEditName(tFixtureEdit edit) { return Row(edit).name; }

// Changes the text alone and leaves the colour. Callers that show values turn EnableChanges off
// around it, so that EnterEdit does not take the shown text for typing.
void tFixtureTool::ShowValue(tFixtureEdit edit, double value) {
  EditTexts[Index(edit)] = TrimValueText(RealToText10(value));
}

// The calculation option decides which numbers are targets and which are results. At option 4, for
// instance, the hub track is Computed and the four lower arm edits are Input. Caster and LBJ angle
// have opposite colours under every option, because one follows from the other.
tEditColour tFixtureTool::NormalColour(tFixtureEdit edit) const {
  const int o = FixtureCalcOption;
  switch (edit) {
    case tFixtureEdit::LowerX: return tEditColour::Computed;
    case tFixtureEdit::HubTrack: return o <= 1 ? tEditColour::Input : tEditColour::Computed;
    case tFixtureEdit::LowerForeward:
    case tFixtureEdit::LowerRearward:
    case tFixtureEdit::LowerOffset:
    case tFixtureEdit::LowerPerp: return o >= 4 ? tEditColour::Input : tEditColour::Computed;
    case tFixtureEdit::LBJangle: return CasterOption(o) ? tEditColour::Computed : tEditColour::Input;
    case tFixtureEdit::Caster: return CasterOption(o) ? tEditColour::Input : tEditColour::Computed;
    default: return tEditColour::Input;
  }
}

// Must run after FixtureCalcOption has changed, as NormalColour reads it. An Error mark goes when
// EnterEdit next gets a usable number.
void tFixtureTool::PrepareFixtureMenus() {
  for (int i = 0; i < kFixtureEditCount; ++i) {
    const auto edit = static_cast<tFixtureEdit>(i);
    // A value the user must still mend keeps its mark.
    if (EditColours[Index(edit)] != tEditColour::Error) EditColours[Index(edit)] = NormalColour(edit);
  }
}

void tFixtureTool::StoreFixturePoint(int point, int axis, double value) {
  const auto store = [&](int side) {
    tGeoPoint& p = Geometry.FIXcoords[side][point];
    (axis == 0 ? p.X : axis == 1 ? p.Y : p.Z) = value;
  };
  store(SideX);
  // With SideRequest 0 the form stands for both sides, so index 2 receives the same number and the
  // two sides stay equal.
  if (SideRequest == 0) store(2);
}

void tFixtureTool::StoreExtra(int j, double value) {
  FixtureExtra(Geometry.FIX_Extra, SideX, j) = value;
  if (SideRequest == 0) FixtureExtra(Geometry.FIX_Extra, 2, j) = value;
}

// Returns whether the value may be stored. Up to 0.002 either way counts as zero and passes
// without a question.
bool tFixtureTool::AskLowerX(double value, bool leaving) {
  if (std::fabs(value) <= 0.002) return true;
  bool& asked = saidThisEdit_[Index(tFixtureEdit::LowerX)];
  if (!asked) {
    lowerXAnswer_ = platform::AskYesNo(
        "The X-coordinate of the Lower Ball Joint should be zero.\r\nAre you sure you want to change this value?");
    asked = true;
  }
  // While typing goes on, later calls reuse the first answer: after a yes at 0.5, going on to 0.52
  // asks nothing. A leaving call with a value beyond the tolerance drops the answer, so the next
  // edit asks again.
  const bool answer = lowerXAnswer_;
  if (leaving) asked = false;
  return answer;
}

// Each typed change comes through here, and so does the end of the edit, with leaving set. Text
// and colour follow at once; the number goes on to its branch only when the edit is left or
// UpOnChange is set. The tire edits are the exception.
void tFixtureTool::EnterEdit(tFixtureEdit edit, const std::string& text, bool leaving) {
  if (!EnableChanges) return;
  const std::size_t i = Index(edit);
  EditTexts[i] = text;
  double value = 0.0;
  // Unreadable text stays in the edit with its mark, and the value stored earlier remains in
  // force.
  if (!TextToReal(text, value)) {
    EditColours[i] = tEditColour::Error;
    return;
  }
  EditColours[i] = NormalColour(edit);
  const tEditRow& row = Row(edit);
  // Tire edits branch off before the apply test because each keystroke must refresh the other two
  // tire texts. TireCoupling makes its own test before it recomputes.
  if (row.kind == K::Tire) return TireCoupling(edit, value, leaving);
  // The last term lets through the offset that the back distance branch enters below. That call
  // passes leaving as false and would otherwise stop here when UpOnChange is off.
  const bool apply = leaving || UpOnChange || (row.kind == K::OffsetOrSpacer && row.a == 1 && OffsetFromBackDistance);
  if (!apply) return;
  // Said once per edit: the flag stays until the edit is left.
  const auto onceThisEdit = [&](const std::string& warning) {
    if (!saidThisEdit_[i]) platform::ShowMessage(warning);
    // With UpOnChange the first keystroke warns and the rest, leaving included, stay silent.
    // Without it the leaving call is the only one to get here, so it warns and the flag stays
    // clear.
    saidThisEdit_[i] = !leaving;
  };
  switch (row.kind) {
    case K::FixturePoint:
      // After a no, the typed text remains in the edit but the geometry keeps its old X and
      // nothing is recomputed.
      if (edit == tFixtureEdit::LowerX && !AskLowerX(value, leaving)) return;
      StoreFixturePoint(row.a, row.b, value);
      DudiDataChanged();
      SetRedoDudi(true);
      RecomputeAfterEdit();
      return;
    case K::RimWidth:
      // Set before ShowBackDistance, since the back distance is the offset plus half the rim
      // width.
      RimWidth = value;
      StoreExtra(9, value);
      DudiDataChanged();
      ShowBackDistance();
      ComputeRimDiameter();
      RecomputeAfterEdit();
      return;
    case K::OffsetOrSpacer:
      (row.a == 1 ? Offset : Spacer) = value;
      StoreExtra(row.a, value);
      DudiDataChanged();
      SetRedoDudi(true);
      ShowBackDistance();
      RecomputeAfterEdit();
      return;
    case K::BackDistance:
      // A back distance of 6 on a rim width of 10 gives an offset of 6 - 5 = 1.
      Offset = value - RimWidth * 0.5;
      DudiDataChanged();
      SetRedoDudi(true);
      // The offset edit takes the new offset as if typed, so that it is stored and the back
      // distance shown again in its normal form.
      OffsetFromBackDistance = true;
      // The nested call runs the offset branch, which writes extra 1, and it also resets the
      // colour of the offset edit. Offset is then read back from its own text, so the stored
      // number is the one shown.
      EnterEdit(tFixtureEdit::Offset, TrimValueText(RealToText10(Offset)), false);
      // Cleared again so that ordinary typing in the offset edit waits for leaving or UpOnChange.
      OffsetFromBackDistance = false;
      RecomputeAfterEdit();
      return;
    case K::AspectRatio:
      AspectRatio = value;
      ShowBackDistance();
      ComputeRimDiameter();
      RecomputeAfterEdit();
      return;
    case K::LowerArm:
      // The warning does not refuse the number: LowerArmEdit stores it under any option.
      if (FixtureCalcOption < 4)
        onceThisEdit(OptionWarning(FixtureCalcOption, "Lower Arm",
                                   edit == tFixtureEdit::LowerForeward ? "Fixture Option" : "Fixture Calc Option"));
      return LowerArmEdit(edit, value);
    case K::Parameter:
      if (edit == tFixtureEdit::HubTrack && FixtureCalcOption > 1)
        onceThisEdit(OptionWarning(FixtureCalcOption, "track", "Fixture Calc Option"));
      return ParameterEdit(edit, value);
    // Not reached, as tire edits have returned above; it keeps the switch complete.
    case K::Tire: return;
  }
}

// Diameter, radius and rollout are one quantity, held as TireDiameter. A radius of 12 gives a
// diameter of 24 and a rollout of about 75.398.
void tFixtureTool::TireCoupling(tFixtureEdit edit, double value, bool leaving) {
  const double diameter = edit == tFixtureEdit::TireRollout ? value / std::numbers::pi
                          : edit == tFixtureEdit::TireRadius ? value * 2.0
                                                             : value;
  // A wheel of no size cannot be placed: the diameter is kept as it was.
  if (diameter <= 0.0) {
    EditColours[Index(edit)] = tEditColour::Error;
    if (leaving) platform::ShowMessage("The tire diameter must be greater than zero.");
    return;
  }
  TireDiameter = diameter;
  // The two edits not being typed in are rewritten with changes off, or their new texts would come
  // back through EnterEdit. The typed one is skipped so that its text is not reformatted under the
  // user's hands.
  EnableChanges = false;
  if (edit != tFixtureEdit::TireDiameter) ShowValue(tFixtureEdit::TireDiameter, TireDiameter);
  if (edit != tFixtureEdit::TireRadius) ShowValue(tFixtureEdit::TireRadius, TireDiameter * 0.5);
  if (edit != tFixtureEdit::TireRollout) ShowValue(tFixtureEdit::TireRollout, std::numbers::pi * TireDiameter);
  EnableChanges = true;
  // TireDiameter already has the new value at this point; only the recomputation waits.
  if (leaving || UpOnChange) {
    DudiDataChanged();
    SetRedoDudi(true);
    ComputeRimDiameter();
    RecomputeAfterEdit();
  }
}

// The arm is a triangle on LowerArmBase, given either by its two sides or by offset and
// perpendicular. Whichever pair is typed, the other is worked out and shown. The upright is not
// solved here; the REDO mark tells the user that it is due.
void tFixtureTool::LowerArmEdit(tFixtureEdit edit, double value) {
  const double L = LowerArmBase;
  switch (edit) {
    case tFixtureEdit::LowerForeward: DesignArmLengths[0] = value; break;
    case tFixtureEdit::LowerRearward: DesignArmLengths[1] = value; break;
    case tFixtureEdit::LowerOffset: LowerArmOffset = value; break;
    default: LowerArmPerp = value; break;
  }
  DudiDataChanged();
  // Marked before the triangle is tried, because a typed side is stored even when no triangle
  // comes of it.
  SetRedoDudi(true);
  if (edit == tFixtureEdit::LowerForeward || edit == tFixtureEdit::LowerRearward) {
    // An impossible triangle keeps the offset and perpendicular shown.
    if (!TriangleFromSides(DesignArmLengths[0], DesignArmLengths[1], L, LowerArmOffset, LowerArmPerp)) return;
    EnableChanges = false;
    ShowValue(tFixtureEdit::LowerOffset, LowerArmOffset);
    ShowValue(tFixtureEdit::LowerPerp, LowerArmPerp);
  } else {
    SidesFromTriangle(LowerArmOffset, LowerArmPerp, L, DesignArmLengths[0], DesignArmLengths[1]);
    EnableChanges = false;
    ShowValue(tFixtureEdit::LowerForeward, DesignArmLengths[0]);
    ShowValue(tFixtureEdit::LowerRearward, DesignArmLengths[1]);
  }
  ShowArmLabels(LowerArmOffset);
  EnableChanges = true;
}

// Typing a caster or an LBJ angle also chooses it as the target. This relies on the two twin
// options being neighbours, the caster one being higher by one.
void tFixtureTool::ParameterEdit(tFixtureEdit edit, double value) {
  ParameterOf(Parameters, Row(edit).a) = value;
  const int o = FixtureCalcOption;
  int switched = o;
  if (edit == tFixtureEdit::Caster && !CasterOption(o)) switched = o + 1;
  if (edit == tFixtureEdit::LBJangle && CasterOption(o)) switched = o - 1;
  if (switched != o) {
    FixtureCalcOption = switched;
    // EnterEdit coloured the edit under the old option, as Computed; this turns it to Input and
    // its twin to Computed.
    PrepareFixtureMenus();
  }
  DudiDataChanged();
  SetRedoDudi(true);
  UpdateParameters();
}

void tFixtureTool::ShowParameters() {
  EnableChanges = false;
  // Counts up from HubTrack, so the five parameter edits must be consecutive in tFixtureEdit and
  // in the order of ParameterOf: 3 is the caster in both.
  for (int which = 0; which < 5; ++which)
    ShowValue(static_cast<tFixtureEdit>(Index(tFixtureEdit::HubTrack) + static_cast<std::size_t>(which)),
              ParameterOf(Parameters, which));
  EnableChanges = true;
}

// The common path after a parameter or option change. The solve comes first because the steps
// after it read the points it placed.
void tFixtureTool::UpdateParameters() {
  // A target the upright cannot reach has said so and stays typed; what is shown stays
  // that of the last upright placed.
  if (!WheelUsable || !SolveUpright(false)) return;
  VerifySolution("UpdateParameters", false);
  DetermineSuspensionParameters();
  DesignArmFromCurrent();
  if (FixtureToolState.DisplayOption == 1) LoadUpperArm();
  if (FixtureToolState.DisplayOption == 2) LoadLowerArm();
  SolveTire();
  ComputeFixtureParms();
  ShowCompareOriginal();
  UpdateCheckPanel();
  // Last, because the model is placed from the tire and suspension points as this update leaves
  // them. It is only moved here; Redo rebuilds it.
  if (SolidModelShown) AlignSolidModel();
}

void tFixtureTool::DudiDataChanged() {
  OriginalDataValid = false;
  Labels["OriginalValuesLabel"] = "un";
}

void tFixtureTool::SetRedoDudi(bool on) {
  RedoMark = on;
  Labels["RedoLabel"] = on ? "Use REDO" : "";
}

void tFixtureTool::SetCheckDudi(bool on) {
  CheckMark = on;
  Labels["CheckLabel"] = on ? "Check" : "OK";
}

// Rebuilds the model first, so that tire, rim, offset and spacer sizes changed since the last
// build show in it.
void tFixtureTool::Redo() {
  if (SolidModelShown) BuildSolidModel();  // placed by the update
  UpdateParameters();
  // Targets the upright did not reach still wait for a Redo.
  SetRedoDudi(SolveFailed);
}
