/*
 * Holds the T-bar of the kinematic model against the design and the solved points, and draws the
 * bars in three views. AnalyseTbar gathers the design, solved and part points with their lengths
 * and shows a message for a length that changed; TbarPointChecks then judges the part's points and
 * ShownTbarChecks picks the texts to show. AnalyseTbar reads the model's T-bar without testing for
 * it once the position counts as solved, so HasTbarModel has to hold first. DrawTbarViews takes
 * the parts from the model itself and needs the analysis for its Solved flag and the two printed
 * values.
 */
#include "analyses/bars/tbar_check.h"

#include <cmath>

#include "analyses/bars/bar_points.h"
#include "body/rigid_part.h"
#include "body/vehicle_assembly.h"
#include "core/drawing_unit.h"
#include "core/fitted_texts.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "platform/label_places.h"
#include "platform/messages.h"
#include "suspension/design_geometry.h"
#include "suspension/member_force_run.h"
#include "suspension/member_point_numbers.h"
#include "suspension/solved_values.h"
#include "suspension/solver_model.h"

using namespace member_points;

namespace bars {
namespace {

constexpr double kTolerance = 0.001;
constexpr int kLeft = 100;
constexpr int kRollbarTwist = 23, kThirdSpringRight = 44;  // results vector
constexpr int kChassisAxis = 13, kChassisBase = 14;         // the chassis' bar points X and Y

const platform::Color kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 128, 0}, kLime{0, 255, 0},
    kPurple{128, 0, 128}, kYellow{255, 255, 0};

// Stored and True both read a design point. Links within one side are measured between Stored
// points, but a middle or length that spans both sides takes its left point from True.
t3Dpoint Stored(const TSuspensionGeometryRecord& g, int n) { return DesignRecordPoint(g, n); }
t3Dpoint True(const TSuspensionGeometryRecord& g, int n) { return TrueDesignPoint(g, n); }
t3Dpoint Solved(const TSuspensionGeometryRecord& g, int n) { return RecordPoint(g, n); }
t3Dpoint Mid(const t3Dpoint& a, const t3Dpoint& b) { return MidPoint(a, b); }
t3Dpoint PartPoint(const t3Dpart& part, int n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}
double Result(const TSuspensionGeometryRecord& g, int k) {
  return k < static_cast<int>(g.Results_Vector.size()) ? g.Results_Vector[static_cast<std::size_t>(k)] : -99.0;
}

std::string State(bool passed) { return passed ? "Valid" : "ERROR"; }

// A point check: the part point against its reference, coordinate by coordinate.
tTbarCheck PointCheck(int number, const std::string& head, const t3Dpoint& part, const t3Dpoint& reference,
                      bool withState, bool onRequestOnly) {
  tTbarCheck c{number, false, onRequestOnly, {}};
  // Each coordinate has the tolerance to itself, so a point off by 0.0009 in all three passes
  // although it lies 0.00156 away.
  c.Passed = PointCheckPasses(part.X - reference.X) && PointCheckPasses(part.Y - reference.Y) &&
             PointCheckPasses(part.Z - reference.Z);
  // `head` ends with its own "Xpoint" label, which is why the first row adds none.
  c.Text = head + R10(part.X) + R10(reference.X) + platform::kLineBreak + "Ypoint" + R10(part.Y) + R10(reference.Y) +
           platform::kLineBreak + "Zpoint" + R10(part.Z) + R10(reference.Z);
  if (withState) c.Text += platform::kLineBreak + State(c.Passed);
  return c;
}

}  // namespace

bool HasTbarModel(const TSuspensionGeometryRecord& g) {
  return g.MemberUse.Swaybar && g.MemberUse.Tbar && g.Model && g.Model->pTbar;
}

// A difference of exactly the tolerance passes here but not in PointCheckPasses; put as a
// negation, the test also lets a NaN through, which PointCheckPasses refuses.
bool LengthCheckPasses(double staticValue, double dynamicValue) {
  return !(std::fabs(dynamicValue - staticValue) > kTolerance);
}
bool PointCheckPasses(double difference) { return std::fabs(difference) < kTolerance; }

