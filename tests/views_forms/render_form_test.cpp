// The shaded 3-D window driven offscreen as a user drives it: turned by its up-downs,
// scroll bars, edits and mouse pad, laid out by its Layout menus, its display switches
// reaching the stores and the picture, and Accept and Cancel handing back what they should.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QToolButton>
#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "geometry/display_options.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"
#include "tests/support/layout_faults.h"
#include "views/forms/render_form.h"
#include "views/render_window_state.h"
#include "views/solid_line_surfaces.h"

using namespace testing_support;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

constexpr std::int32_t kRed = 255, kGreen = 32768;
constexpr double kRadians = std::numbers::pi / 180.0;

t3DsurfaceDraw* shownPrime = nullptr;
t3DsurfaceDraw* PrimeOf(const TSuspensionGeometryRecord&) { return shownPrime; }

QString Text(QObject& form, const char* name) { return Child<QLineEdit>(form, name).text(); }
void Trigger(QObject& form, const char* name) { Child<QAction>(form, name).trigger(); }
void Press(QObject& form, const char* upDown, bool up) {
  Child<QToolButton>(Child<TUpDown>(form, upDown), up ? "Up" : "Down").click();
}

// The rear-view screen offset (across, up) of a model point from the view centre, by the
// turn of the window's axis triad: spin about X, rotation about Z, then elevation.
std::pair<double, double> RearScreenOf(const tRenderView& v, const t3Dpoint& p) {
  const double e = v.Elevation * kRadians, r = v.Rotation * kRadians, s = v.Spin * kRadians;
  const double dx = p.X - v.Xc, dy = p.Y - v.Yc, dz = p.Z - v.Zc;
  const double a = dz * std::cos(s) + dy * std::sin(s);
  const double b = dy * std::cos(s) - dz * std::sin(s);
  const double c = -dx * std::cos(r) - b * std::sin(r);
  return {b * std::cos(r) - dx * std::sin(r), a * std::cos(e) + c * std::sin(e)};
}

void Mouse(QWidget& widget, QEvent::Type type, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
  const QPointF at(x, y);
  QMouseEvent event(type, at, widget.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &event);
}

// A ground plate and a red post standing at the right wheel, made by the solid shapes.
class RenderFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    prime.Init("Prime3D", 2000, 10);
    CreateSurfaceGround(kGreen, 0, prime, 30, 30);
    CreateSurfaceMarker(kPostTop, 3, 0, prime, kRed, 2.0);
    ASSERT_GT(prime.GetNumberElements(), 0);
    shownPrime = &prime;
    RenderWindowState.PrimeSurfaceOf = &PrimeOf;
    DisplayOptions.GeoDisplayOptions.Shading = false;
  }
  void TearDown() override {
    shownPrime = nullptr;
    prime.Done();
  }
  // Shows the window on a record, at a size that asks no size question, and runs the script.
  void Show(TDavOraviv3aForm& form, const std::function<void(TDavOraviv3aForm&)>& script) {
    form.Geometry.Suspension_File_Name = "double_aarm_front.gem";
    ScopedFormScript driver([&](QDialog& dialog) {
      if (dialog.objectName() != "DavOraviv3aForm") return;
      dialog.resize(1000, 760);
      script(dynamic_cast<TDavOraviv3aForm&>(dialog));
    });
    platform::ShowModal(form);
  }
  static constexpr t3Dpoint kPostTop{0, 25, 10, 0};
  t3DsurfaceDraw prime;
  platform::ScopedScriptedMessages messages;
};

}  // namespace

