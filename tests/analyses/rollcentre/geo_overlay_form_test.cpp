// The solid-model overlay opened from Analysis > "Overlay Solid-Model graphic" on the
// solved test cars and driven as a user drives it: the explanation stepped by clicks over
// the picture of the solid model, a part highlighted, the view turned, the lateral load
// changed and the drawing saved as a bitmap, whole or not at all. The file is as it was
// afterwards, and is solved again.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <functional>

#include "analyses/rollcentre/forms/geo_overlay_form.h"
#include "analyses/rollcentre/forms/rollcentre_forms_install.h"
#include "geometry/display_options.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/unwritable_folder.h"
#include "views/solid_sketch.h"
#include "views/surface_sets.h"
#include "suspension/solver_model.h"
#include "views/surface_store.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::Child;
using testing_support::Click;
using testing_support::Leave;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::Type;

class GeoOverlayTest : public testing_support::MainWindowTest {
protected:
  GeoOverlayTest() { InstallRollCentreForms(); }
  ~GeoOverlayTest() override { RemoveRollCentreForms(); }

  // The car opened with its solid model and solved, then the overlay driven by `steps`.
  void Overlay(const char* car, const std::function<void(TGeoOverlayForm&)>& steps,
               const std::function<void(QDialog&)>& nested = {}) {
    window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar(car));
    Car().Prime3D_Wanted = true;
    messages->log.clear();
    Overlay(steps, nested);
  }
  void Overlay(const std::function<void(TGeoOverlayForm&)>& steps, const std::function<void(QDialog&)>& nested = {}) {
    ScopedFormScript script([&](QDialog& dialog) {
      if (auto* form = dynamic_cast<TGeoOverlayForm*>(&dialog)) {
        opened = true;
        steps(*form);
        return;
      }
      if (nested) nested(dialog);
    });
    opened = false;
    Run(*window, "AnalysisOverlay3D");
    EXPECT_TRUE(opened);
  }
  static TSuspensionGeometryRecord& Car() { return MainWindowState.GeoFile(1).Geometry(); }
  static std::string Label(TGeoOverlayForm& form) { return form.ExplainLabel->text().toStdString(); }
  static bool SameSize(const QImage& a, const QImage& b) { return a.size() == b.size(); }
  static int Differing(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
      for (int x = 0; x < std::min(a.width(), b.width()); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
  }

  std::unique_ptr<TMainForm> window;
  bool opened = false;
};

TEST_F(GeoOverlayTest, NextStepsThroughTheExplanationOverThePictureOfTheSolidModelAndClearStartsAgain) {
  Overlay("double_aarm_front.gem", [&](TGeoOverlayForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Solid-Model graphic overlay of " + Car().Suspension_File_Name);
    EXPECT_EQ(form.Mode, tOverlayMode::Independent);
    EXPECT_TRUE(form.ModelDefined);
    EXPECT_EQ(form.ElevationEdit->text(), "     0.0");
    EXPECT_EQ(form.ScaleEdit->text(), "   0.800");
    EXPECT_EQ(form.ZcenterEdit->text(), "  12.000");
    EXPECT_EQ(form.LoadEdit->text(), " 80.0");
    EXPECT_EQ(Label(form), "Click the Next button to start explanation");
    // The picture is of the solid model: not blank.
    ASSERT_FALSE(form.Snapshot.isNull());
    QImage white(form.Snapshot.size(), form.Snapshot.format());
    white.fill(Qt::white);
    EXPECT_GT(Differing(form.Snapshot, white), 1000);

    const QImage start = form.PaintBox1->PaintPicture().copy();
    Click(form, "NextButton");
    EXPECT_EQ(Label(form), "1: Lateral force operates at the CG, Center of Gravity");
    // The first force is drawn over the picture, which stays beneath it.
    const QImage first = form.PaintBox1->PaintPicture().copy();
    EXPECT_GT(Differing(start, first), 0);
    for (int step = 2; step <= 18; ++step) Click(form, "NextButton");
    EXPECT_EQ(Label(form), "18: Moment Arm");
    Click(form, "NextButton");
    EXPECT_EQ(Label(form), "Click the Clear button to restart explanation");
    Click(form, "ClearButton");
    EXPECT_EQ(form.Step, 0);
    EXPECT_EQ(Label(form), "Click the Next button to start explanation");

    // The forces stand where the solid model drew the car: the right tyre's contact.
    int x = 0, y = 0;
    const tGeoPoint& n = Car().RightContactPoint;
    ASSERT_TRUE(SolidModelPixel(*form.File, {n.X, n.Y, n.Z, 0}, x, y));
    const platform::CanvasPoint p = form.Model.Vector.PointToPixel(form.Model.Right.Contact);
    EXPECT_NEAR(p.x, x, 2);
    EXPECT_NEAR(p.y, y, 2);
    // The right tyre takes its share of the lateral force and the two shares are all of it.
    EXPECT_NEAR(form.Model.Right.LateralForce, 800.0, 1e-9);
    EXPECT_NEAR(form.Model.Right.LateralForce + form.Model.Left.LateralForce, 1000.0, 1e-9);
  });
  EXPECT_TRUE(messages->log.empty()) << messages->log.front().text;
}