tTbarAnalysis AnalyseTbar(const TSuspensionGeometryRecord& g) {
  tTbarAnalysis a;
  a.ThirdSpring = g.Want_Third_Spring;
  a.Twist = Result(g, kRollbarTwist);
  a.ThirdValue = Result(g, kThirdSpringRight);
  a.Description = g.Position_Name;
  a.TrigLength = g.TbarHalfWidth;

  const int left = kLeft;
  auto& s = a.Static;
  s[kBaseMid] = Stored(g, kBarY);
  s[kBaseRight] = Stored(g, kBarX);
  s[kBaseLeft] = Stored(g, kBarX + left);
  s[kVerifyMid] = Mid(s[kBaseRight], True(g, kBarX + left));
  s[kArmMid] = Mid(Stored(g, kBarZ), True(g, kBarZ + left));
  s[kArmRight] = Stored(g, kBarZ);
  s[kArmLeft] = Stored(g, kBarZ + left);
  s[kAttachRight] = Stored(g, kBarR);
  s[kAttachLeft] = Stored(g, kBarR + left);
  // Qualified because the bare name, inside this namespace, is the index used on the left and not
  // the record's point number.
  s[kThirdOnBar] = Stored(g, member_points::kThirdOnBar);
  s[kThirdOnChassis] = Stored(g, kThirdChassis);
  a.StaticLength[kTrigRight] = GeoMath::PointDistance(s[kArmMid], s[kBaseRight]);
  a.StaticLength[kTrigLeft] = GeoMath::PointDistance(True(g, kBarX + left), s[kArmMid]);
  a.StaticLength[kLinkRight] = GeoMath::PointDistance(s[kArmRight], s[kAttachRight]);
  a.StaticLength[kLinkLeft] = GeoMath::PointDistance(s[kArmLeft], s[kAttachLeft]);
  a.StaticThird = GeoMath::PointDistance(s[kThirdOnChassis], s[kThirdOnBar]);

  const tSolvedPosition solved(g);
  // A position that was not computed counts as solved; a computed one with an open corner does
  // not.
  a.Solved = !solved.Computed() || solved.BothClosed();
  // Leaves before the model is touched. The design points and lengths above stay valid, while the
  // solved figures and the part points take the -99 mark.
  if (!a.Solved) {
    const t3Dpoint mark{-99.0, -99.0, -99.0, 0};
    a.NotClosed = solved.NotClosedLine(solved.Closed(false));
    a.Twist = a.ThirdValue = a.DynamicThird = -99.0;
    a.Part.fill(mark);
    a.Dynamic.fill(mark);
    a.DynamicLength.fill(-99.0);
    a.LengthPasses.fill(true);  // nothing to check
    return a;
  }
  const t3Dpart& bar = *g.Model->pTbar;
  for (int k = 0; k < 10; ++k) a.Part[static_cast<std::size_t>(k)] = PartPoint(bar, k);

  auto& d = a.Dynamic;
  d[kBaseMid] = Solved(g, kBarY);
  d[kBaseRight] = Solved(g, kBarX);
  d[kBaseLeft] = Solved(g, kBarX + left);
  d[kVerifyMid] = Mid(d[kBaseRight], d[kBaseLeft]);
  // Taken from the part and not from the solved blades; check 3 compares this point with their
  // middle.
  d[kArmMid] = a.Part[1];
  d[kArmRight] = Solved(g, kBarZ);
  d[kArmLeft] = Solved(g, kBarZ + left);
  d[kAttachRight] = Solved(g, kBarR);
  d[kAttachLeft] = Solved(g, kBarR + left);
  d[kThirdOnBar] = Solved(g, member_points::kThirdOnBar);
  d[kThirdOnChassis] = Solved(g, kThirdChassis);
  // The solved triangulation starts at the part's own point 1, so a bar the model has put
  // elsewhere shows up here as a changed length.
  a.DynamicLength[kTrigRight] = GeoMath::PointDistance(a.Part[1], d[kBaseRight]);
  a.DynamicLength[kTrigLeft] = GeoMath::PointDistance(a.Part[1], d[kBaseLeft]);
  a.DynamicLength[kLinkRight] = GeoMath::PointDistance(d[kArmRight], d[kAttachRight]);
  a.DynamicLength[kLinkLeft] = GeoMath::PointDistance(d[kArmLeft], d[kAttachLeft]);
  a.DynamicThird = GeoMath::PointDistance(d[kThirdOnChassis], d[kThirdOnBar]);

  // A failing length is reported at once and the loop goes on, so one analysis can show several
  // messages. From 12 to 12.0005 passes, to 12.002 fails.
  for (int k = 0; k < kTbarLengths; ++k) {
    const double st = a.StaticLength[static_cast<std::size_t>(k)], dy = a.DynamicLength[static_cast<std::size_t>(k)];
    a.LengthPasses[static_cast<std::size_t>(k)] = LengthCheckPasses(st, dy);
    if (a.LengthPasses[static_cast<std::size_t>(k)]) continue;
    switch (k) {
      case kTrigRight:
        platform::ShowMessage(platform::Lines({"ERROR in right triangulation length", "Static " + R10(st),
                                               "Dynamic" + R10(dy), "TbarTrigLength" + R10(a.TrigLength),
                                               "GeoTbarUnit  PerformAnalysis"}));
        break;
      case kTrigLeft:
        platform::ShowMessage(platform::Lines({"ERROR in left triangulation length", "Static " + R10(st),
                                               "Dynamic" + R10(dy), "GeoTbarUnit  PerformAnalysis"}));
        break;
      case kLinkRight: platform::ShowMessage("ERROR in right attachment length"); break;
      default: platform::ShowMessage("ERROR in left attachment length"); break;
    }
  }
  return a;
}