TEST_F(RenderFormTest, OpensWithItsCaptionStartValuesAndFourViews) {
  TDavOraviv3aForm form;
  Show(form, [](TDavOraviv3aForm& f) {
    EXPECT_EQ(f.windowTitle(), "3-D rendering for double_aarm_front.gem");
    EXPECT_EQ(Text(f, "ViewElevationEdit"), "  0.0");
    EXPECT_DOUBLE_EQ(f.Scene.View.Scale, 0.8);
    EXPECT_DOUBLE_EQ(f.Scene.View.Zc, 12.0);
    // Edit and three views with the control panel in the XY plan's place.
    EXPECT_TRUE(f.ControlPanel->isVisible());
    EXPECT_FALSE(f.ViewBoxes[1]->isVisible());
    for (std::size_t i : {0u, 2u, 3u}) EXPECT_TRUE(f.ViewBoxes[i]->isVisible()) << i;
    EXPECT_TRUE(Child<QAction>(f, "LayoutEditThreeMenu").isChecked());
    QDir().mkpath(ZARIRIZ_TEST_OUTPUT);
    f.grab().toImage().save(QString(ZARIRIZ_TEST_OUTPUT) + "/render_window_four_views.png");
    Trigger(f, "LayoutRearOnlyMenu");
    f.grab().toImage().save(QString(ZARIRIZ_TEST_OUTPUT) + "/render_window_rear_view.png");
    Click(f, "CancelButton");
  });
  EXPECT_TRUE(messages->Messages().empty());
}

// Each view value's box and up-down stand in the row of its caption, whole and over
// nothing, in a wide, a narrow and a 1024 x 700 window.
TEST_F(RenderFormTest, EachViewValueStandsBesideItsCaption) {
  for (const QSize size : {QSize(1400, 900), QSize(kRenderMinimumWidth, kRenderMinimumHeight), QSize(1024, 700)}) {
    SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
    TDavOraviv3aForm form;
    form.Geometry.Suspension_File_Name = "double_aarm_front.gem";
    ScopedFormScript driver([&](QDialog& dialog) {
      auto& f = dynamic_cast<TDavOraviv3aForm&>(dialog);
      f.resize(size);
      QCoreApplication::processEvents();
      QWidget& values = Child<QWidget>(f, "ViewValuesPanel");
      const auto row = [&](const QWidget& w) { return w.mapTo(&f, w.rect().center()).y(); };
      for (std::size_t i = 0; i < f.ViewEdits.size(); ++i) {
        const QLabel* caption = nullptr;
        for (const QLabel* label : values.findChildren<QLabel*>())
          if (label->buddy() == f.ViewEdits[i]) caption = label;
        ASSERT_NE(caption, nullptr) << i;
        EXPECT_NEAR(row(*f.ViewEdits[i]), row(*caption), 2) << caption->text().toStdString();
        EXPECT_NEAR(row(*f.ViewUpDowns[i]), row(*caption), 2) << caption->text().toStdString();
        EXPECT_LT(caption->geometry().right(), f.ViewEdits[i]->geometry().left());
        EXPECT_LT(f.ViewEdits[i]->geometry().right(), f.ViewUpDowns[i]->geometry().left());
      }
      const auto faults = LayoutFaults(f.ControlPanel->isVisible() ? *f.ControlPanel : values);
      EXPECT_TRUE(faults.empty()) << Describe(faults);
      Click(f, "CancelButton");
    });
    platform::ShowModal(form);
  }
}