TEST_F(GeoOverlayTest, AHighlightedPartTheViewAndTheLoadChangeTheDrawingAndLeaveTheFileAsItWas) {
  std::int32_t dimMode = -1;
  std::string dim1 = "-", dim2, dim3;
  int computations = 0;
  Overlay("double_aarm_front.gem", [&](TGeoOverlayForm& form) {
    computations = MainWindowState.ComputeCount;
    const auto keptView = Car().View3D_Values;
    const QImage plain = form.PaintBox1->PaintPicture().copy();
    Type(form, "HliteEdit", "UprightRight-and-more");
    EXPECT_EQ(form.Highlights[0], "UprightR");
    const QImage highlighted = form.PaintBox1->PaintPicture().copy();
    EXPECT_GT(Differing(plain, highlighted), 0);
    // The shared solid model is given back unfaded, and the file's view as it was.
    SurfaceSetsOf(Car()).Prime->GetDimParts(dimMode, dim1, dim2, dim3);
    EXPECT_EQ(dimMode, 0);
    EXPECT_EQ(Car().View3D_Values, keptView);

    // The view: presets, steps and typed values; a text that is no number turns red.
    form.HomeComboBox->setCurrentText("Plan (top) view");
    EXPECT_EQ(form.View.Elevation, 90.0);
    EXPECT_EQ(form.ElevationEdit->text(), "    90.0");
    form.HomeComboBox->setCurrentText("Offset");
    EXPECT_EQ(std::pair(form.View.Elevation, form.View.Rotation), std::pair(20.0, 30.0));
    for (int k = 0; k < 4; ++k) form.ScaleUpDown->DownButton->click();
    EXPECT_NEAR(form.View.Scale, 0.8 * 16.0 / 81.0, 1e-12);
    EXPECT_EQ(form.ScaleEdit->text(), "   0.158");
    for (int k = 0; k < 9; ++k) form.ScaleUpDown->DownButton->click();
    EXPECT_EQ(form.ScaleEdit->text(), "  0.0041");
    form.RotationUpDown->UpButton->click();
    EXPECT_EQ(form.RotationEdit->text(), "    35.0");
    Type(form, "XcenterEdit", "1.5x");
    EXPECT_EQ(form.XcenterEdit->Background(), QColor(Qt::red));
    Type(form, "XcenterEdit", "-3");
    EXPECT_EQ(form.View.Xc, -3.0);
    // Resizing sets the standard scale and centre again.
    form.resize(950, 620);
    EXPECT_EQ(form.View.Scale, 0.8);
    EXPECT_EQ(form.View.Xc, 0.0);

    // The lateral load is the right tyre's share: the model is made again for it.
    Type(form, "LoadEdit", "60");
    Leave(form, "LoadEdit");
    EXPECT_NEAR(form.Model.Right.LateralForce, 600.0, 1e-9);
    EXPECT_NEAR(form.Model.Left.LateralForce, 400.0, 1e-9);
    Type(form, "LoadEdit", "sixty");
    EXPECT_EQ(form.LoadEdit->Background(), QColor(Qt::red));
    EXPECT_EQ(form.LateralLoad, 60.0);
    // Done waits while the box is red; the load typed again lets it go.
    Type(form, "LoadEdit", "60");
    Click(form, "DoneButton");
  });
  EXPECT_THAT(messages->Messages(), ElementsAre());
  // Whatever the window did, every file is solved again after it.
  EXPECT_GT(MainWindowState.ComputeCount, computations);
}

