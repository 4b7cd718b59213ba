// The shaded 3-D window's own parts driven offscreen as a user drives them, on the solved
// double A-arm car: the Parts menu adding demonstration parts and test shapes, the part
// editor's preview following a typed size, and a measurement in the rear box opening the
// point dialog on the wheel centre.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <cmath>

#include "core/formatting.h"
#include "geometry/display_options.h"
#include "geometry/point_names.h"
#include "geometry/sketch_parameters.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"
#include "tests/suspension/solver_fixture.h"
#include "tests/views/solid_fixtures.h"
#include "views/forms/process_point_form.h"
#include "views/forms/render_form.h"
#include "views/sketch_settings.h"

using namespace testing_support;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

void Trigger(QObject& form, const char* name) { Child<QAction>(form, name).trigger(); }

void Mouse(QWidget& widget, QEvent::Type type, QPoint at) {
  const QPointF p(at);
  QMouseEvent event(type, p, widget.mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}

std::size_t RearPolygons(TDavOraviv3aForm& f) {
  platform::RecordingCanvas canvas(f.ViewBoxes[3]->width(), f.ViewBoxes[3]->height());
  f.PaintBox(tRenderBox::Rear, canvas);
  return canvas.CallsOf("Polygon").size();
}

QString Text(QLabel* label) { return label->text(); }

// Every corner coordinate of the edit store, to see whether the preview changed.
std::vector<double> EditCorners(TDavOraviv3aForm& f) {
  std::vector<double> v;
  for (const t3Dpoint& c : solid_testing::Corners(*f.Scene.Edit())) v.insert(v.end(), {c.X, c.Y, c.Z});
  return v;
}

// The double A-arm car a little up in ride: its current points are not its static ones.
class RenderFormPartsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(car.Solve(1.0, 2.0, 0.0));
    DisplayOptions.GeoDisplayOptions.Shading = false;
  }
  void Show(TDavOraviv3aForm& form, const std::function<void(TDavOraviv3aForm&)>& script,
            const std::function<void(TProcessPointForm&)>& pointScript = {}) {
    form.Geometry = car.g();
    form.FrontSource = &car.g();
    ScopedFormScript driver([&](QDialog& dialog) {
      if (auto* point = dynamic_cast<TProcessPointForm*>(&dialog)) {
        if (pointScript) pointScript(*point);
        Click(*point, "DoneButton");
        return;
      }
      if (dialog.objectName() != "DavOraviv3aForm") return;
      dialog.resize(1000, 760);
      script(dynamic_cast<TDavOraviv3aForm&>(dialog));
    });
    platform::ShowModal(form);
  }
  solver_testing::tSolvedCar car{"double_aarm_front.gem"};
  platform::ScopedScriptedMessages messages;
};

}  // namespace

TEST_F(RenderFormPartsTest, ThePartsMenuAddsDemonstrationPartsAndTestShapes) {
  TDavOraviv3aForm form;
  Show(form, [](TDavOraviv3aForm& f) {
    const std::size_t plain = RearPolygons(f);
    Trigger(f, "PartsTireMenu");
    Trigger(f, "PartsStockCarBodyMenu");
    EXPECT_TRUE(Child<QAction>(f, "PartsStockCarBodyMenu").isChecked());
    EXPECT_GT(RearPolygons(f), plain);
    QDir().mkpath(ZARIRIZ_TEST_OUTPUT);
    f.grab().toImage().save(QString(ZARIRIZ_TEST_OUTPUT) + "/render_window_parts_four_views.png");
    Trigger(f, "LayoutRearOnlyMenu");
    f.grab().toImage().save(QString(ZARIRIZ_TEST_OUTPUT) + "/render_window_parts_rear_view.png");

    // A switch with a code only marks and lays out; switched off, a scene part goes.
    const std::int32_t before = f.Scene.Demonstration()->GetNumberElements();
    Trigger(f, "PartsUpperArmMenu");
    EXPECT_EQ(f.EditPartCode, 3);
    EXPECT_TRUE(Child<QAction>(f, "PartsUpperArmMenu").isChecked());
    EXPECT_EQ(f.Scene.Demonstration()->GetNumberElements(), before);
    Trigger(f, "PartsStockCarBodyMenu");
    EXPECT_LT(f.Scene.Demonstration()->GetNumberElements(), before);

    // The test sphere of the basic level: 3 latitudes a half by 12 longitudes.
    Trigger(f, "TestSphereMenu");
    EXPECT_EQ(f.Scene.Edit()->GetNumberElements() + 1, 2 * 3 * 12);
    Click(f, "CancelButton");
  });
  EXPECT_TRUE(messages->log.empty());
}

