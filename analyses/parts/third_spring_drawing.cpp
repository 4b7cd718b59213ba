/*
 * Paints a white box that shows the same 3-D points in plan, rear and side view at one common
 * scale. DrawThirdSpring clears the box, writes the title and frame, then makes a tViews, which
 * turns a point into pixels for the three views. Axle and wheel lines go through it first, and
 * DrawUbar or DrawTbar follow with the solved parts. The canvas pen is shared state: a colour and
 * width hold until the next Pen call, so a group of lines sets its pen before drawing.
 */
#include "analyses/parts/third_spring_drawing.h"

#include <cmath>

#include "body/rigid_part.h"
#include "core/fitted_texts.h"
#include "core/formatting.h"
#include "suspension/solver_model.h"

namespace {

using platform::Color;
constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 128, 0}, kLime{0, 255, 0}, kPurple{128, 0, 128},
    kYellow{255, 255, 0}, kBlack{0, 0, 0}, kWhite{255, 255, 255};
// Chassis local points of a T-bar: its pivot (point 33) and base (34).
constexpr int kChassisPivot = 13, kChassisBase = 14;

t3Dpoint PointOf(const t3Dpart& part, int n) {
  t3Dpoint p;
  part.GetPointLocation3(n, p);
  return p;
}

// The three views of one box and their scale.
class tViews {
public:
  tViews(platform::Canvas& box, double S, bool labels)
      : box_(box), S_(S), labels_(labels), W_(box.Width()), H_(box.Height()) {
    // Whole-pixel origins. In a box of 600 by 480, Y = 0 lies at x 200 in plan and rear view, X =
    // 0 at y 120 in plan and x 500 in side view, and Z = 0 at y 400 in rear and side view.
    sideLeft_ = 5 * W_ / 6, planLeft_ = W_ / 3, rearTop_ = 5 * H_ / 6, planTop_ = H_ / 4;
  }
  int RearTop() const { return rearTop_; }

  void Pen(Color color, int width) { box_.pen.color = color, box_.pen.width = width; }

  // P to Q in each view.
  void Segment(const t3Dpoint& P, const t3Dpoint& Q) {
    for (int view = 0; view < 3; ++view) {
      const platform::CanvasPoint a = Place(view, P), b = Place(view, Q);
      box_.MoveTo(a.x, a.y);
      box_.LineTo(b.x, b.y);
    }
  }
  // A point's letter, with its top left corner at the point in each view.
  void Letter(const t3Dpoint& P, const char* letter) {
    if (!labels_) return;
    for (int view = 0; view < 3; ++view) {
      const platform::CanvasPoint a = Place(view, P);
      box_.TextOut(a.x, a.y, letter);
    }
  }

private:
  int Scaled(double v) const { return static_cast<int>(std::lround(S_ * v)); }
  platform::CanvasPoint Place(int view, const t3Dpoint& P) const {
    switch (view) {
      // Larger X runs down here and to the left in the side view, which agrees with the "Front"
      // captions at the top and at the right edge.
      case 0: return {planLeft_ + Scaled(P.Y), planTop_ + Scaled(P.X)};
      // Canvas y grows downward, so Z is subtracted to make height go up.
      case 1: return {planLeft_ + Scaled(P.Y), rearTop_ - Scaled(P.Z)};
      default: return {sideLeft_ - Scaled(P.X), rearTop_ - Scaled(P.Z)};
    }
  }

  platform::Canvas& box_;
  double S_;
  bool labels_;
  int W_, H_, sideLeft_, planLeft_, rearTop_, planTop_;
};

// The caller has checked that Model and both anti-roll parts exist; the third spring parts are
// tested here, since the member flag alone does not prove they are there.
void DrawUbar(const TSuspensionGeometryRecord& g, const tThirdSpringDrawing& d, tViews& v, platform::Canvas& box) {
  const tKinematicModel& m = *g.Model;
  const bool third = g.MemberUse.ThirdSpring;
  const auto side = [&](const t3Dpart& bar, Color color) {
    const t3Dpoint X = PointOf(bar, 0), Y = PointOf(bar, 1), Z = PointOf(bar, 2), R = PointOf(bar, 3);
    v.Pen(color, 7);
    v.Segment(X, Y);
    v.Letter(X, "X");
    v.Letter(Y, "Y");
    v.Pen(color, 5);
    v.Segment(Z, X);
    v.Pen(color, 3);
    v.Segment(R, Z);
    v.Letter(Z, "Z");
    v.Letter(R, "R");
  };
  // The spring from its chassis point to the lever point, and the lever from the middle.
  const auto spring = [&](const t3Dpart& part, bool letters) {
    const t3Dpoint chassis = PointOf(part, 0), lever = PointOf(part, 1), middle = PointOf(part, 2);
    v.Pen(kGreen, 3);
    v.Segment(chassis, lever);
    v.Pen(kLime, 3);
    v.Segment(middle, lever);
    if (!letters) return;
    v.Letter(chassis, "3");
    v.Letter(lever, "3*");
  };
  const int W = box.Width(), lineHeight = box.TextHeight("X");
  side(*m.pAntirollR, kRed);
  if (third && m.pThirdR) spring(*m.pThirdR, true);
  side(*m.pAntirollL, kBlue);
  box.TextOut(2 * W / 3 + 4, 2, "Swaybar twist" + R10(d.Kept.FileOneNetTwist));
  if (!third) return;
  // The left spring goes without letters; the right one already carries them.
  if (m.pThirdL) spring(*m.pThirdL, false);
  box.TextOut(2 * W / 3 + 4, lineHeight + 4, "Third spring " + R10(d.Kept.FileOneThirdSpringDisplacement));
}