TEST_F(RenderFormTest, UpDownsScrollBarsAndEditsTurnTheView) {
  TDavOraviv3aForm form;
  Show(form, [](TDavOraviv3aForm& f) {
    Press(f, "ViewElevationUpDown", true);
    EXPECT_DOUBLE_EQ(f.Scene.View.Elevation, 5.0);
    EXPECT_EQ(Text(f, "ViewElevationEdit"), "     5.0");
    EXPECT_EQ(f.ElevationScrollBar->value(), -5);
    f.ElevationScrollBar->setValue(30);
    EXPECT_DOUBLE_EQ(f.Scene.View.Elevation, -30.0);
    EXPECT_EQ(Text(f, "ViewElevationEdit"), " -30.000");
    f.RotationScrollBar->setValue(40);
    EXPECT_DOUBLE_EQ(f.Scene.View.Rotation, 40.0);

    // Typed values wait for the box to be left ("UpOnChange" is off); a text that is not
    // a number turns the box red and changes nothing.
    Type(f, "ViewRotationEdit", "abc");
    emit Child<QLineEdit>(f, "ViewRotationEdit").editingFinished();
    EXPECT_DOUBLE_EQ(f.Scene.View.Rotation, 40.0);
    EXPECT_EQ(Child<TNumberEdit>(f, "ViewRotationEdit").Background(), QColor(Qt::red));
    Type(f, "ViewRotationEdit", "270");
    EXPECT_DOUBLE_EQ(f.Scene.View.Rotation, 40.0);
    emit Child<QLineEdit>(f, "ViewRotationEdit").editingFinished();
    EXPECT_DOUBLE_EQ(f.Scene.View.Rotation, 270.0);
    EXPECT_EQ(f.RotationScrollBar->value(), -90);

    Press(f, "ViewPerspectiveUpDown", true);
    Press(f, "ViewPerspectiveUpDown", true);
    EXPECT_DOUBLE_EQ(f.Scene.View.PerspectiveDistance, 225.0);
    EXPECT_TRUE(Child<QAction>(f, "UtilityPerspectiveMenu").isChecked());
    Trigger(f, "UtilityZeroMenu");
    EXPECT_EQ(f.Scene.View.Elevation, 0.0);
    EXPECT_EQ(f.ElevationScrollBar->value(), 0);
    Click(f, "CancelButton");
  });
}

TEST_F(RenderFormTest, APointOfTheModelIsPaintedWhereTheTurnedViewPutsIt) {
  TDavOraviv3aForm form;
  Show(form, [](TDavOraviv3aForm& f) {
    Trigger(f, "LayoutRearOnlyMenu");
    Type(f, "ViewElevationEdit", "20");
    emit Child<QLineEdit>(f, "ViewElevationEdit").editingFinished();
    Type(f, "ViewRotationEdit", "30");
    emit Child<QLineEdit>(f, "ViewRotationEdit").editingFinished();
    TPaintBox& rear = *f.ViewBoxes[3];
    const QImage image = rear.grab().toImage();
    const double factor = rear.width() * f.Scene.View.Scale / 100.0;
    // Half way up the post.
    const auto [across, up] = RearScreenOf(f.Scene.View, {kPostTop.X, kPostTop.Y, kPostTop.Z / 2, 0});
    const int x = rear.width() / 2 + static_cast<int>(std::lround(factor * across));
    const int y = rear.height() / 2 - static_cast<int>(std::lround(factor * up));
    EXPECT_EQ(image.pixelColor(x, y), QColor(255, 0, 0)) << x << "," << y;
    Click(f, "CancelButton");
  });
}

TEST_F(RenderFormTest, APadDragTurnsTheModelByTheAngleTheViewSolverGives) {
  TDavOraviv3aForm form;
  Show(form, [this](TDavOraviv3aForm& f) {
    tRenderView expected = f.Scene.View;
    expected.Elevation = 20;
    expected.Rotation = 30;
    Trigger(f, "ViewOffsetMenu");
    const tMousePad pad{f.MousePaintBox->width(), f.MousePaintBox->height()};
    const int x = pad.Border1() + 20;
    ApplyPadStep(expected, prime, pad, 2, {x, 30}, {x + 6, 22});
    Mouse(*f.MousePaintBox, QEvent::MouseButtonPress, x, 30);
    Mouse(*f.MousePaintBox, QEvent::MouseMove, x + 6, 22);
    Mouse(*f.MousePaintBox, QEvent::MouseButtonRelease, x + 6, 22);
    EXPECT_NEAR(f.Scene.View.Elevation, expected.Elevation, 1e-9);
    EXPECT_NEAR(f.Scene.View.Rotation, expected.Rotation, 1e-9);
    EXPECT_NEAR(f.Scene.View.Spin, expected.Spin, 1e-9);
    const double turned = std::hypot(std::hypot(f.Scene.View.Elevation - 20, f.Scene.View.Rotation - 30),
                                     f.Scene.View.Spin);
    EXPECT_NEAR(turned, 2.5, 1e-9);  // ten pixels, a quarter of a degree each
    Click(f, "CancelButton");
  });
}