// Works from the analysis alone and expects a solved one: otherwise part and solved points hold
// the same -99 mark and comparing them would pass.
std::vector<tTbarCheck> TbarPointChecks(const tTbarAnalysis& a) {
  const auto& d = a.Dynamic;
  const auto& p = a.Part;
  const t3Dpoint armMid = Mid(d[kArmRight], d[kArmLeft]);
  std::vector<tTbarCheck> checks;

  // Compares the bar's stated half width with the right triangulation length measured at design;
  // the solved position plays no part.
  tTbarCheck trig{1, PointCheckPasses(a.TrigLength - a.StaticLength[kTrigRight]), false, {}};
  trig.Text = platform::Lines({"T-Bar Triangulation lengths", "TvarTrigLength" + R10(a.TrigLength),
                               "Calculation as" + R10(a.StaticLength[kTrigRight]), State(trig.Passed)});
  checks.push_back(trig);
  checks.push_back(PointCheck(2, "T-Bar point0 is xYarb, the right base\nXpoint", p[0], d[kBaseMid], true, false));
  checks.push_back(PointCheck(
      3, "T-Bar point1 is The axis reference point\nshould be the mid-point of the T-bar arm\nXpoint", p[1], armMid,
      true, true));

  // The base point is the foot of the perpendicular from the arm's middle to the axis.
  t3Dpoint foot;
  GeoMath::PointToLineDistance(d[kBaseRight], d[kBaseLeft], p[1], foot);
  // A single distance is judged here, not three coordinates: a base point 0.0005 from the foot
  // passes, one 0.002 away fails.
  const double offset = GeoMath::PointDistance(foot, d[kBaseMid]);
  tTbarCheck base{4, PointCheckPasses(offset), false, {}};
  base.Text = platform::Lines({"The BasePoint is in the nXarb-uXarb line", "This should be the base point xYarb",
                               "Xpoint" + R10(foot.X), "Ypoint" + R10(foot.Y), "Zpoint" + R10(foot.Z),
                               "Offset" + R10(offset), State(base.Passed)});
  checks.push_back(base);

  checks.push_back(PointCheck(5, "T-Bar point2 is nZarb, the right blade\nXpoint", p[2], d[kArmRight], true, false));
  checks.push_back(PointCheck(6, "T-Bar point3 is uZarb, the left blade\nXpoint", p[3], d[kArmLeft], true, false));
  checks.push_back(PointCheck(
      7, "T-Bar point4 is (nZarb + uZarb average) the arm mid-point\nShould be the reference point, DOES NOT NEED TO BE\nXpoint",
      p[4], armMid, true, false));
  // For the checks whose texts expect no match, the on-request flag keeps the usual failure out of
  // the ordinary list.
  checks.push_back(PointCheck(8, "T-Bar point5 is  nXarb right base\nDO NOT EXPECT A MATCH\nXpoint", p[5],
                              d[kBaseRight], true, true));
  checks.push_back(PointCheck(9, "T-Bar point6 is nRarb, the right attachment ROTATED\nDO NOT EXPECT A MATCH\nXpoint",
                              p[6], d[kAttachRight], false, true));
  checks.push_back(PointCheck(10, "T-Bar point7 is uRarb, the left attachment ROTATED\nDO NOT EXPECT A MATCH\nXpoint",
                              p[7], d[kAttachLeft], false, true));
  checks.push_back(PointCheck(11, "T-Bar point8 is   2*nTarb - nXarb project left side\nDO NOT EXPECT A MATCH\nXpoint",
                              p[8], d[kBaseLeft], true, true));
  if (a.ThirdSpring)
    checks.push_back(
        PointCheck(12, "T-Bar point9 is Third Spring on T-Bar\nXpoint", p[9], d[kThirdOnBar], true, false));
  return checks;
}