TEST_F(RenderFormPartsTest, TheEditorsPreviewFollowsATypedSizeAndOnlyAcceptHandsItBack) {
  const double spring = SolidModelSize(car.g().SKP, 12);
  const int style = DisplayOptions.GeoDisplayOptions.SketchOption_Spring;
  for (const char* button : {"CancelButton", "AcceptButton"}) {
    TDavOraviv3aForm form;
    Show(form, [&](TDavOraviv3aForm& f) {
      f.EditComboBox->setCurrentIndex(EditPickSpring);
      auto& edit = Child<TNumberEdit>(f, "EditParm1Edit");
      EXPECT_TRUE(edit.isVisible());
      EXPECT_EQ(edit.text().toStdString(), RealToText10(spring));
      const auto first = EditCorners(f);
      ASSERT_FALSE(first.empty());

      Type(f, "EditParm1Edit", "abc");
      emit edit.editingFinished();
      EXPECT_EQ(edit.Background(), QColor(Qt::red));
      EXPECT_DOUBLE_EQ(SolidModelSize(f.Geometry.SKP, 12), spring);
      EXPECT_EQ(EditCorners(f), first);

      Type(f, "EditParm1Edit", QString::number(3 * spring));
      emit edit.editingFinished();
      EXPECT_EQ(edit.Background(), QColor(Qt::white));
      EXPECT_DOUBLE_EQ(SolidModelSize(f.Geometry.SKP, 12), 3 * spring);
      EXPECT_NE(EditCorners(f), first);
      f.SketchOptionRadioGroup->SetItemIndex(1);
      Click(f, button);
    });
    const bool accepted = std::string(button) == "AcceptButton";
    EXPECT_EQ(form.Accepted, accepted);
    EXPECT_DOUBLE_EQ(SolidModelSize(form.Geometry.SKP, 12), 3 * spring);
    // The file's own record changes only through the opener, after an accept.
    EXPECT_DOUBLE_EQ(SolidModelSize(car.g().SKP, 12), spring);
    // The sketch option is a program setting: Cancel puts it back, Accept keeps it.
    EXPECT_EQ(DisplayOptions.GeoDisplayOptions.SketchOption_Spring, accepted ? 1 : style);
  }
  // Each refused size says why once, and nothing else is said.
  EXPECT_THAT(messages->Messages(), testing::ElementsAre("\"abc\" is not a number.", "\"abc\" is not a number."));
}

