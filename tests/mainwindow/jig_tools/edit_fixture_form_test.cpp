// The upright and fixture editor as a user drives it from Edit > Old_Parts: the fixture
// question at every opening, a point typed in either column moving the other, the points
// the fixture fixes refused, the tyre values following one another, Accept writing the
// file and its upright jig (so the next opening verifies clean), and every way out that
// is not an accept leaving the file as it was.

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "mainwindow/jig_tools/forms/edit_fixture_form.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/edits_in_sequence.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using namespace testing_support;
using platform::Answer;

namespace {

class UprightEditorWindow : public MainWindowTest {
protected:
  void SetUp() override {
    InstallUprightEditorForm();
    window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    ASSERT_EQ(MainWindowState.nGeoFiles, 1);
    messages->log.clear();
  }
  void TearDown() override { RemoveUprightEditorForm(); }
  tGeometryUnit& File() { return MainWindowState.GeoFile(1); }
  TSuspensionGeometryRecord& Car() { return File().Geometry(); }
  std::vector<std::string> Bytes() { return GeometryFileText(Car()); }

  // Opens the editor from the menu item, answers the fixture question and runs `script`.
  void Open(const char* item, Answer choice, const std::function<void(TGeoEditFixtureForm&)>& script) {
    messages->answers.push_back(choice);
    ScopedFormScript forms([&](QDialog& dialog) { script(dynamic_cast<TGeoEditFixtureForm&>(dialog)); });
    Run(*window, item);
    ASSERT_EQ(forms.Shown().size(), 1u);
  }

