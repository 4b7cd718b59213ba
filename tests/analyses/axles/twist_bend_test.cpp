// Twist and bend on the bending-axle demonstration car: at the design position the bends
// are the lateral link points' offsets from the hub line and the computed links lie on
// the design ones; a locked-wheel line turned by an angle turns that axle end by it;
// the views keep the origin in the middle fore and aft; a narrow form drops the focus.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analyses/axles/forms/axle_forms_install.h"
#include "analyses/axles/forms/twist_bend_form.h"
#include "analyses/axles/twist_bend.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/program_state.h"
#include "platform/recording_canvas.h"
#include "tests/analyses/axles/axle_dialogs.h"
#include "tests/analyses/axles/view_lines.h"
#include "tests/support/form_driver.h"

using namespace axles;
using axle_tests::LinesBetween;
using testing_support::Child;
using testing_support::Click;
using testing_support::Type;
using View = tDrawingUnit::tView;

namespace {

TSuspensionGeometryRecord DesignPosition() { return axle_tests::DesignPositionOf("FourLinkBendAxleDemo.gem"); }

// Only changes the type; it does not mirror. Left-hand points, numbered from 100 up, must go
// through MirrorPoint as well to reach their true side.
t3Dpoint Of(const tGeoPoint& p) { return {p.X, p.Y, p.Z, 0}; }

// Distance of p from the line through a and b: |(p - a) x (b - a)| / |b - a|.
double OffLine(const t3Dpoint& p, const t3Dpoint& a, const t3Dpoint& b) {
  // With a at the origin, b = (0, 4, 0) and p = (0, 1, 3), the cross product has length 12 and the
  // line length 4, so the distance is 3. The two line points must differ, or the division is 0 by
  // 0.
  const double ux = b.X - a.X, uy = b.Y - a.Y, uz = b.Z - a.Z;
  const double vx = p.X - a.X, vy = p.Y - a.Y, vz = p.Z - a.Z;
  return std::hypot(vy * uz - vz * uy, vz * ux - vx * uz, vx * uy - vy * ux) / std::hypot(ux, uy, uz);
}

}  // namespace

TEST(TwistBend, AtTheDesignTheBendsAreTheLinkPointsOffsetsAndTheLinksCoincide) {
  const auto r = DesignPosition();
  tTwistBend a;
  LoadTwistBend(r, a);
  // Both hub points must stand on their true sides before a line is laid through them; an
  // unmirrored left point would fall on the right side of the car.
  const t3Dpoint hr = Of(r.Points[10]), hl = MirrorPoint(Of(r.Points[110]));
  EXPECT_NEAR(a.Bend[kBendRight], OffLine(Of(r.Points[71]), hr, hl), 1e-9);
  EXPECT_NEAR(a.Bend[kBendLeft], OffLine(MirrorPoint(Of(r.Points[171])), hr, hl), 1e-9);
  // Both ends stand at the design's locked-wheel angle.
  const t3Dpoint n = Of(r.Points[12]);
  // The angle from the vertical of the line joining points 12 and 10, in degrees: 1 in X over 10
  // in Z gives 5.71. It is worked out from the right side only and expected on both ends.
  const double design = std::atan((hr.X - n.X) / (hr.Z - n.Z)) * 180 / std::numbers::pi;
  EXPECT_NEAR(a.Rotation[kBendRight], design, 1e-9);
  EXPECT_NEAR(a.Rotation[kBendLeft], design, 1e-9);
  // The extent holds the origin and is symmetric fore and aft.
  EXPECT_LE(a.BoxMin.X, 0.0);
  EXPECT_LE(a.BoxMin.Y, 0.0);
  EXPECT_LE(a.BoxMin.Z, 0.0);
  EXPECT_GE(a.BoxMax.Z, 0.0);
  EXPECT_EQ(a.BoxMin.X, -a.BoxMax.X);

  tDrawingUnit u;
  u.Init(false);
  platform::RecordingCanvas c(700, 500);
  DrawTwistBendPlan(a, u, c, 700, 500);
  for (const tBendSide* s : {&a.Static[0], &a.Static[1]}) {
    // LinesBetween returns pens in the order they were drawn, so this list also proves that the
    // blue line lies on top.
    EXPECT_EQ(LinesBetween(c, u, View::Plan, s->A, s->E),
              (std::vector<std::string>{"pen=0,0,0/1/Solid", "pen=0,0,255/3/Solid"}))
        << "design black under computed blue";
    EXPECT_EQ(LinesBetween(c, u, View::Plan, s->I, s->J).size(), 2u);
  }
  // Only the last line between the two H points is checked: red has to end on top, whatever was
  // drawn there before.
  EXPECT_EQ(LinesBetween(c, u, View::Plan, a.Dynamic[0].H, a.Dynamic[1].H).back(), "pen=255,0,0/3/Solid");
}