// A drag in a plan or side box turns the model as the pad's middle zone does; it
// measures nothing and opens nothing (the rear box measures, as its help says).
TEST_F(RenderFormTest, ADragInAPlanOrSideBoxTurnsTheModel) {
  TDavOraviv3aForm form;
  Show(form, [this](TDavOraviv3aForm& f) {
    Trigger(f, "ViewOffsetMenu");
    tRenderView expected = f.Scene.View;
    TPaintBox& side = *f.ViewBoxes[2];
    const int x = side.width() / 2, y = side.height() / 2;
    ApplyPadStep(expected, prime, {}, 2, {x, y}, {x + 12, y - 5});
    ApplyPadStep(expected, prime, {}, 2, {x + 12, y - 5}, {x + 20, y - 9});
    Mouse(side, QEvent::MouseButtonPress, x, y);
    Mouse(side, QEvent::MouseMove, x + 12, y - 5);
    Mouse(side, QEvent::MouseButtonRelease, x + 20, y - 9);
    EXPECT_NEAR(f.Scene.View.Elevation, expected.Elevation, 1e-9);
    EXPECT_NEAR(f.Scene.View.Rotation, expected.Rotation, 1e-9);
    EXPECT_NEAR(f.Scene.View.Spin, expected.Spin, 1e-9);
    EXPECT_EQ(Text(f, "ViewRotationEdit").toStdString(), FixedPointText(expected.Rotation, 8, 1));
    Click(f, "CancelButton");
  });
  EXPECT_TRUE(messages->Messages().empty());
}

// With the shading the window starts with, a right click on the post in the rear box names
// the post's panel; the stores' counters are not on the window.
TEST_F(RenderFormTest, ARightClickOnTheShadedModelNamesThePanelUnderIt) {
  DisplayOptions.GeoDisplayOptions.Shading = true;
  prime.SetReflect(-50);  // as the file's preparation shades its members
  TDavOraviv3aForm form;
  Show(form, [](TDavOraviv3aForm& f) {
    EXPECT_FALSE(f.CountPanel->isVisible());
    Trigger(f, "LayoutRearOnlyMenu");
    TPaintBox& rear = *f.ViewBoxes[3];
    const QImage& picture = rear.PaintPicture();
    const double factor = rear.width() * f.Scene.View.Scale / 100.0;
    const int x = rear.width() / 2 + static_cast<int>(std::lround(factor * (kPostTop.Y - f.Scene.View.Yc)));
    const int y = rear.height() / 2 - static_cast<int>(std::lround(factor * (kPostTop.Z / 2 - f.Scene.View.Zc)));
    // Shaded: the post is not its own red on the screen.
    EXPECT_NE(picture.pixelColor(x, y), QColor(255, 0, 0));
    EXPECT_NE(picture.pixelColor(x, y), QColor(Qt::white));
    Mouse(rear, QEvent::MouseButtonPress, x, y, Qt::RightButton);
    Click(f, "CancelButton");
  });
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_THAT(messages->Messages()[0], HasSubstr("GetLastPanel for Mouse at"));
  EXPECT_THAT(messages->Messages()[0], HasSubstr("IDcode=\"DudiPoint"));
}

TEST_F(RenderFormTest, LayoutMenusShowTheirBoxesAndSayWhatTheyCannotPlace) {
  TDavOraviv3aForm form;
  Show(form, [this](TDavOraviv3aForm& f) {
    const auto shown = [&f] {
      std::vector<bool> v;
      for (TPaintBox* box : f.ViewBoxes) v.push_back(box->isVisible());
      v.push_back(f.ControlPanel->isVisible());
      return v;
    };
    Trigger(f, "LayoutSideOnlyMenu");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false, false}));
    Trigger(f, "LayoutEditAndRearMenu");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(f.ViewBoxes[3]->x(), f.CurrentLayout().BoxWidth + 24);
    Trigger(f, "UtilityLayout4ViewsMenu");
    Trigger(f, "UtilityScrollBarsMenu");
    EXPECT_THAT(messages->Messages(), Contains("DavOraviv3aForm  ResizeForm  Unknown Layout=0"));
    Click(f, "CancelButton");
  });
}