std::vector<std::string> ShownTbarChecks(const tTbarAnalysis& a, bool every) {
  std::vector<std::string> shown;
  if (!a.Solved) return shown;
  for (const tTbarCheck& c : TbarPointChecks(a))
    if (every || (!c.Passed && !c.OnRequestOnly)) shown.push_back(c.Text);
  return shown;
}

bool TbarViewsDrawable(const TSuspensionGeometryRecord& g) { return g.Track_Loaded != 0.0; }

namespace {

// The three views' pixels of a model point: plan top left, rear bottom left, side bottom right.
class tTbarViews {
public:
  tTbarViews(platform::Canvas& canvas, double scale, bool names) : c_(canvas), s_(scale), names_(names) {
    w_ = canvas.Width();
    h_ = canvas.Height();
  }
  std::array<platform::CanvasPoint, 3> Pixels(const t3Dpoint& p) const {
    // Plan and rear share this column, so a point stands at the same place across in both. On a
    // 600 by 600 canvas at scale 2, (10, 30, 20) falls at (260, 170) in the plan, (260, 460) in
    // the rear view and (480, 460) in the side view; heights are subtracted because pixels count
    // downwards.
    const int across = w_ / 3 + RoundPixel(s_ * p.Y);
    return {platform::CanvasPoint{across, h_ / 4 + RoundPixel(s_ * p.X)},
            platform::CanvasPoint{across, 5 * h_ / 6 - RoundPixel(s_ * p.Z)},
            platform::CanvasPoint{5 * w_ / 6 - RoundPixel(s_ * p.X), 5 * h_ / 6 - RoundPixel(s_ * p.Z)}};
  }
  void Segment(const t3Dpoint& a, const t3Dpoint& b) const {
    const auto pa = Pixels(a), pb = Pixels(b);
    for (std::size_t v = 0; v < 3; ++v) {
      c_.MoveTo(pa[v].x, pa[v].y);
      c_.LineTo(pb[v].x, pb[v].y);
    }
  }
  // Points that fall on one place of a view are named side by side; a name whose point
  // lies off the picture is left out.
  void Label(const std::string& text, const t3Dpoint& at) const {
    if (!names_) return;
    // The name starts at the point and runs right and down, so its far corner has to be on the
    // picture too.
    for (const auto& p : Pixels(at))
      if (p.x >= 0 && p.y >= 0 && p.x + c_.TextWidth(text) <= w_ && p.y + c_.TextHeight(text) <= h_)
        labels_.TextOut(c_, p.x, p.y, text);
  }
  void Pen(platform::Color color, int width) const { SetBarPen(c_, color, width); }

private:
  platform::Canvas& c_;
  double s_;
  bool names_;
  int w_ = 0, h_ = 0;
  // Mutable because Label is const yet has to remember the places already named; one object for
  // the whole drawing lets later names give way to earlier ones.
  mutable platform::LabelPlaces labels_;
};

std::string Vector(const t3Dpoint& p) { return R10(p.X) + R10(p.Y) + R10(p.Z); }

// The falling pen widths 7, 5 and 3 tell the three pieces apart. `third` is null when there is no
// third spring, and then just the bar is drawn.
void DrawUbar(const tTbarViews& v, const t3Dpart& bar, const t3Dpart* third, platform::Color color, bool labels) {
  const t3Dpoint p0 = PartPoint(bar, 0), p1 = PartPoint(bar, 1), p2 = PartPoint(bar, 2), p3 = PartPoint(bar, 3);
  v.Pen(color, 7);
  v.Segment(p0, p1);
  if (labels) v.Label("X", p0), v.Label("Y", p1);
  v.Pen(color, 5);
  v.Segment(p0, p2);
  v.Pen(color, 3);
  v.Segment(p2, p3);
  if (labels) v.Label("Z", p2), v.Label("R", p3);
  if (!third) return;
  const t3Dpoint s0 = PartPoint(*third, 0), s1 = PartPoint(*third, 1);
  v.Pen(kGreen, 1);
  v.Segment(s0, s1);
  v.Pen(kLime, 1);
  v.Segment(s1, p1);
  if (labels) v.Label("3", s0), v.Label("3*", s1);
}

void DrawChassisAxis(const tTbarViews& v, const t3Dpart& chassis, platform::Color color) {
  const t3Dpoint x = PartPoint(chassis, kChassisAxis), y = PartPoint(chassis, kChassisBase);
  v.Pen(color, 7);
  v.Segment(x, y);
  v.Label("X", x);
  v.Label("Y", y);
}

}  // namespace