TEST(TwistBend, TurningTheLockedWheelLineTurnsThatAxleEndAndASpinAxisAcrossHasNoPoint) {
  const auto design = DesignPosition();
  tTwistBend before;
  LoadTwistBend(design, before);
  for (double rho : {2.0, -5.0}) {
    // Starts from the design again on each pass, so the turn of -5 is not added to the turn of 2.
    auto r = design;
    const tGeoPoint h = r.CurrentPoints[10];
    tGeoPoint& n = r.CurrentPoints[12];
    // The offsets are saved before n is written: n refers into the record, and the Z formula still
    // needs the old X.
    const double t = rho * std::numbers::pi / 180, x = n.X - h.X, z = n.Z - h.Z;
    // Turns n about h in the XZ plane. For n 10 straight below h and rho = 2, n.X drops by 0.349
    // and the height becomes 9.994; atan(0.349 / 9.994) is 2 degrees, so the rotation grows by
    // rho.
    n.X = h.X + x * std::cos(t) + z * std::sin(t);
    n.Z = h.Z - x * std::sin(t) + z * std::cos(t);
    tTwistBend a;
    LoadTwistBend(r, a);
    // Compared with the angle before the turn, since the design's own angle need not be zero. The
    // left end's points were not moved, so its angle must stay.
    EXPECT_NEAR(a.Rotation[kBendRight] - before.Rotation[kBendRight], rho, 1e-9);
    EXPECT_NEAR(a.Rotation[kBendLeft], before.Rotation[kBendLeft], 1e-12);
  }
  auto r = design;
  // Points 10 and 11 now share one Y, so the line through them runs straight across that Y. The
  // result is then the mark -99 in X and Z, which the drawing must not take for a place.
  r.CurrentPoints[11].Y = r.CurrentPoints[10].Y;
  tTwistBend a;
  LoadTwistBend(r, a);
  EXPECT_EQ(a.SpinPoint[kBendRight].X, -99.0);
  EXPECT_EQ(a.SpinPoint[kBendRight].Z, -99.0);
  tDrawingUnit u;
  u.Init(false);
  platform::RecordingCanvas c(700, 500);
  DrawTwistBendPlan(a, u, c, 700, 500);
  for (const std::string& call : c.CallsOf("LineTo"))
    EXPECT_EQ(call.find("pen=0,255,0/"), std::string::npos) << "no right spin axis drawn: " << call;
}

TEST(TwistBendForm, ANarrowFormDropsTheFocusViewAndTheEditsRefuseWhatTheyCannotUse) {
  platform::ResetProgramState();
  platform::ScopedScriptedMessages said;
  tAnalysisRequest request;
  request.Record = DesignPosition();
  const char* dialog = "TGeoSolidTwistBendForm";
  axle_tests::OpenAxleDialog<TGeoSolidTwistBendForm>(dialog, request, [&](TGeoSolidTwistBendForm& form) {
    EXPECT_EQ(Child<QLabel>(form, "RightBendLabel").text().toStdString(),
              RealToText10(form.Axle().Bend[kBendRight]));
    EXPECT_EQ(form.PerpPointLabel->text().left(17), "Perp points: Left");
    EXPECT_EQ(Child<QLabel>(form, "RightToeDynamicLabel").text().toStdString(), ResultText10(-99.0))
        << "the design position computed no toe";
    // 896 is the narrowest width that keeps the focus view; one pixel less drops it.
    form.resize(896, 600);
    EXPECT_TRUE(form.FocusShown());
    // isVisibleTo asks whether the box would show if the form did, so the answer does not depend
    // on the form being on the screen.
    EXPECT_TRUE(form.FocusPaintBox->isVisibleTo(&form));
    form.resize(895, 600);
    EXPECT_FALSE(form.FocusShown());
    EXPECT_FALSE(form.FocusPaintBox->isVisibleTo(&form));
    for (TPaintBox* box : {form.PlanPaintBox, form.SidePaintBox, form.SmagPaintBox}) {
      EXPECT_GT(box->width(), 0);
      const QImage& picture = box->PaintPicture();
      // Counts the pixels that are not white, as an image that exists may still be blank. This
      // runs at the narrow width, on the three views that remain.
      int inked = 0;
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) inked += QColor(picture.pixel(x, y)) != QColor(Qt::white);
      EXPECT_GT(inked, 0) << box->objectName().toStdString() << " drew a view";
    }
    // 0.5 is refused and the focus stays at 10, while 4 is taken at once. A refused edit shows red
    // but never reaches the analysis.
    Type(form, "FocusEdit", "0.5");
    EXPECT_EQ(form.FocusEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(form.Axle().Focus, 10.0);
    Type(form, "FocusEdit", "4");
    EXPECT_EQ(form.Axle().Focus, 4.0);
    Type(form, "MultipleEdit", "0");
    EXPECT_EQ(form.MultipleEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(form.Axle().Multiple, 100.0);
    Click(form, "DoneButton");
  });
  EXPECT_TRUE(said->Messages().empty());
}