// Needs a non-null Model. Parts are tested one by one, so an absent chassis side or bar leaves the
// others drawn.
void DrawTbar(const TSuspensionGeometryRecord& g, tViews& v) {
  const tKinematicModel& m = *g.Model;
  const auto pivots = [&](const t3Dpart& chassis, Color color) {
    const t3Dpoint pivot = PointOf(chassis, kChassisPivot), base = PointOf(chassis, kChassisBase);
    v.Pen(color, 7);
    v.Segment(base, pivot);
    v.Letter(pivot, "X");
    v.Letter(base, "Y");
  };
  if (m.pChassisR) pivots(*m.pChassisR, kRed);
  if (m.pTbar) {
    const t3Dpart& bar = *m.pTbar;
    const t3Dpoint base = PointOf(bar, 0), right = PointOf(bar, 2), left = PointOf(bar, 3);
    // The stem meets the cross piece halfway between its ends: Y of 10 and -8 gives 1.
    const t3Dpoint middle{0.5 * (right.X + left.X), 0.5 * (right.Y + left.Y), 0.5 * (right.Z + left.Z), 0};
    v.Pen(kPurple, 7);
    v.Segment(middle, base);
    v.Segment(left, right);
    v.Letter(base, "3");
    v.Letter(right, "3R");
    v.Letter(left, "3L");
  }
  if (g.MemberUse.ThirdSpring && m.pThirdT) {
    const t3Dpoint chassis = PointOf(*m.pThirdT, 0), lever = PointOf(*m.pThirdT, 1), base = PointOf(*m.pThirdT, 2);
    v.Pen(kLime, 1);
    v.Segment(chassis, lever);
    v.Segment(lever, base);
    v.Letter(chassis, "3");
    v.Letter(base, "3*");
  }
  if (m.pChassisL) pivots(*m.pChassisL, kBlue);
}

}  // namespace

double ThirdSpringScale(int W, int multiple, double track) {
  // The division by 200 is in whole numbers: W 600, multiple 100 and track 60 give 300 / 60 = 5
  // pixels per unit. W x multiple below 200 truncates to 0, and DrawThirdSpring then stops after
  // the texts.
  return track == 0.0 ? 0.0 : (W * multiple / 200) / track;
}

void DrawThirdSpring(const TSuspensionGeometryRecord& g, const tThirdSpringDrawing& d, platform::Canvas& box) {
  const int W = box.Width(), H = box.Height();
  // Starts from a default pen, so nothing set by an earlier painting carries over.
  box.pen = {};
  box.brush = {kWhite};
  box.FillRect({0, 0, W, H});
  const int lineHeight = box.TextHeight("X");
  box.brush.color = kYellow;
  const std::string name = FileNameThatFits(box, g.Suspension_File_Name, 2 * W / 3, 4);
  if (!name.empty()) {
    box.Rectangle({0, 0, box.TextWidth(name) + 8, lineHeight + 8});
    box.TextOut(2, 2, name);
  }
  box.brush.color = kWhite;

  const double S = ThirdSpringScale(W, d.Multiple, g.Track_Loaded);
  tViews v(box, S, d.Labels);
  v.Pen(kBlack, 1);
  box.MoveTo(0, v.RearTop());
  box.LineTo(W, v.RearTop());
  box.MoveTo(2 * W / 3, 0);
  box.LineTo(2 * W / 3, H);

  box.TextOut(2, lineHeight + 10, "Plan view: Front");
  box.TextOut(2, v.RearTop() + 2, "Rear view");
  box.TextOut(2 * W / 3 + 6, v.RearTop() + 2, "Side view: Rear");
  box.TextOut(W - box.TextWidth("Front") - 4, v.RearTop() + 2, "Front");
  // Without a track there is no scale: nothing is drawn to one.
  if (S == 0.0) return;

  // The right half uses the loaded track and the left half the unloaded one, with Y negative. The
  // scale comes from the loaded track alone, so the halves may differ in length.
  const double right = g.Track_Loaded / 2, left = -g.Track_Unload / 2;
  v.Pen(kBlack, 3);
  v.Segment({0, right, 0, 0}, {0, left, 0, 0});
  v.Pen(kRed, 1);
  v.Segment({0, right, g.Tire_Diameter_Loaded, 0}, {0, right, 0, 0});
  v.Pen(kBlue, 1);
  v.Segment({0, left, g.Tire_Diameter_Unload, 0}, {0, left, 0, 0});

  const tMemberUse& use = g.MemberUse;
  // The draw functions dereference Model without a test of their own, so this check must come
  // first.
  if (!use.Swaybar || !g.Model) return;
  if (use.Ubar && g.Model->pAntirollR && g.Model->pAntirollL) DrawUbar(g, d, v, box);
  if (use.Tbar) DrawTbar(g, v);
}
