/*
 * Draws the wheel-rate, tyre-load and anti-roll bar panels from a file's results vector, its
 * record and the solved values of its position. The panels share the mapping in SpecialPanels, so
 * each sets it up before sketching and the next one overwrites it. The file number a picks both
 * the colour and the row, which keeps the files apart in one box. Values that were not computed
 * carry a marker number, and products are guarded so that the marker never passes for a real
 * result.
 */
#include "views/springing_panels.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "geometry/geometry_record.h"
#include "views/panel_layout.h"
#include "views/solved_position_values.h"
#include "views/panel_kept_values.h"

namespace {

// Results-vector entries.
constexpr int kSpringRatioRight = 19, kSpringRatioLeft = 20;
constexpr int kTireLoadRight = 21, kTireLoadLeft = 22;
constexpr int kBarTwist = 23;
constexpr int kBarArmMovementRight = 48, kBarArmMovementLeft = 49;
constexpr int kBarRatioRight = 50, kBarRatioLeft = 51;

// Anti-roll bar points.
constexpr int kBarAxis = 33, kBarMidPoint = 34, kBarBlade = 35;

constexpr char kForceTemplate[] = "X,XXX.X";

std::string Trimmed10(double value) { return ResultTrimmedText10(value); }

// Under the velocity-ratio setting the bar panels show and use wheel travel per bar travel.
double BarRatio(const TSuspensionGeometryRecord& record, int entry) {
  const double ratio = ResultEntry(record, entry);
  // A missing ratio is passed on as it is, since its reciprocal would look like a real value, and
  // zero is passed on to avoid a division by zero. A ratio of 0.5 becomes 2.
  if (!ProgramOptions.Velocity || IsMissingValue(ratio) || ratio == 0.0) return ratio;
  return 1.0 / ratio;
}

// A product of values, not computed when any of them was not.
template <class... Values>
double Derived(double result, Values... inputs) {
  // The caller has already worked out the result, possibly from marker numbers; it is thrown away
  // here if one of the inputs is missing. Pass every input that can be missing, because only those
  // listed are tested.
  return (IsMissingValue(inputs) || ...) ? kNotComputed : result;
}

// The two bar levers, the right one pointing right.
void DrawBarLevers(const TSuspensionGeometryRecord& record, double ratioRight, double ratioLeft,
                   platform::Canvas& box) {
  tPanelMapping& mapping = SpecialPanels.Mapping;
  // SignA mirrors the sketch. It lives in the shared mapping and is left at 1 afterwards.
  mapping.SignA = -1;
  SketchLever(mapping, record, true, box, ratioRight);
  mapping.SignA = 1;
  SketchLever(mapping, record, true, box, ratioLeft);
}

// The bar's twist in degrees and the mean of its two arm lengths, the common input of both bar
// panels.
struct tBarMotion {
  double Twist = 0.0, MeanArm = 0.0;
};

tBarMotion BarMotionOf(const TSuspensionGeometryRecord& record) {
  return {ResultEntry(record, kBarTwist), (SwaybarArmLength(record, true) + SwaybarArmLength(record, false)) / 2};
}

// The texts of a panel narrower than its design: each written only where it stands whole
// inside the panel and a space clear of the texts written before it.
class tWholeTexts {
public:
  // Remembers only the texts written through this object, so one object must serve a whole panel
  // call. The order of the calls is the priority: the earlier text stays and a later one that
  // collides is dropped.
  explicit tWholeTexts(platform::Canvas& box) : box_(box) {}
  void TextOut(int x, int y, const std::string& text) {
    const int gap = box_.TextWidth(" ");
    const platform::CanvasRect r{x, y, x + box_.TextWidth(text), y + box_.TextHeight(text)};
    if (r.left < 0 || r.right > box_.Width() || r.bottom > box_.Height()) return;
    // The space is demanded sideways only; rows may touch. With a space 4 wide and a text ending
    // at 40, the next one on that row may start at 44 but not at 43.
    for (const platform::CanvasRect& o : written_)
      if (r.left < o.right + gap && o.left < r.right + gap && r.top < o.bottom && o.top < r.bottom) return;
    // Only texts that are really drawn are kept, so a dropped one blocks nothing.
    written_.push_back(r);
    box_.TextOut(x, y, text);
  }

private:
  platform::Canvas& box_;
  std::vector<platform::CanvasRect> written_;
};

}  // namespace

