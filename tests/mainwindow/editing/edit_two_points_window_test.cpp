// The two-point part editor as a user drives it from Parts > Springs: the ends shown,
// an end moved by a vector typed in, the pending panels, a problem chosen from the
// Point menu, and Accept writing the moved end into the file; Cancel keeps the file.

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <gmock/gmock.h>
#include <string>
#include <utility>
#include <vector>

#include "core/formatting.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/editing/forms/edit_two_points_form.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::Type;

TEST_F(MainWindowTest, TheSpringsEditorMovesAnEndAndAcceptWritesIt) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(1).Geometry();
  const tGeoPoint spring = g.Points[27], twin = g.Points[127], other = g.Points[28];
  messages->log.clear();

  {
    ScopedFormScript cancel([](QDialog& dialog) {
      Type(dialog, "Move1xEdit", "1");
      Click(dialog, "MoveOneButton");
      Click(dialog, "CancelButton");
    });
    Run(*window, "EditPartsSpringBothMenu");
    ASSERT_EQ(cancel.Shown().size(), 1u);
  }
  EXPECT_EQ(g.Points[27], spring);
  EXPECT_FALSE(g.GeometryChanged);

  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoEdit2pointsForm&>(dialog);
    EXPECT_EQ(form.windowTitle().toStdString(), "Edit 2-point part of " + g.Suspension_File_Name);
    const TGeoEdit2pointsForm::tEndControls& one = form.Ends[0];
    EXPECT_EQ(one.Current[0]->text().toStdString(), RealToText10(spring.X + g.Points[0].X));
    EXPECT_FALSE(one.SolvePanel->isVisibleTo(&form)) << "no problem chosen yet";
    Type(form, "Move1xEdit", "0.5");
    EXPECT_TRUE(form.Pending(*one.MovePanel));
    Click(form, "MoveOneButton");
    EXPECT_FALSE(form.Pending(*one.MovePanel));
    EXPECT_NEAR(form.Part().Ends[0].Point.X, spring.X + g.Points[0].X + 0.5, 1e-9);
    // A problem from the Point 1 menu shows the edits it needs.
    form.findChild<QAction*>("Point1Problem11")->trigger();
    EXPECT_TRUE(one.SolvePanel->isVisibleTo(&form));
    EXPECT_FALSE(one.Special[0]->isVisibleTo(&form));
    EXPECT_TRUE(one.Special[1]->isVisibleTo(&form));
    Type(form, "Point1XEdit", "abc");  // not a number: red, nothing stored
    EXPECT_NEAR(form.Part().Ends[0].Point.X, spring.X + g.Points[0].X + 0.5, 1e-9);
    EXPECT_FALSE(form.PaintBox1->grab().isNull());
    Click(form, "AcceptButton");
  });
  Run(*window, "EditPartsSpringBothMenu");
  ASSERT_EQ(script.Shown().size(), 1u);
  const TSuspensionGeometryRecord& after = MainWindowState.GeoFile(1).Geometry();
  EXPECT_NEAR(after.Points[27].X, spring.X + 0.5, 1e-9);
  EXPECT_NEAR(after.Points[127].X, twin.X + 0.5, 1e-9);  // both sides of a symmetric car
  EXPECT_EQ(after.Points[28], other);
  EXPECT_TRUE(after.GeometryChanged);
  EXPECT_THAT(messages->Questions(), ::testing::IsEmpty());
}

namespace {

// Whether the box's picture holds anything but white, once the form's layout has
// placed it.
bool Drawn(TPaintBox& box) {
  QCoreApplication::processEvents();
  const QImage& picture = box.PaintPicture();
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixelColor(x, y) != QColor(Qt::white)) return true;
  return false;
}

}  // namespace

TEST_F(MainWindowTest, TheSolvedCarStandsBesideTheEndsOnAWideForm) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  tGeometryUnit& file = MainWindowState.GeoFile(1);
  ASSERT_EQ(file.Geometry().LoadStats, 99) << "the opened car is solved";
  const auto view = file.Geometry().View3D_Values;
  messages->log.clear();
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoEdit2pointsForm&>(dialog);
    // The form opens wide enough to draw the car beside the ends.
    EXPECT_TRUE(form.SolidModelShown());
    QCoreApplication::processEvents();
    ASSERT_GT(form.SolidModelPaintBox->width(), 100);
    EXPECT_TRUE(Drawn(*form.SolidModelPaintBox));
    for (const int width : {680, 679}) {
      form.resize(width, 760);
      ASSERT_EQ(form.width(), width);
      EXPECT_EQ(form.SolidModelShown(), width >= 680) << width;
      EXPECT_EQ(form.SolidModelPanel->isVisibleTo(&form), width >= 680) << width;
    }
    Click(form, "CancelButton");
  });
  Run(*window, "EditPartsSpringBothMenu");
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_TRUE(file.Geometry().View3D_Values == view);  // drawn with the file's own view
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());
}