TEST_F(RenderFormPartsTest, MeasuringFromTheWheelCentreOpensThePointDialogOnIt) {
  const TSuspensionGeometryRecord& g = car.g();
  const tGeoPoint hub = g.CurrentPoints[10], contact = g.CurrentPoints[12];
  const tGeoPoint fixed = g.Points[10];
  ASSERT_GT(std::hypot(hub.X - fixed.X, hub.Y - fixed.Y, hub.Z - fixed.Z), 0.01);  // the car has moved
  bool opened = false;
  TDavOraviv3aForm form;
  Show(
      form,
      [&](TDavOraviv3aForm& f) {
        Trigger(f, "LayoutRearOnlyMenu");
        TPaintBox& rear = *f.ViewBoxes[3];
        const tRenderView& v = f.Scene.View;
        const double factor = rear.width() * v.Scale / 100.0;
        const auto pixel = [&](const tGeoPoint& p) {
          return QPoint(rear.width() / 2 + static_cast<int>(std::lround(factor * (p.Y - v.Yc))),
                        rear.height() / 2 - static_cast<int>(std::lround(factor * (p.Z - v.Zc))));
        };
        // A drag with the left button in the rear box measures; it turns nothing.
        const tRenderView before = v;
        Mouse(rear, QEvent::MouseButtonPress, pixel(hub));
        Mouse(rear, QEvent::MouseMove, pixel(contact));
        Mouse(rear, QEvent::MouseButtonRelease, pixel(contact));
        EXPECT_EQ(v.Elevation, before.Elevation);
        EXPECT_EQ(v.Rotation, before.Rotation);
        EXPECT_EQ(v.Spin, before.Spin);
        Click(f, "CancelButton");
      },
      [&](TProcessPointForm& d) {
        opened = true;
        EXPECT_EQ(d.Mode, 1);
        EXPECT_EQ(d.PointOne, 10);
        EXPECT_EQ(d.PointTwo, 12);
        EXPECT_EQ(Text(d.NameLabels[0]).toStdString(), "10 " + GetPointDescription(10));
        const std::array<double, 3> s{fixed.X, fixed.Y, fixed.Z}, c{hub.X, hub.Y, hub.Z};
        for (std::size_t a = 0; a < 3; ++a) {
          EXPECT_EQ(Text(d.StaticLabels[0][a]).toStdString(), RealToText10(s[a]));
          EXPECT_EQ(Text(d.CurrentLabels[0][a]).toStdString(), RealToText10(c[a]));
        }
        // The picked X is unknown in the rear view until a snap gives it.
        EXPECT_EQ(Text(d.AnalysisLabels[0]).toStdString(), "X unknown");
        Click(d, "SnapCurrent1Button");
        Click(d, "SnapCurrent2Button");
        EXPECT_EQ(Text(d.ValueLabels[2]).toStdString(), RealToText10(hub.Z));
        EXPECT_EQ(Text(d.DistLabel).toStdString(),
                  "Dist=" + RealToText10(std::hypot(hub.X - contact.X, hub.Y - contact.Y, hub.Z - contact.Z)));
      });
  EXPECT_TRUE(opened);
  EXPECT_THAT(messages->Messages(), ElementsAre(StartsWith("Start at  ")));
}

TEST_F(RenderFormPartsTest, APlanClickNamesTheNearestPointAndTheSketchDrawsOverTheRearBox) {
  SketchSettings.Tire.Level = 1;
  SketchSettings.Upright.Level = 1;
  TDavOraviv3aForm form;
  Show(form, [this](TDavOraviv3aForm& f) {
    Trigger(f, "LayoutPlanOnlyMenu");
    TPaintBox& plan = *f.ViewBoxes[1];
    const tRenderView& v = f.Scene.View;
    const double factor = plan.width() * v.Scale / 100.0;
    const tGeoPoint hub = car.g().CurrentPoints[10];
    // The plan view has X up the screen and Y to the right... as the store maps it.
    double x = 0.0, y = 0.0;
    t3DsurfaceDraw& store = *f.Scene.Demonstration();
    store.SetViewPlot(0, plan.width(), 0, plan.height());
    QPoint at;
    for (int px = 0; px < plan.width() && at.isNull(); px += 1)
      for (int py = 0; py < plan.height(); py += 1)
        if (store.PixelToXY({plan.width(), plan.height(), v.Scale}, {px, py}, tPlanAxes::Normal, x, y) &&
            std::fabs(x + v.Xc - hub.X) < 0.5 / factor && std::fabs(y + v.Yc - hub.Y) < 0.5 / factor) {
          at = QPoint(px, py);
          break;
        }
    ASSERT_FALSE(at.isNull());
    Mouse(plan, QEvent::MouseButtonPress, at);
    Mouse(plan, QEvent::MouseButtonRelease, at);
    EXPECT_THAT(messages->Messages(), Contains(StartsWith("Closest point is 10 ")));

    Trigger(f, "LayoutRearOnlyMenu");
    platform::RecordingCanvas plain(f.ViewBoxes[3]->width(), f.ViewBoxes[3]->height());
    f.PaintBox(tRenderBox::Rear, plain);
    Trigger(f, "UtilitySketchVehicleMenu");
    EXPECT_TRUE(Child<QAction>(f, "UtilitySketchVehicleMenu").isChecked());
    platform::RecordingCanvas sketched(f.ViewBoxes[3]->width(), f.ViewBoxes[3]->height());
    f.PaintBox(tRenderBox::Rear, sketched);
    EXPECT_GT(sketched.calls.size(), plain.calls.size());
    Click(f, "CancelButton");
  });
}