void DrawTbarViews(const TSuspensionGeometryRecord& g, const tTbarAnalysis& a, const tTbarDrawing& how,
                   platform::Canvas& canvas) {
  if (!TbarViewsDrawable(g)) return;
  const int W = canvas.Width(), H = canvas.Height();
  const int h = canvas.TextHeight("X") + 4;
  // At a Multiple of 100 the loaded track fills half the width: 800 pixels and a track of 60 give
  // 400 / 60, about 6.67 pixels a unit.
  const double scale = static_cast<double>((W * how.Multiple) / 200) / g.Track_Loaded;
  const tTbarViews v(canvas, scale, how.NamePoints);

  canvas.pen = {};
  canvas.brush = {};
  canvas.Rectangle({0, 0, W, H});
  canvas.brush.color = kYellow;
  const std::string name = FileNameThatFits(canvas, g.Suspension_File_Name, 2 * W / 3, 4);
  if (!name.empty()) {
    canvas.Rectangle({0, 0, canvas.TextWidth(name) + 8, h + 4});
    canvas.TextOut(2, 2, name);
  }
  canvas.brush.color = platform::colors::White;
  // These lines match the layout in Pixels: 5H/6 is where height 0 falls in the rear and side
  // views, and 2W/3 parts the side view from the other two.
  canvas.MoveTo(0, 5 * H / 6);
  canvas.LineTo(W, 5 * H / 6);
  canvas.MoveTo(2 * W / 3, 0);
  canvas.LineTo(2 * W / 3, H);

  // The loaded wheel stands at positive Y and the unloaded one at negative Y, each half its own
  // track from the middle.
  const double tr = g.Track_Loaded / 2.0, tl = g.Track_Unload / 2.0;
  v.Pen(platform::colors::Black, 3);
  v.Segment({0, tr, 0, 0}, {0, -tl, 0, 0});
  v.Pen(kRed, 1);
  v.Segment({0, tr, g.Tire_Diameter_Loaded, 0}, {0, tr, 0, 0});
  v.Pen(kBlue, 1);
  v.Segment({0, -tl, g.Tire_Diameter_Unload, 0}, {0, -tl, 0, 0});

  v.Pen(platform::colors::Black, 1);
  canvas.TextOut(2, h + 6, "Plan view: Front");
  canvas.TextOut(2, 5 * H / 6 + 2, "Rear view");
  canvas.TextOut(2 * W / 3 + 6, 5 * H / 6 + 2, "Side view: Rear");
  canvas.TextOut(W - canvas.TextWidth("Front") - 4, 5 * H / 6 + 2, "Front");

  const tMemberUse& use = g.MemberUse;
  const tKinematicModel* m = g.Model.get();
  // Without both corners closed the bars stand nowhere.
  if (!m || !a.Solved) return;
  // Both halves have to be there; names are drawn for the right one alone, so the same letters do
  // not appear twice.
  if (use.Swaybar && use.Ubar && m->pAntirollR && m->pAntirollL) {
    DrawUbar(v, *m->pAntirollR, use.ThirdSpring ? m->pThirdR.get() : nullptr, kRed, true);
    DrawUbar(v, *m->pAntirollL, use.ThirdSpring ? m->pThirdL.get() : nullptr, kBlue, false);
  }
  canvas.TextOut(2 * W / 3 + 4, 2, "Swaybar twist" + R10(a.Twist));
  if (use.ThirdSpring) canvas.TextOut(2 * W / 3 + 4, h, "Third spring " + R10(a.ThirdValue));

  if (!(use.Swaybar && use.Tbar && m->pTbar)) return;
  if (m->pChassisR) DrawChassisAxis(v, *m->pChassisR, kRed);
  const t3Dpart& bar = *m->pTbar;
  const t3Dpoint b0 = PartPoint(bar, 0), b1 = PartPoint(bar, 1), b2 = PartPoint(bar, 2), b3 = PartPoint(bar, 3);
  v.Pen(kPurple, 7);
  // The stem runs to the middle of the two blades and not to part point 1, which the debug drawing
  // shows on its own.
  v.Segment(b0, Mid(b2, b3));
  v.Segment(b2, b3);
  v.Label("3", b0);
  v.Label("3R", b2);
  v.Label("3L", b3);
  if (how.Debug) {
    v.Pen(platform::colors::Black, 1);
    canvas.pen.style = platform::PenStyle::Dot;
    const t3Dpoint axis = Solved(g, kBarX);
    v.Segment(axis, b1);
    canvas.pen.style = platform::PenStyle::Solid;
    canvas.TextOut(2, H - 3 * h, "Third base" + Vector(b0));
    canvas.TextOut(2, H - 2 * h, "Other axis" + Vector(b1));
    canvas.TextOut(2, H - h, "Right Trig" + Vector(axis));
  }
  if (use.ThirdSpring && m->pThirdT) {
    const t3Dpart& third = *m->pThirdT;
    const t3Dpoint s0 = PartPoint(third, 0), s1 = PartPoint(third, 1), s2 = PartPoint(third, 2);
    v.Pen(kLime, 1);
    v.Segment(s0, s1);
    v.Segment(s1, s2);
    v.Label("3", s0);
    v.Label("3*", s2);
  }
  if (m->pChassisL) DrawChassisAxis(v, *m->pChassisL, kBlue);
}

