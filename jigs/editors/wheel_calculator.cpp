/*
 * Holds one side's rim width, offset and spacer as loose values while they are edited, and puts
 * them back into the geometry record when they are accepted. LoadWheelValues fills the set,
 * SetWheelValue keeps its two linked distances consistent after an edit, and AcceptWheelValues
 * writes the result to the sides the code names. The fixture half works straight on the record: a
 * flag tells whether a side's fixture exists, BuildWheelFixture makes it and DrawWheelFixture
 * shows it.
 */
#include "jigs/editors/wheel_calculator.h"

#include "geometry/geometry_record.h"
#include "jigs/jig_drawing_fixture.h"
#include "jigs/jig_part_jigs.h"
#include "jigs/jig_pitman_arm.h"
#include "jigs/jig_plot_records.h"
#include "platform/canvas.h"

// For code 0 the right side's values are loaded, and accepting them later gives both sides the
// same set.
tWheelValues LoadWheelValues(const TSuspensionGeometryRecord& r, int sideCode) {
  const bool left = sideCode == 2;
  tWheelValues v;
  v.RimWidth = left ? r.Rim_Width_Unload : r.Rim_Width_Loaded;
  v.Offset = left ? r.Wheel_Offset_Unload : r.Wheel_Offset_Loaded;
  v.Spacer = left ? r.Wheel_Spacer_Unload : r.Wheel_Spacer_Loaded;
  // The back distance is not read from the record but derived: rim width 10 and offset 1 give 6.
  v.BackDistance = v.RimWidth / 2.0 + v.Offset;
  return v;
}

std::string WheelSideLabel(int sideCode) {
  return sideCode == 0 ? "Both sides" : sideCode == 2 ? "Left side" : "Right side";
}

// A new rim width keeps the offset and moves the back distance. From rim 10, offset 1, back 6,
// typing back 5.5 gives offset 0.5, and rim 12 then gives back 6.5.
void SetWheelValue(tWheelValues& v, tWheelEdit edit, double value) {
  switch (edit) {
    case tWheelEdit::RimWidth:
      v.RimWidth = value;
      v.BackDistance = v.RimWidth / 2.0 + v.Offset;
      break;
    case tWheelEdit::BackDistance:
      v.BackDistance = value;
      v.Offset = v.BackDistance - v.RimWidth / 2.0;
      break;
    case tWheelEdit::Offset:
      v.Offset = value;
      v.BackDistance = v.RimWidth / 2.0 + v.Offset;
      break;
    case tWheelEdit::Spacer: v.Spacer = value; break;
  }
}

double WheelValue(const tWheelValues& v, tWheelEdit edit) {
  switch (edit) {
    case tWheelEdit::RimWidth: return v.RimWidth;
    case tWheelEdit::BackDistance: return v.BackDistance;
    case tWheelEdit::Offset: return v.Offset;
    case tWheelEdit::Spacer: return v.Spacer;
  }
  return 0.0;
}

namespace {

// The fixture lines keep each side's offset, spacer and rim width as well (values 1, 2
// and 9 of the side's twelve, over its two rows of six), and the file is read back from
// them: the wheel and its fixture twins are always written together.
constexpr int kFixtureOffset = 1, kFixtureSpacer = 2, kFixtureRimWidth = 9;

// k counts from 1 to 12 across two rows of six: k = 9 lands in the side's second row, column 3.
double& FixtureValue(TSuspensionGeometryRecord& r, bool left, int k) {
  return r.FIX_Extra[(left ? kFixtureRowLeft : kFixtureRowRight) + (k - 1) / 6][(k - 1) % 6 + 1];
}

void AcceptSide(TSuspensionGeometryRecord& r, const tWheelValues& v, bool left) {
  (left ? r.Rim_Width_Unload : r.Rim_Width_Loaded) = v.RimWidth;
  (left ? r.Wheel_Offset_Unload : r.Wheel_Offset_Loaded) = v.Offset;
  (left ? r.Wheel_Spacer_Unload : r.Wheel_Spacer_Loaded) = v.Spacer;
  FixtureValue(r, left, kFixtureRimWidth) = v.RimWidth;
  FixtureValue(r, left, kFixtureOffset) = v.Offset;
  FixtureValue(r, left, kFixtureSpacer) = v.Spacer;
}

}  // namespace

// Codes 0 to 2 are the ones that write; another code leaves the record as it was.
void AcceptWheelValues(TSuspensionGeometryRecord& r, const tWheelValues& v, int sideCode) {
  if (sideCode == 0 || sideCode == 1) AcceptSide(r, v, false);
  if (sideCode == 0 || sideCode == 2) AcceptSide(r, v, true);
}

std::string WheelFixtureQuestion(int sideCode) {
  const char* which = sideCode == 0 ? "RIGHT and LEFT" : sideCode == 2 ? "LEFT" : "RIGHT";
  return std::string("The ") + which +
         " Fixture points have not been calculated.\r\nDo you want to calculate the Fixture points?";
}

bool WheelFixtureLeft(int sideCode) { return sideCode == 2; }

bool& WheelFixtureFlag(TSuspensionGeometryRecord& r, int sideCode) {
  return WheelFixtureLeft(sideCode) ? r.Have_LeftFix : r.Have_RightFix;
}

bool BuildWheelFixture(TSuspensionGeometryRecord& r, int sideCode) {
  return CalculateJigUpright(r, WheelFixtureLeft(sideCode) ? 2 : 1, tJigBuild{});
}

void DrawWheelFixture(const TSuspensionGeometryRecord& r, int sideCode, platform::Canvas& canvas) {
  const bool left = WheelFixtureLeft(sideCode);
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
  canvas.pen = {};
  // The canvas is already cleared here, so the note never overlies an earlier drawing.
  if (!(left ? r.Have_LeftFix : r.Have_RightFix)) {
    canvas.TextOut(2, 2, left ? "Have_LeftFix is false" : "Have_RightFix is false");
    return;
  }
  DrawJigFixture(GetJigPlotRecord(left ? r.LeftFix : r.RightFix), FixtureViewOf(r, left), canvas.Width(),
                 canvas.Height(), canvas);
}