TEST_F(GeoOverlayTest, TheDrawingIsSavedAsABitmapWholeOrNotAtAll) {
  const std::string saved = folder.File("overlay.BMP");
  const std::filesystem::path locked = folder.Path() / "locked";
  std::filesystem::create_directories(locked);
  const std::string kept = (locked / "kept.BMP").string(), fresh = (locked / "overlay.BMP").string();
  std::ofstream(kept) << "the old picture";
  std::string answer;
  Overlay(
      "double_aarm_front.gem",
      [&](TGeoOverlayForm& form) {
        Click(form, "NextButton");
        answer = saved;
        Click(form, "SaveButton");
        const QImage picture(QString::fromStdString(saved));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), form.PaintBox1->size());
        EXPECT_THAT(messages->Messages(), ElementsAre("SaveFilename is " + saved));
        messages->log.clear();
        // A folder that cannot be written is left as it was, and that is said once.
        testing_support::UnwritableFolder unwritable(locked);
        if (unwritable.Writable()) GTEST_SKIP() << "the folder stays writable here";
        answer = fresh;
        Click(form, "SaveButton");
        EXPECT_THAT(messages->Messages(), ElementsAre(HasSubstr("could not be saved")));
        EXPECT_FALSE(std::filesystem::exists(fresh));
        // Cancel in the save dialog says nothing.
        messages->log.clear();
        answer.clear();
        Click(form, "SaveButton");
        EXPECT_TRUE(messages->log.empty());
      },
      [&](QDialog& dialog) {
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.windowTitle(), "Save a Bitmap file");
        if (answer.empty()) return dialog.reject();
        files.selectFile(QString::fromStdString(answer));
        dialog.accept();
      });
  std::ifstream in(kept);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the old picture");
}

TEST_F(GeoOverlayTest, ASolidAxleIsSeenFromAboveWithItsLowerArmsInRedAndNoDemonstrationModel) {
  Overlay("four_link_panhard_rear.gem", [&](TGeoOverlayForm& form) {
    EXPECT_EQ(form.Mode, tOverlayMode::SolidAxle);
    EXPECT_EQ(std::pair(form.View.Elevation, form.View.Rotation), std::pair(90.0, 90.0));
    EXPECT_FALSE(form.ModelDefined);
    // The right lower arm from A to E is drawn in red.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const tGeoPoint &a = Car().CurrentPoints[1], &e = Car().CurrentPoints[5];
    ASSERT_TRUE(SolidModelPixel(*form.File, {a.X, a.Y, a.Z, 0}, x1, y1));
    ASSERT_TRUE(SolidModelPixel(*form.File, {e.X, e.Y, e.Z, 0}, x2, y2));
    EXPECT_EQ(form.Snapshot.pixelColor((x1 + x2) / 2, (y1 + y2) / 2), QColor(Qt::red));
    Click(form, "NextButton");
    EXPECT_EQ(Label(form), "1: Lateral force operates at the CG, Center of Gravity");
  });
  EXPECT_TRUE(messages->log.empty()) << messages->log.front().text;
}

TEST_F(GeoOverlayTest, AMultiLinkStrutSaysOnceThatItHasNoModelAndKeepsTheLastView) {
  Overlay("double_aarm_front.gem", [&](TGeoOverlayForm& form) { form.HomeComboBox->setCurrentText("Side view"); });
  Car().MultiLinkStrut_Type = true;
  messages->log.clear();
  Overlay([&](TGeoOverlayForm& form) {
    EXPECT_EQ(form.Mode, tOverlayMode::MultiLinkStrut);
    EXPECT_FALSE(form.ModelDefined);
    EXPECT_EQ(form.View.Rotation, 90.0);
    EXPECT_THAT(messages->Messages(), ElementsAre(HasSubstr("multi-link strut")));
    Type(form, "LoadEdit", "70");
    Leave(form, "LoadEdit");
    EXPECT_EQ(messages->Messages().size(), 2u);
  });
}

}  // namespace

namespace {

// A corner that did not close at the solved position has no points to put forces on:
// said once, and the explanation steps without them.
TEST_F(GeoOverlayTest, ACornerThatDidNotCloseIsSaidOnceAndNoForcesAreDrawn) {
  Overlay("double_aarm_front.gem", [](TGeoOverlayForm&) {});
  Car().Model->CornerOpen[1] = true;
  messages->log.clear();
  Overlay([&](TGeoOverlayForm& form) {
    EXPECT_FALSE(form.ModelDefined);
    EXPECT_THAT(messages->Messages(), ElementsAre(HasSubstr("The left corner did not close")));
    const QImage start = form.PaintBox1->PaintPicture().copy();
    Click(form, "NextButton");
    EXPECT_EQ(Label(form), "1: Lateral force operates at the CG, Center of Gravity");
    EXPECT_EQ(form.PaintBox1->PaintPicture(), start);
  });
  EXPECT_EQ(messages->Messages().size(), 1u);
}

}  // namespace
