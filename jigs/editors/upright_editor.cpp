/*
 * Edits an upright's points in two coordinate frames at once, then checks them against the stored
 * jig, saves them or draws them. Load fills the car coordinates, and PlaceOnJig must succeed next,
 * because it builds the frame that the fixture coordinates and both edit methods rely on. An edit
 * changes one column of a row and carries the other through that frame. The start copies stay as
 * they were so that the drawing can show old against new. Nothing reaches the geometry record
 * until Save.
 */
#include "jigs/editors/upright_editor.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/drawing_unit.h"
#include "core/formatting.h"
#include "geometry/geo_point.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_drawing_fixture.h"
#include "jigs/jig_part.h"
#include "jigs/jig_plot_records.h"
#include "jigs/jig_upright.h"
#include "jigs/jig_vector.h"
#include "platform/canvas.h"
#include "platform/label_places.h"
#include "platform/messages.h"

namespace {

using R = TSuspensionGeometryRecord;
using jig_vector::To3D;
using jig_vector::ToGeo;

// Applied to each axis by itself; a difference of exactly this size still passes.
constexpr double kTolerance = 0.001;
// In the order of the row enum, as are the labels below: Load picks both by row index, so the
// three must be changed together.
constexpr int kMainPoints[] = {10, 11, 2, 5, 8, 12};
constexpr const char* kMainLabels[] = {"H Hub center", "K Hub extend", "B lower ball joint",
                                       "E upper ball joint", "S steering tie-rod", "N locked wheel"};
constexpr int kStrutAxis = 7, kSecondLower = 73, kSecondUpper = 74;

struct tOptional {
  const char* label;
  int point;  // 0: absent
};

// Optional rows 1 to 7: which point each carries on this suspension, if any.
std::array<tOptional, 7> OptionalRows(const R& g) {
  // A part counts only when it is wanted and its attach code is 1; with any other code it is not
  // carried by the upright and the row stays absent.
  const auto on = [](bool wanted, int attach, const char* label, int point) {
    return wanted && attach == 1 ? tOptional{label, point} : tOptional{label, 0};
  };
  std::array<tOptional, 7> rows{{on(g.Want_Spring, g.Attach_Spring, "Spring", 28),
                                 on(g.Want_Shock, g.Attach_Shock, "Shock", 62),
                                 on(g.Want_Data_Pot, g.Attach_Poten, "Data Pot", 64),
                                 on(g.Want_Swaybar, g.Attach_Swaybar, "Swaybar", 36),
                                 on(g.Want_Shock_Pivot, g.Attach_Push_Pull, "Push-Pull rod", 32),
                                 {"MacPher axis", 0},
                                 {"Lower BJ-2", 0}}};
  // The last two rows change meaning with the suspension, and the strut test wins if both types
  // are set. "Lower BJ-2" is the seventh row on a strut but the sixth on a five-link.
  if (g.MacPherson_Type) {
    rows[5] = {"MacPher axis", kStrutAxis};
    rows[6] = {"Lower BJ-2", g.MultiLinkStrut_Type ? kSecondLower : 0};
  } else if (g.FiveLink_Type) {
    // A five-link upright carries a second joint where its arm is not an A-arm.
    rows[5] = {"Lower BJ-2", g.FiveLinkLower_Type ? 0 : kSecondLower};
    rows[6] = {"Upper BJ-2", g.FiveLinkUpper_Type ? 0 : kSecondUpper};
  }
  return rows;
}

// Returns a reference so the edit methods can write through it. Any axis other than 0 or 1 means
// Z.
double& Axis(t3Dpoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

// Side 0 counts as right here: it is edited through the right points and copied to the left in
// Save.
bool Left(int side) { return side == 2; }

void Extend(t3Dpoint& low, t3Dpoint& high, const t3Dpoint& p) {
  low = {std::min(low.X, p.X), std::min(low.Y, p.Y), std::min(low.Z, p.Z)};
  high = {std::max(high.X, p.X), std::max(high.Y, p.Y), std::max(high.Z, p.Z)};
}

// Lays a view set out around a box of points: centred, its largest extent as the span.
tViewLayout Around(const t3Dpoint& low, const t3Dpoint& high, double multiplePercent, const platform::CanvasRect& area) {
  tViewLayout layout;
  layout.X0 = (low.X + high.X) / 2.0;
  layout.Y0 = (low.Y + high.Y) / 2.0;
  layout.Z0 = (low.Z + high.Z) / 2.0;
  // Coincident points still get a view a unit wide around them.
  layout.SpanWidth = layout.SpanHeight = std::max({high.X - low.X, high.Y - low.Y, high.Z - low.Z, 1.0});
  layout.ScalePercent = multiplePercent;
  layout.LeftPercent = 50;
  layout.Area = area;
  return layout;
}

// One side's comparison with its stored jig, the lines of what differed appended.
void VerifySide(const tUprightEditor& e, const tJigUprightData& jig, std::vector<std::string>& lines) {
  const auto point = [&](const char* name, const t3Dpoint& current, const tGeoPoint& stored) {
    if (std::abs(current.X - stored.X) > kTolerance || std::abs(current.Y - stored.Y) > kTolerance ||
        std::abs(current.Z - stored.Z) > kTolerance)
      lines.push_back(std::string("Verify: ") + name + "  Jig pt" + VectorToText10(current) + "  Verify" +
                      VectorToText10(stored));
  };
  const auto value = [&](const char* name, double current, double stored) {
    if (std::abs(current - stored) > kTolerance)
      lines.push_back(std::string("Verify: ") + name + "  Jig pt" + RealToText10(current) + "  Verify" +
                      RealToText10(stored));
  };
  point("Point E", e.Rows[kRowE].Jig, jig.BodyE);
  point("Point B", e.Rows[kRowB].Jig, jig.BodyB);
  point("Point S", e.Rows[kRowS].Jig, jig.BodyS);
  value("Offset", e.WheelOffset, jig.WheelOffset);
  value("Spacer", e.WheelSpacer, jig.WheelSpacer);
  value("Tire Diameter", e.TireDiameter, jig.TireDiameter);
  static constexpr const char* kAux[] = {"Point 1", "Point 2", "Point 3", "Point 4", "Point 5", "Point 6"};
  for (std::size_t i = 0; i < 6; ++i) {
    const tUprightPointRow& row = e.Rows[kRowOptional1 + i];
    // An absent row has no coordinates to compare, so whatever the jig holds in that place is
    // passed over.
    if (row.Present) point(kAux[i], row.Jig, jig.BodyAux[i]);
  }
}

}  // namespace

void tUprightEditor::Load(const R& g, int side) {
  Side = side;
  const bool left = Left(side);
  const tGeoPoint& origin = g.Points[0];
  // Record points are relative to point 0, the origin; the sum is the car position, and the point
  // number travels along as the ID.
  const auto absolute = [&](int n) {
    const tGeoPoint& p = g.Points[static_cast<std::size_t>(n)];
    return t3Dpoint{p.X + origin.X, p.Y + origin.Y, p.Z + origin.Z, n};
  };
  const std::array<tOptional, 7> optional = OptionalRows(g);
  for (int i = 0; i < kUprightRowCount; ++i) {
    tUprightPointRow& row = Rows[static_cast<std::size_t>(i)];
    const bool main = i < kRowOptional1;
    const int point = main ? kMainPoints[i] : optional[static_cast<std::size_t>(i - kRowOptional1)].point;
    // Clears what an earlier Load left, including fixture coordinates, so an absent row cannot
    // show old values.
    row = {};
    row.Label = main ? kMainLabels[i] : optional[static_cast<std::size_t>(i - kRowOptional1)].label;
    row.Present = point != 0;
    if (!row.Present) continue;
    // Left twins are stored in the right side's form, so their coordinates are taken as they
    // stand, without changing the sign of Y.
    row.Point = left ? LeftTwin(point) : point;
    // The Jig fields stay at their defaults until PlaceOnJig fills them.
    row.Car = row.CarStart = absolute(row.Point);
  }
  WheelOffset = left ? g.Wheel_Offset_Unload : g.Wheel_Offset_Loaded;
  WheelSpacer = left ? g.Wheel_Spacer_Unload : g.Wheel_Spacer_Loaded;
  TireDiameter = left ? g.Tire_Diameter_Unload : g.Tire_Diameter_Loaded;
  RimWidth = left ? g.Rim_Width_Unload : g.Rim_Width_Loaded;
  Changed = false;
  // The frame starts afresh with each Load, so a placement made for another side does not carry
  // over.
  Init(frame_, "Edit Fixture");
}

bool tUprightEditor::PlaceOnJig() {
  return PlaceOnJig(platform::AskYesNo(platform::Lines(
      {"The Upright can be rotated so that either PointN or PointB has X=0", "PointB is the Lower Ball Joint",
       "PointN is the Locked Wheel point", "Do you choose PointN?"})));
}

// On failure the method returns before any row is touched. A second call, after edits, takes the
// edited car points as the new JigStart, while CarStart keeps the values from Load.
bool tUprightEditor::PlaceOnJig(bool onN) {
  const t3Dpoint& target = Rows[onN ? kRowN : kRowB].Car;
  // The spindle line H-K along jig Y; the target in the jig's Y-Z plane, so at jig X 0,
  // as the stored upright jigs are placed.
  if (!RotateToJig(frame_, {Rows[kRowH].Car, Rows[kRowK].Car, target}, {2, 3}, 0)) return false;
  // The shift must be in the frame before any point is converted. A spacer of 0.25 and an offset
  // of 1.0 shift by -0.75. Later changes to either value do not move the frame; that takes another
  // PlaceOnJig.
  SetOffsetY(frame_, WheelSpacer - WheelOffset);
  for (tUprightPointRow& row : Rows)
    if (row.Present) row.Jig = row.JigStart = PointOnJig(frame_, row.Car);
  return true;
}

bool tUprightEditor::EditCar(int row, int axis, double value) {
  // H and K fix the spindle line and N can fix the rotation, so moving one would contradict the
  // frame the other rows are converted with.
  if (row == kRowH || row == kRowK || row == kRowN) {
    platform::ShowMessage("Do not change this variable");
    return false;
  }
  tUprightPointRow& r = Rows[static_cast<std::size_t>(row)];
  if (!r.Present) return false;
  Axis(r.Car, axis) = value;
  // The whole point is converted, not the one axis: the frames are rotated against each other, so
  // one car coordinate can change all three fixture coordinates.
  r.Jig = PointOnJig(frame_, r.Car);
  Changed = true;
  return true;
}

bool tUprightEditor::EditJig(int row, int axis, double value) {
  tUprightPointRow& r = Rows[static_cast<std::size_t>(row)];
  if (!r.Present) return false;
  Axis(r.Jig, axis) = value;
  r.Car = MountOnBody(frame_, r.Jig);
  // The assignment above replaced the point with its ID, so the number is put back.
  r.Car.ID = r.Point;
  Changed = true;
  return true;
}

// The diameter is the one stored size; radius and rollout are converted to it. A radius of 13
// gives 26, and so does a rollout of 81.68, being 81.68 / pi.
void tUprightEditor::SetTireDiameter(double value) {
  TireDiameter = value;
  Changed = true;
}
void tUprightEditor::SetTireRadius(double value) { SetTireDiameter(2.0 * value); }
void tUprightEditor::SetTireRollout(double value) { SetTireDiameter(value / std::numbers::pi); }
double tUprightEditor::TireRollout() const { return TireDiameter * std::numbers::pi; }
// Changes the value alone; the fixture points keep the frame shift they were placed with.
void tUprightEditor::SetWheelOffset(double value) {
  WheelOffset = value;
  Changed = true;
}
void tUprightEditor::SetWheelSpacer(double value) {
  WheelSpacer = value;
  Changed = true;
}

std::string tUprightEditor::SideText() const {
  return Side == 0 ? "Both sides" : Side == 1 ? "Right side" : "Left side";
}

bool tUprightEditor::HasFixture(const R& g) const { return Left(Side) ? g.Have_LeftFix : g.Have_RightFix; }

// Meaningful only after HasFixture has returned true, as it makes no check of its own.
const tJigUprightData& tUprightEditor::Fixture(const R& g) const { return Left(Side) ? g.LeftFix : g.RightFix; }

// Side 0 compares the same edited points with both jigs in turn. A missing jig counts as a
// difference, and with showSuccess false a full match shows no message.
bool tUprightEditor::Verify(const R& g, bool showSuccess) const {
  std::vector<std::string> lines;
  bool same = true;
  const auto side = [&](bool have, const tJigUprightData& jig, const char* name) {
    if (!have) {
      lines.push_back(std::string("The ") + name + " side has no upright data to verify");
      same = false;
      return;
    }
    // The line count before and after tells whether this side added a difference, apart from lines
    // the other side left.
    const std::size_t before = lines.size();
    VerifySide(*this, jig, lines);
    if (lines.size() != before) same = false;
    else if (showSuccess) lines.push_back(std::string("All points of the ") + name + " side are verified");
  };
  if (Side == 0 || Side == 1) side(g.Have_RightFix, g.RightFix, "Right");
  if (Side == 0 || Side == 2) side(g.Have_LeftFix, g.LeftFix, "Left");
  // One box for the whole check, however many points differ.
  if (!lines.empty()) platform::ShowMessage(platform::Lines(lines));
  return same;
}

// H, K and N are not written back. For side 0 the right jig is filled first and then copied whole
// to the left.
void tUprightEditor::Save(R& g, const std::string& uprightName) const {
  const bool left = Left(Side);
  const tGeoPoint& origin = g.Points[0];
  const auto store = [&](const tUprightPointRow& row) {
    if (!row.Present) return;
    // Undoes the sum made in Load: with an origin X of 100, a car X of 112 is stored as 12.
    const tGeoPoint relative{row.Car.X - origin.X, row.Car.Y - origin.Y, row.Car.Z - origin.Z};
    g.Points[static_cast<std::size_t>(row.Point)] = relative;
    // The left twins are stored in the right side's form: both sides take the same values.
    if (Side == 0) g.Points[static_cast<std::size_t>(LeftTwin(row.Point))] = relative;
  };
  for (int row : {kRowE, kRowB, kRowS}) store(Rows[static_cast<std::size_t>(row)]);
  bool& have = left ? g.Have_LeftFix : g.Have_RightFix;
  tJigUprightData& jig = left ? g.LeftFix : g.RightFix;
  // Only a new jig is initialised; an existing one keeps the fields that are not set below.
  if (!have) Init(jig, uprightName, g.Metric_Units);
  have = true;
  jig.BodyE = ToGeo(Rows[kRowE].Jig);
  jig.BodyB = ToGeo(Rows[kRowB].Jig);
  jig.BodyS = ToGeo(Rows[kRowS].Jig);
  jig.WheelOffset = WheelOffset;
  jig.WheelSpacer = WheelSpacer;
  jig.TireDiameter = TireDiameter;
  jig.RimWidth = RimWidth;
  for (std::size_t i = 0; i < 6; ++i) {
    const tUprightPointRow& row = Rows[kRowOptional1 + i];
    // An absent row leaves the jig's entry as it was. The jig takes optional rows 1 to 6; row 7
    // goes to the record alone, in the last loop.
    if (row.Present) jig.BodyAux[i] = ToGeo(row.Jig);
  }
  jig.Description = uprightName.substr(0, 60);
  if (Side == 0) {
    g.Have_LeftFix = true;
    // Has to follow every assignment to the right jig, since the copy replaces the left one
    // entirely.
    g.LeftFix = g.RightFix;
  }
  for (int row = kRowOptional1; row < kUprightRowCount; ++row) store(Rows[static_cast<std::size_t>(row)]);
}

void DrawFixturePlot(const R& g, const tUprightEditor& editor, double multiplePercent, int box,
                     platform::Canvas& canvas) {
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.pen = {platform::colors::Black, 1};
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
  canvas.Rectangle({0, 0, canvas.Width(), canvas.Height()});
  if (!editor.HasFixture(g)) {
    // Without a stored jig the second box stays an empty frame. multiplePercent is used in this
    // case alone.
    if (box == 1) DrawEditedPoints(editor, multiplePercent, canvas);
    return;
  }
  const bool left = editor.Side == 2;
  tFixtureView view = FixtureViewOf(g, left);
  view.Dimensions = view.TwoViews = view.Values = true;
  // The right upright's side view comes first, the left upright's front view.
  view.SideView = (box == 1) != left;
  // Draws the jig held in the record, so edits not yet saved do not appear.
  DrawJigFixture(GetJigPlotRecord(editor.Fixture(g)), view, canvas.Width(), canvas.Height(), canvas);
}

void DrawFixturePlots(const R& g, const tUprightEditor& editor, double multiplePercent, platform::Canvas& box1,
                      platform::Canvas& box2) {
  DrawFixturePlot(g, editor, multiplePercent, 1, box1);
  DrawFixturePlot(g, editor, multiplePercent, 2, box2);
}

void DrawEditedPoints(const tUprightEditor& editor, double multiplePercent, platform::Canvas& canvas) {
  const platform::Color kBlack = platform::colors::Black, kRed{255, 0, 0}, kSilver{192, 192, 192};
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.pen = {kBlack, 1};
  canvas.FillRect({0, 0, canvas.Width(), canvas.Height()});
  canvas.Rectangle({0, 0, canvas.Width(), canvas.Height()});
  const auto& rows = editor.Rows;
  // The box covers start and current positions, so both the black and the red drawing fit. H is
  // always present and gives it a first point.
  t3Dpoint low = rows[kRowH].CarStart, high = low;
  for (const tUprightPointRow& row : rows)
    if (row.Present) {
      Extend(low, high, row.CarStart);
      Extend(low, high, row.Car);
    }
  t3Dpoint jigLow = rows[kRowH].JigStart, jigHigh = jigLow;
  // The six main rows alone set the magnified scale; they are present on every suspension, so no
  // check is needed.
  for (int i = kRowH; i < kRowOptional1; ++i) {
    Extend(jigLow, jigHigh, rows[static_cast<std::size_t>(i)].JigStart);
    Extend(jigLow, jigHigh, rows[static_cast<std::size_t>(i)].Jig);
  }
  const platform::CanvasRect area{0, 0, canvas.Width(), canvas.Height()};
  tDrawingUnit unit;
  unit.Init(true);
  tViewLayout layout = Around(low, high, multiplePercent, area);
  layout.Caption = editor.SideText();
  unit.DefineFourViews(layout, canvas);
  // The fixture's points are in another frame: the magnified view gets its own scale.
  unit.DefineMagView(Around(jigLow, jigHigh, multiplePercent, area), canvas);
  unit.FillMagBox(kSilver, canvas);
  int left = 0, top = 0, width = 0, height = 0;
  unit.GetMagBox(left, top, width, height);
  const int h = canvas.TextHeight("X");
  unit.DrawGrids(unit.MagOn, canvas);
  // The legend on the magnified box's ground, which its grid gives way to.
  canvas.brush = {kSilver, platform::BrushStyle::Solid};
  canvas.font.color = kBlack;
  platform::TextOnGround(canvas, left + 2, top + 2 * h + 2, "Original is black", kSilver);
  canvas.font.color = kRed;
  platform::TextOnGround(canvas, left + 2, top + 4 * h + 4, "Revised is RED", kSilver);
  canvas.font.color = kBlack;

  // Draws one generation of the car points. A line from a point to itself marks it, with the pen
  // width as the size of the mark.
  const auto car = [&](platform::Color color, int widthPx, bool start) {
    canvas.pen = {color, widthPx};
    const auto at = [&](const tUprightPointRow& r) { return start ? r.CarStart : r.Car; };
    unit.DrawLine3D(at(rows[kRowH]), at(rows[kRowK]), canvas);
    for (const tUprightPointRow& row : rows)
      if (row.Present) unit.DrawLine3D(at(row), at(row), canvas);
  };
  // The wide black pass goes first and the narrow red one over it, so an unmoved point keeps a
  // black rim around the red.
  car(kBlack, 6, true);
  car(kRed, 3, false);
  const auto mag = [&](platform::Color color, int widthPx, bool start) {
    canvas.pen = {color, widthPx};
    const auto at = [&](int i) {
      const tUprightPointRow& r = rows[static_cast<std::size_t>(i)];
      return start ? r.JigStart : r.Jig;
    };
    unit.DrawMagLinePoints(at(kRowH), at(kRowK), canvas);
    unit.DrawMagLinePoints(at(kRowH), at(kRowN), canvas);
    for (int i = kRowB; i < kUprightRowCount; ++i) {
      // N is already marked as the end of the H-N line, and starting at B leaves out H and K for
      // the same reason.
      if (i == kRowN || !rows[static_cast<std::size_t>(i)].Present) continue;
      unit.DrawMagLinePoints(at(i), at(i), canvas);
    }
  };
  mag(kBlack, 6, true);
  mag(kRed, 3, false);
  canvas.pen = {kBlack, 1};
}