// Measures the arm from the record's Points, not from CurrentPoints, so it does not follow the
// solved position. The left side uses the same three point numbers shifted by kLeftTwinOffset.
double SwaybarArmLength(const TSuspensionGeometryRecord& record, bool right) {
  const int offset = right ? 0 : kLeftTwinOffset;
  const auto point = [&](int n) {
    const tGeoPoint& p = record.Points[static_cast<std::size_t>(n + offset)];
    return t3Dpoint{p.X, p.Y, p.Z, n + offset};
  };
  // Filled by the distance call and not used further.
  t3Dpoint foot;
  return GeoMath::PointToLineDistance(point(kBarAxis), point(kBarMidPoint), point(kBarBlade), foot);
}

// Draws one side's panel: side 1 is the right, any other value the left. The upper block pairs
// rates with forces, the lower one shows the wheel rate and the loads.
void SketchWheelRate(const TSuspensionGeometryRecord& record, const tSolvedPositionValues& solved, int a, int side,
                     platform::Canvas& box) {
  const bool rightSide = side == 1;
  const int right = RightColumn(box, kForceTemplate), lower = LowerBlock(box);
  const int h = PanelPitch(box, a, [&] {
    box.TextOut(2, 2, "Rate/Sp");
    box.TextOut(RightAligned(box, "Force"), 2, "Force");
    const char* title = rightSide ? "Right" : "Left";
    box.TextOut(Centred(box, title), 2, title);
    box.TextOut(2, lower, "Wheel Rate");
    box.TextOut(RightAligned(box, "Load"), lower, "Load");
  });
  const tSolvedCornerValues& corner = rightSide ? solved.Right : solved.Left;
  const double rate = corner.SpringRate;
  const double ratio = ResultEntry(record, rightSide ? kSpringRatioRight : kSpringRatioLeft);
  const double tireLoad = ResultEntry(record, rightSide ? kTireLoadRight : kTireLoadLeft);
  // The ratio counts twice, once for force and once for travel: a spring rate of 200 with a ratio
  // of 0.5 gives 0.5 * (200 * 0.5) = 50 at the wheel.
  const double wheelRate = Derived(ratio * (rate * ratio), ratio, rate);

  tPanelMapping& mapping = SpecialPanels.Mapping;
  SetSketchMapping(mapping, 100, false);
  if (rightSide) mapping.SignA = -1;
  SetFileColor(box, a);
  SketchLever(mapping, record, false, box, ratio);

  const auto upper = [&](int row, double left, double rightValue) {
    box.TextOut(2, row * h + 2, Fixed7x1(left));
    box.TextOut(right, row * h + 2, Fixed7x1(rightValue));
  };
  upper(a, rate, corner.SpringForce);
  // The third spring's rows come below the bar's, so they are written only when the bar is wanted
  // too.
  const bool third = record.Want_Swaybar && record.Want_Third_Spring;
  if (record.Want_Swaybar) upper(a + 1, record.Swaybar_Rate, corner.BarForce);
  if (third) upper(a + 2, record.Third_Spring_Rate, corner.ThirdSpringForce);

  const auto lowerRow = [&](int row) { return lower + row * h + 2; };
  box.TextOut(2, lowerRow(a), Fixed7x1(wheelRate));
  box.TextOut(right, lowerRow(a), Fixed7x1(tireLoad));
  if (record.Want_Swaybar) {
    box.TextOut(right, lowerRow(a + 1), Fixed7x1(corner.SpringWheelLoad));
    box.TextOut(right, lowerRow(a + 2), Fixed7x1(corner.BarWheelLoad));
  }
  if (third) box.TextOut(right, lowerRow(a + 3), Fixed7x1(corner.ThirdSpringWheelLoad));
  EndPanel(box);
}