// Takes the characters from the sixth up to the next blank as the number, so "Tbar 12 base" gives
// 12 while "Tbar 12" has no closing blank and is skipped. A later valid item replaces an earlier
// one; -1 means none was found.
int TbarPartNumber(const std::vector<std::string>& items, std::vector<std::string>& said) {
  int number = -1;
  for (const std::string& item : items) {
    if (item.find("Tbar") == std::string::npos || item.size() < 5) continue;
    const std::string rest = item.substr(5);
    const std::size_t blank = rest.find(' ');
    if (blank == std::string::npos) continue;
    const std::string text = rest.substr(0, blank);
    try {
      std::size_t used = 0;
      // std::stoi throws on text without a number and on one out of range; the catch then keeps
      // the number found so far.
      const int n = std::stoi(text, &used);
      // A partly numeric text such as "12a" is refused, as std::stoi reads 2 of its 3 characters.
      if (used == text.size()) number = n;
    } catch (const std::exception&) {
    }
    said.push_back(platform::Lines({"strX " + item, "strY " + rest, "strZ " + text, "Tbar_Number " + std::to_string(number)}));
  }
  return number;
}

int StepTbarMultiple(int multiple, bool up) {
  // Whole-number steps: 100 goes up to 150 and down to 66, and 150 comes back to 100. The floor of
  // 1 is needed because 1 going down would give 0, and with it a scale of 0.
  const int stepped = up ? multiple * 15 / 10 : multiple * 10 / 15;
  return stepped < 1 ? 1 : stepped;
}

}  // namespace bars