TEST_F(RenderFormTest, DisplaySwitchesChangeWhatTheCanvasReceives) {
  const TGeoDisplayOptionsRecord opened = DisplayOptions.GeoDisplayOptions;
  TDavOraviv3aForm form;
  Show(form, [this](TDavOraviv3aForm& f) {
    const auto picture = [&f] {
      platform::RecordingCanvas canvas(f.ViewBoxes[3]->width(), f.ViewBoxes[3]->height());
      f.PaintBox(tRenderBox::Rear, canvas);
      return canvas.calls;
    };
    const auto plain = picture();
    Trigger(f, "UtilityNoColorsMenu");
    EXPECT_FALSE(prime.ColorFill);
    EXPECT_TRUE(DisplayOptions.GeoDisplayOptions.NoColor);
    const auto outlined = picture();
    EXPECT_NE(outlined, plain);
    Trigger(f, "UtilityNoColorsMenu");
    EXPECT_EQ(picture(), plain);
    Trigger(f, "UtilityShowFrontMenu");
    EXPECT_THAT(picture(), ::testing::Not(Contains(HasSubstr("'Front'"))));
    // The panel's check box acts on the edit store too, and asks the solver to rebuild.
    Child<QCheckBox>(f, "ShowPanelsCheckBox").click();
    EXPECT_FALSE(prime.HidePanelOutlines);
    EXPECT_FALSE(f.Scene.Edit()->HidePanelOutlines);
    EXPECT_TRUE(f.Recompute);
    Click(f, "CancelButton");
  });
  // Cancel asks for no solution and puts the program's settings back.
  EXPECT_FALSE(form.Accepted);
  EXPECT_FALSE(form.Recompute);
  EXPECT_EQ(DisplayOptions.GeoDisplayOptions, opened);
}

TEST_F(RenderFormTest, AcceptHandsBackTheRecordAndTheRebuildRequest) {
  TDavOraviv3aForm form;
  Show(form, [](TDavOraviv3aForm& f) {
    Trigger(f, "UtilityLevel2Menu");
    EXPECT_EQ(DisplayOptions.GeoDisplayOptions.Detail, 2);
    EXPECT_TRUE(Child<QAction>(f, "UtilityLevel2Menu").isChecked());
    EXPECT_EQ(f.DetailRadioGroup->ItemIndex(), 2);
    Click(f, "AcceptButton");
  });
  EXPECT_TRUE(form.Accepted);
  EXPECT_TRUE(form.Recompute);
  EXPECT_EQ(form.Geometry.Suspension_File_Name, "double_aarm_front.gem");
}

TEST_F(RenderFormTest, AnimationTicksTurnTheViewAndWaitForAPictureBeingDrawn) {
  TDavOraviv3aForm form;
  Show(form, [](TDavOraviv3aForm& f) {
    Trigger(f, "UtilityAnimateMenu");
    QMetaObject::invokeMethod(f.Timer1, "timeout");
    QMetaObject::invokeMethod(f.Timer1, "timeout");
    EXPECT_DOUBLE_EQ(f.Scene.View.Elevation, 10.0);
    EXPECT_DOUBLE_EQ(f.Scene.View.Rotation, 2.0);
    EXPECT_EQ(Text(f, "ViewElevationEdit"), "    10.0");
    Trigger(f, "UtilityAnimateMenu");
    QMetaObject::invokeMethod(f.Timer1, "timeout");
    EXPECT_DOUBLE_EQ(f.Scene.View.Elevation, 10.0);
    Click(f, "CancelButton");
  });
}