// Sets the mapping that DrawTireLoad relies on; a caller going straight to DrawTireLoad must have
// set Percent itself.
void SketchTireLoad(const TSuspensionGeometryRecord& record, const tSolvedPositionValues& solved, int a,
                    platform::Canvas& box) {
  SetSketchMapping(SpecialPanels.Mapping, 100, true);
  DrawTireLoad(record, solved, a, box);
}

void DrawTireLoad(const TSuspensionGeometryRecord& record, const tSolvedPositionValues& solved, int a,
                  platform::Canvas& box) {
  const int W = box.Width(), H = box.Height();
  const int right = RightColumn(box, "xxx0.XXX");
  const int h = RowPitch(box);
  tPanelMapping& mapping = SpecialPanels.Mapping;
  // At 100 percent two loaded diameters fill the width: a box 400 wide and a diameter of 25 give
  // 400 / 50 = 8 pixels per unit.
  mapping.Scale = mapping.Percent * W / 100.0 / (2.0 * record.Tire_Diameter_Loaded);
  mapping.OriginA = H * 3 / 5;
  mapping.OriginB = W / 2;

  const double loadRight = ResultEntry(record, kTireLoadRight), loadLeft = ResultEntry(record, kTireLoadLeft);
  const double deflectionRight = solved.Right.TireDeflection, deflectionLeft = solved.Left.TireDeflection;
  // A deflection that was not computed is drawn as none: ten times -99 is no tyre.
  const auto bulge = [](double deflection) { return IsMissingValue(deflection) ? 0.0 : deflection; };
  const double diameterRight = record.Tire_Diameter_Loaded, diameterLeft = record.Tire_Diameter_Unload;

  SetCaptionColor(box);
  // Only the drawn shape takes the replaced deflection; the texts below get the value as solved,
  // so a missing one still shows as missing.
  SketchTyreSide(mapping, box, bulge(deflectionRight), record.Rim_Width_Loaded, diameterRight, diameterRight / 2, 0);
  SketchTyreSide(mapping, box, bulge(deflectionLeft), record.Rim_Width_Unload, diameterLeft, -diameterLeft / 2, 0);
  SketchCentredText(mapping, Trimmed10(loadRight), box, diameterRight / 2, -diameterRight / 1.33);
  SketchCentredText(mapping, Trimmed10(loadLeft), box, -diameterLeft / 2, -diameterLeft / 1.33);
  SketchCentredText(mapping, Trimmed10(deflectionRight), box, diameterRight / 2, -0.25 * diameterRight);
  SketchCentredText(mapping, Trimmed10(deflectionLeft), box, -diameterLeft / 2, -0.25 * diameterLeft);

  SetFileColor(box, a);
  if (a == 1) {
    box.TextOut(2, 2, "Force L");
    box.TextOut(right, 2, "Force R");
    box.TextOut(2, H - 6 * h, "Defl. L");
    box.TextOut(right, H - 6 * h, "Defl. R");
  }
  box.TextOut(2, a * h, Fixed7x1(loadLeft));
  box.TextOut(right, a * h, Fixed7x1(loadRight));
  // Counts rows up from the bottom edge: file 1 stands five rows above it, just under the captions
  // at six, and file 5 one row above it.
  box.TextOut(2, H - (6 - a) * h, Fixed7x3(deflectionLeft));
  box.TextOut(right, H - (6 - a) * h, Fixed7x3(deflectionRight));
  box.pen.color = platform::colors::Black;
  box.pen.width = 1;
}