// The spring of the coil-over car is 14.816 long: 15.816 typed into a length edit shows
// in both length edits and on the screen, whose picture is then the one the form draws
// ("Dist 15.816 Revised is RED"); the typed end is marked changed.
TEST_F(MainWindowTest, ATypedLengthRedrawsThePartAtThatLength) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  messages->log.clear();
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoEdit2pointsForm&>(dialog);
    QCoreApplication::processEvents();
    ASSERT_EQ(RealToTrimmedText10(form.Part().Length), "14.816");
    const auto revised = [&form] {
      platform::RecordingCanvas canvas(form.PaintBox1->width(), form.PaintBox1->height());
      DrawTwoPointPart(form.Part(), 100.0, canvas);
      return canvas.Texts();
    };
    for (const char* edit : {"Point1LEdit", "Point2LEdit"}) {
      SCOPED_TRACE(edit);
      Type(form, edit, "15.816");
      QCoreApplication::processEvents();
      EXPECT_THAT(revised(), ::testing::Contains("Dist 15.816 Revised is RED"));
      for (const char* length : {"Point1LEdit", "Point2LEdit"})
        EXPECT_EQ(form.findChild<QLineEdit*>(length)->text().trimmed().toStdString(), "15.816") << length;
      const QImage shown = form.PaintBox1->Picture();
      EXPECT_EQ(shown, form.PaintBox1->PaintPicture()) << "the screen shows the last length typed";
      Type(form, edit, "14.816");
      QCoreApplication::processEvents();
    }
    EXPECT_TRUE(form.Part().Ends[0].Changed);
    Click(form, "CancelButton");
  });
  Run(*window, "EditPartsSpringBothMenu");
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());
}

namespace {

// Keeps the box every text takes on the canvas.
class TextBoxCanvas : public platform::RecordingCanvas {
public:
  using RecordingCanvas::RecordingCanvas;
  std::vector<std::pair<platform::CanvasRect, std::string>> boxes;
  void TextOut(int x, int y, const std::string& text) override {
    RecordingCanvas::TextOut(x, y, text);
    boxes.push_back({{x, y, x + TextWidth(text), y + TextHeight(text)}, text});
  }
};

}  // namespace

// The part's angles in each view and its lengths in the magnified one, at opening and
// revised, stand whole in the picture clear of the grid's values and of each other.
TEST_F(MainWindowTest, ThePartsAnglesAndLengthsStandClearOfTheGridsValues) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  ScopedFormScript script([&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoEdit2pointsForm&>(dialog);
    Type(form, "Point1LEdit", "15.816");
    QCoreApplication::processEvents();
    for (const QSize size : {form.PaintBox1->size(), QSize(420, 300)}) {
      SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
      TextBoxCanvas canvas(size.width(), size.height());
      DrawTwoPointPart(form.Part(), 100.0, canvas);
      int own = 0;
      for (const auto& [box, text] : canvas.boxes) {
        if (text.rfind("Angle ", 0) != 0 && text.rfind("Dist ", 0) != 0) continue;
        ++own;
        EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= size.width() && box.bottom <= size.height()) << text;
        for (const auto& [other, otherText] : canvas.boxes)
          if (&other != &box) {
            EXPECT_FALSE(box.left < other.right && other.left < box.right && box.top < other.bottom &&
                         other.top < box.bottom)
                << "'" << text << "' over '" << otherText << "'";
          }
      }
      EXPECT_EQ(own, 8);
    }
    Click(form, "CancelButton");
  });
  Run(*window, "EditPartsSpringBothMenu");
  ASSERT_EQ(script.Shown().size(), 1u);
}

TEST(TwoPointSolidModel, AnUnsolvedCarSaysSoOnceAndLeavesThePanelWhite) {
  platform::ScopedScriptedMessages messages;
  tGeometryUnit file;
  file.Init(false);
  ASSERT_TRUE(file.ReadGeometryFile(TestCar("double_aarm_front.gem"), false));
  ASSERT_NE(file.Geometry().LoadStats, 99);
  TGeoEdit2pointsForm form;
  form.Record = file.Geometry();
  form.FirstPoint = 27;
  form.SecondPoint = 28;
  form.File = &file;
  ScopedFormScript script([&](QDialog&) {
    EXPECT_EQ(messages->Messages().size(), 1u);
    for (const int width : {1400, 1500}) {
      form.resize(width, 760);
      QCoreApplication::processEvents();
      ASSERT_GT(form.SolidModelPaintBox->width(), 100);
      EXPECT_FALSE(Drawn(*form.SolidModelPaintBox));
    }
    Click(form, "CancelButton");
  });
  platform::ShowModal(form);
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"O_Geomty  Show3dsuspension has LoadStats<99"});
  file.Done();
}