  std::unique_ptr<TMainForm> window;
};

double Shown(TNumberEdit& edit) { return std::stod(edit.text().toStdString()); }

TEST_F(UprightEditorWindow, TypedPointsMoveTheOtherColumnAndAcceptWritesTheFileAndItsJig) {
  const tGeoPoint e = Car().Points[5], twin = Car().Points[105];
  Open("EditOldPartsUprightRightMenu", Answer::Yes, [&](TGeoEditFixtureForm& form) {
    EXPECT_EQ(form.windowTitle().toStdString(), "Edit Upright/Hub/Wheel/Tire of " + Car().Suspension_File_Name);
    ASSERT_EQ(messages->Questions().size(), 1u);
    EXPECT_NE(messages->Questions()[0].find("Do you choose PointN?"), std::string::npos);
    const auto& rowE = form.Rows[kRowE];
    const auto& rowN = form.Rows[kRowN];
    EXPECT_EQ(rowE.NameLabel->text().toStdString(), "E upper ball joint");
    EXPECT_NEAR(Shown(*rowN.Jig[0]), 0.0, 1e-3);  // N chosen: at fixture X 0
    EXPECT_EQ(form.Rows[kRowH].Jig[1]->Background(), QColor(255, 255, 0));
    EXPECT_EQ(rowE.Jig[1]->Background(), QColor(Qt::white));

    const double jigZ = form.Editor().Rows[kRowE].Jig.Z;
    Type(form, "PointEzEdit", QString::fromStdString(std::to_string(e.Z + Car().Points[0].Z + 0.5)));
    EXPECT_NE(form.Editor().Rows[kRowE].Jig.Z, jigZ);
    EXPECT_NEAR(Shown(*rowE.Jig[2]), form.Editor().Rows[kRowE].Jig.Z, 1e-3);
    // The fixture's own points are not the user's to move.
    const double hx = form.Editor().Rows[kRowH].Car.X;
    Type(form, "PointHxEdit", "12");
    Leave(form, "PointHxEdit");
    ASSERT_FALSE(messages->Messages().empty());
    EXPECT_EQ(messages->Messages().back(), "Do not change this variable");
    EXPECT_EQ(form.Editor().Rows[kRowH].Car.X, hx);
    // A text that is no number: red, and nothing moves.
    const t3Dpoint s = form.Editor().Rows[kRowS].Car;
    Type(form, "JigSxEdit", "1,5");
    EXPECT_EQ(form.Rows[kRowS].Jig[0]->Background(), QColor(Qt::red));
    EXPECT_EQ(form.Editor().Rows[kRowS].Car.X, s.X);

    Type(form, "TireRolloutEdit", "100");
    EXPECT_EQ(form.TireDiameterEdit->text().trimmed().toStdString(), "31.831");
    EXPECT_EQ(form.TireRadiusEdit->text().trimmed().toStdString(), "15.915");
    form.UprightNameEdit->setText("Front right upright");
    EXPECT_FALSE(form.PaintBox1->PaintPicture().isNull());
    Click(form, "AcceptButton");
  });
  EXPECT_NEAR(Car().Points[5].Z, e.Z + 0.5, 1e-9);
  EXPECT_EQ(Car().Points[105], twin);
  EXPECT_TRUE(Car().GeometryChanged);
  ASSERT_TRUE(Car().Have_RightFix);
  EXPECT_FALSE(Car().Have_LeftFix);
  EXPECT_EQ(Car().RightFix.Description, "Front right upright");
  EXPECT_NEAR(Car().RightFix.TireDiameter, 100.0 / M_PI, 1e-9);

  // The next opening shows the jig's name and verifies it, and so does Verify.
  messages->log.clear();
  Open("EditOldPartsUprightRightMenu", Answer::Yes, [&](TGeoEditFixtureForm& form) {
    EXPECT_EQ(form.UprightNameEdit->text().toStdString(), "Front right upright");
    Click(form, "CancelButton");
  });
  // The tyre typed here went to the jig only: its diameter differs from the car's.
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_NE(messages->Messages()[0].find("Verify: Tire Diameter"), std::string::npos);
  EXPECT_EQ(messages->Messages()[0].find("Point E"), std::string::npos);
}

TEST_F(UprightEditorWindow, BothSidesAcceptedVerifyCleanAndSetTheLeftJig) {
  Open("EditOldPartsUprightBothMenu", Answer::No, [&](TGeoEditFixtureForm& form) {
    EXPECT_NEAR(Shown(*form.Rows[kRowB].Jig[0]), 0.0, 1e-3);  // B chosen
    Type(form, "JigBzEdit", QString::number(form.Editor().Rows[kRowB].Jig.Z + 0.25));
    Click(form, "AcceptButton");
  });
  EXPECT_EQ(Car().Points[102], Car().Points[2]);
  ASSERT_TRUE(Car().Have_RightFix && Car().Have_LeftFix);
  messages->log.clear();
  Open("EditOldPartsUprightBothMenu", Answer::No, [&](TGeoEditFixtureForm& form) {
    messages->log.clear();
    Click(form, "VerifyButton");
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_EQ(messages->Messages()[0].find("Verify:"), std::string::npos) << messages->Messages()[0];
    Click(form, "CancelButton");
  });
}

TEST_F(UprightEditorWindow, NothingButAnAcceptChangesTheFile) {
  const std::vector<std::string> bytes = Bytes();
  Open("EditOldPartsUprightRightMenu", Answer::Yes, [&](TGeoEditFixtureForm& form) {
    Type(form, "PointEzEdit", "3");
    Click(form, "CancelButton");
  });
  Open("EditOldPartsUprightLeftMenu", Answer::Yes, [&](TGeoEditFixtureForm& form) {
    Type(form, "JigExEdit", "3");
    form.close();
  });
  // Accept with nothing typed asks first; No accepts nothing.
  Open("EditOldPartsUprightBothMenu", Answer::Yes, [&](TGeoEditFixtureForm& form) {
    form.UprightNameEdit->setText("only the name");  // not a change of the data
    messages->answers.push_back(Answer::No);
    Click(form, "AcceptButton");
    EXPECT_NE(messages->Questions().back().find("Do you want to ACCEPT this data?"), std::string::npos);
  });
  EXPECT_EQ(Bytes(), bytes);
  EXPECT_FALSE(Car().GeometryChanged);
}

TEST_F(UprightEditorWindow, TheRowsAndDrawingsFollowTheSuspensionsPoints) {
  Open("EditOldPartsUprightRightMenu", Answer::Yes, [&](TGeoEditFixtureForm& form) {
    // No optional point on this car: the edit panel ends below N, the drawings below it.
    for (int row = kRowOptional1; row < kUprightRowCount; ++row)
      EXPECT_FALSE(form.Rows[static_cast<std::size_t>(row)].Panel->isVisibleTo(&form)) << row;
    const QRect panel = form.EditPanel->geometry();
    const QRect n = form.Rows[kRowN].Panel->geometry().translated(panel.topLeft());
    EXPECT_LE(n.bottom(), panel.bottom());
    EXPECT_GE(form.PaintBox1->y(), std::max(200, panel.bottom()));
    EXPECT_EQ(form.PaintBox1->y(), form.PaintBox2->y());
    EXPECT_LT(form.PaintBox1->geometry().right(), form.PaintBox2->x());
    EXPECT_LE(form.PaintBox2->geometry().right(), form.width());
    EXPECT_LE(form.PaintBox1->geometry().bottom(), form.height());
    // Without a stored jig the edits are drawn, in the first box only.
    auto white = [](const QImage& image) {
      for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
          if (image.pixelColor(x, y) != QColor(Qt::white)) return false;
      return true;
    };
    EXPECT_FALSE(white(form.PaintBox1->PaintPicture()));
    EXPECT_TRUE(white(form.PaintBox2->PaintPicture()));
    // The form's own file menu is there, and says it does nothing yet.
    for (const char* item : {"FilesNewMenu", "FilesOpenMenu", "FilesSaveMenu", "FilesSaveAsMenu", "FilesCloseMenu"}) {
      auto* action = form.findChild<QAction*>(item);
      ASSERT_NE(action, nullptr) << item;
      EXPECT_FALSE(action->isEnabled()) << item;
      EXPECT_EQ(action->toolTip().toStdString(), "Not available in this version");
    }
    Click(form, "CancelButton");
  });
}

class UprightEditorLeavesNoTrace : public EditsInSequenceTest {
protected:
  UprightEditorLeavesNoTrace() { InstallUprightEditorForm(); }
  ~UprightEditorLeavesNoTrace() override { RemoveUprightEditorForm(); }
};

TEST_F(UprightEditorLeavesNoTrace, ClosedOrCancelledAfterAnyButton) {
  ExpectDialogsLeaveNoTrace({{"upright editor", "GeoEditFixtureForm",
                              [](TMainForm& w) { w.Command("EditOldPartsUprightBothMenu")->trigger(); },
                              {"AcceptButton"}}});
}

}  // namespace