void SketchSwaybarMotion(const TSuspensionGeometryRecord& record, const tSolvedPositionValues& solved, int a,
                         int /*openFiles*/, platform::Canvas& box) {
  tWholeTexts texts(box);
  const int right = RightColumn(box, kForceTemplate), lower = LowerBlock(box);
  const int h = PanelPitch(box, a, [&] {
    texts.TextOut(2, 2, "Swaybar Motion");
    texts.TextOut(RightAligned(box, "Arm-Lng "), 2, "Arm-Lng");
    texts.TextOut(2, lower, "Swaybar Linear Movement");
  });
  const tBarMotion bar = BarMotionOf(record);
  // Half the twist in radians times the mean arm, as each end takes half of the twist. A twist of
  // 2 degrees on an arm of 10 gives about 0.175.
  const double movement = Derived(bar.Twist * bar.MeanArm * std::numbers::pi / 360.0, bar.Twist);
  const double ratioRight = BarRatio(record, kBarRatioRight), ratioLeft = BarRatio(record, kBarRatioLeft);

  SetSketchMapping(SpecialPanels.Mapping, 100, false);
  SetFileColor(box, a);
  DrawBarLevers(record, ratioRight, ratioLeft, box);

  // Each file takes two rows: file 1 rows 2 and 3, file 2 rows 4 and 5.
  const int first = 2 * a * h + 2, second = (2 * a + 1) * h + 2;
  // The arm lengths at the sides first: the twist between them gives way where they meet.
  texts.TextOut(2, first, Trimmed10(SwaybarArmLength(record, false)));
  texts.TextOut(right, first, Trimmed10(SwaybarArmLength(record, true)));
  texts.TextOut((box.Width() - box.TextWidth("X.XXX")) / 2, first, Trimmed10(bar.Twist));
  texts.TextOut(2, second, Trimmed10(solved.Left.SwayValue));
  texts.TextOut(right, second, Trimmed10(solved.Right.SwayValue));
  texts.TextOut(2, lower + first, Trimmed10(movement));
  // Tests movement before the sign change, since a negated marker would no longer be recognised as
  // missing.
  texts.TextOut(right, lower + first, Trimmed10(Derived(-movement, movement)));
  texts.TextOut(2, lower + second, Trimmed10(ResultEntry(record, kBarArmMovementLeft)));
  texts.TextOut(right, lower + second, Trimmed10(ResultEntry(record, kBarArmMovementRight)));
  EndPanel(box);
}

void SketchSwaybarLoads(const TSuspensionGeometryRecord& record, int a, int openFiles, platform::Canvas& box) {
  const int right = RightColumn(box, kForceTemplate), centre = right / 2, lower = LowerBlock(box);
  const int h = PanelPitch(box, a, [&] {
    box.TextOut(2, 2, "Swaybar Loads");
    box.TextOut(RightAligned(box, "Mo-Rat"), 2, "Mo-Rat");
    box.TextOut(2, lower, "Left Load");
    box.TextOut(RightAligned(box, "Load"), lower, "Load");
  });
  const tBarMotion bar = BarMotionOf(record);
  const double rate = record.Swaybar_Rate;
  // Arm-end travel per degree of twist, about 0.175 for an arm of 10.
  const double lever = bar.MeanArm * std::numbers::pi / 180.0;
  const double ratioRight = BarRatio(record, kBarRatioRight), ratioLeft = BarRatio(record, kBarRatioLeft);
  // Twist times rate, carried to the wheel by the lever and the size of the ratio. With twist 2,
  // rate 100, arm 10 and ratio 0.5 the right load is about 17.5 and the left about -17.5; the sign
  // comes from the twist alone.
  const double loadRight = Derived(std::fabs(ratioRight) * (bar.Twist * rate) * lever, ratioRight, bar.Twist);
  const double loadLeft = Derived(lever * std::fabs(ratioLeft) * (-bar.Twist * rate), ratioLeft, bar.Twist);

  SetSketchMapping(SpecialPanels.Mapping, 100, false);
  SetFileColor(box, a);
  DrawBarLevers(record, ratioRight, ratioLeft, box);

  box.TextOut(centre, a * h + 2, std::fabs(rate) < 0.001 ? std::string(" None") : Fixed7x1(rate));
  // These lines reach into rows 2 and 3, where a second and third file would write their rates, so
  // they appear only when one file is open.
  if (openFiles <= 1) {
    box.TextOut(centre, 2 * a * h + 4, Trimmed10(bar.Twist) + " Twist");
    box.TextOut(centre, 3 * a * h + 6, Trimmed10(lever) + " bar motion");
  }
  box.TextOut(2, a * h + 2, Trimmed10(ratioLeft));
  box.TextOut(right, a * h + 2, Trimmed10(ratioRight));
  box.TextOut(2, lower + a * h + 2, Fixed7x1(loadLeft));
  box.TextOut(right, lower + a * h + 2, Fixed7x1(loadRight));
  EndPanel(box);
}
