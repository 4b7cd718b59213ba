// The quick 3-D view window driven by its controls: opened through the model's hook,
// turned, zoomed and moved by its edits, up-downs, scroll bars, menu and home views,
// its listing and selected points, the minimum-size question, and its picture.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>

#include "body/forms/quick3d_form.h"
#include "body/quick3d_view.h"
#include "body/rigid_part.h"
#include "core/color_of_number.h"
#include "platform/qt/painter_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/body/quick3d_fixtures.h"
#include "tests/support/fixed_pitch_check.h"
#include "tests/support/form_driver.h"
#include "tests/support/text_contrast.h"

using namespace testing_support;
using platform::ScopedScriptedMessages;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

QString Text(QDialog& form, const char* name) { return Child<QLineEdit>(form, name).text(); }

// The texts are copied into strings, so a test can still check them after the window has closed.
std::vector<std::string> ListLines(QDialog& form) {
  std::vector<std::string> lines;
  auto& list = Child<QListWidget>(form, "ListBox1");
  for (int i = 0; i < list.count(); ++i) lines.push_back(list.item(i)->text().toStdString());
  return lines;
}

void Trigger(QDialog& form, const char* actionName) { Child<QAction>(form, actionName).trigger(); }

// The button is looked up inside the named up-down and not in the form, because each up-down in
// the window holds its own "Up" and "Down".
void Press(QDialog& form, const char* upDownName, bool up) {
  Child<QToolButton>(Child<TUpDown>(form, upDownName), up ? "Up" : "Down").click();
}

// Shows the sample in the window, sized so that no size question comes up, and runs
// the script on it.
void ShowSample(const std::function<void(TQuick3dForm&)>& script) {
  // The form is given only the address of the data, so the data is declared before the form and
  // outlives it.
  const tQuick3dData data = body_testing::FourQuickPoints();
  ScopedFormScript driver([&](QDialog& dialog) {
    // A prompt opened from within a script is a dialog too. Only the view window gets past this
    // line, since the reference cast below would throw on a dialog of another type.
    if (dialog.objectName() != "Quick3dForm") return;
    auto& form = dynamic_cast<TQuick3dForm&>(dialog);
    form.resize(900, 700);
    script(form);
  });
  TQuick3dForm form;
  form.Data = &data;
  platform::ShowModal(form);
}

}  // namespace

TEST(Quick3dForm, OpensThroughTheModelHookWithTheCallersPointsAndLines) {
  // The hook has to be in place before View3dParts is called, as it is what lets the model open
  // this window.
  InstallQuick3dForm();
  t3Dpart part;
  part.Init("LowerR", 1, 2);
  part.DefineLocalPointID(0, 1, -5, 10, 5);
  part.DefineLocalPointID(1, 2, 0, 24, 5);
  part.DefineLocalPointID(2, 3, 5, 10, 5);
  part.DefineLine(0, 1);
  part.DefineLine(1, 2);
  std::vector<std::string> listed;
  ScopedFormScript driver([&](QDialog& form) {
    EXPECT_EQ(form.windowTitle(), "Quick 3-D View");
    listed = ListLines(form);
    EXPECT_TRUE(testing_support::DrawsInFixedPitch(Child<QListWidget>(form, "ListBox1")));
    EXPECT_EQ(Child<QComboBox>(form, "Point2ComboBox").count(), 3);
    EXPECT_EQ(Child<QPushButton>(form, "FourViewButton").text(), "&4 views");
    EXPECT_EQ(Child<QPushButton>(form, "DoneButton").toolTip(), "Leave Quick 3-D viewer");
    // The view centre is the middle of the ranges.
    EXPECT_EQ(Text(form, "XcenterEdit"), "     0.0");
    // Y runs from 10 to 24, so the middle is (10 + 24) / 2 = 17; the mean of the three points
    // would be 14.67.
    EXPECT_EQ(Text(form, "YcenterEdit"), "    17.0");
    EXPECT_EQ(Text(form, "SpinEdit"), " 0.0");
    Click(form, "DoneButton");
  });
  // The call returns only once the script has clicked Done, so the listing is filled by the time
  // it is checked below.
  part.View3dParts();
  EXPECT_EQ(driver.Shown(), std::vector<std::string>{"Quick3dForm"});
  ASSERT_EQ(listed.size(), 6u);
  // NumberPoints reads 2 for the three points defined above, whose indexes run from 0 to 2.
  EXPECT_EQ(listed[0], "O_3body: View3dParts: NumberPoints=2");
  EXPECT_THAT(listed[3], HasSubstr("    -5.000      10.000       5.000  \"A\"  "));
  EXPECT_DOUBLE_EQ(Quick3dView.Center.Y, 17.0);
}

TEST(Quick3dForm, HomeScaleFitsTheDataIntoThePaintBox) {
  ShowSample([](TQuick3dForm& form) {
    Trigger(form, "ViewStandardMenu");
    // For the 900 by 700 window this is a box of 812 by 300, with 32 pixels free on its left, 56
    // on its right, 240 above and 160 below.
    EXPECT_EQ(form.PaintBox1->geometry(), QRect(32, 240, 900 - 88, 700 - 400));
    // Found at activation, with the window at its first size of 648 by 480: Y range 2,
    // largest range 2, so 0.4 x min(80 / (2 x 560), 1 / 2).
    EXPECT_DOUBLE_EQ(Quick3dView.HomeScale, 0.4 * 80.0 / 1120.0);
    EXPECT_DOUBLE_EQ(Quick3dView.Scale, Quick3dView.HomeScale);
    EXPECT_EQ(Text(form, "YcenterEdit"), "     1.0");
  });
}

TEST(Quick3dForm, TurningByUpDownsScrollBarsAndEdits) {
  ShowSample([](TQuick3dForm& form) {
    Press(form, "ElevationUpDown", true);
    EXPECT_EQ(Quick3dView.Elevation, 5.0);
    EXPECT_EQ(Text(form, "ElevationEdit"), "     5.0");
    // The elevation bar holds the negated angle, as the spin bar does below; the rotation bar
    // holds the angle with its own sign.
    EXPECT_EQ(form.ElevationScrollBar->value(), -5);
    Press(form, "RotationUpDown", false);
    EXPECT_EQ(Quick3dView.Rotation, -5.0);
    EXPECT_EQ(form.RotationScrollBar->value(), -5);

    form.RotationScrollBar->setValue(30);
    EXPECT_EQ(Quick3dView.Rotation, 30.0);
    EXPECT_EQ(Text(form, "RotationEdit"), "    30.0");
    form.SpinScrollBar->setValue(20);
    EXPECT_EQ(Quick3dView.Spin, -20.0);
    EXPECT_EQ(Text(form, "SpinEdit"), "   -20.0");

    Type(form, "ElevationEdit", "12.5");
    EXPECT_EQ(Quick3dView.Elevation, 12.5);
    EXPECT_EQ(form.ElevationScrollBar->value(), -12);  // halves to even
    EXPECT_EQ(Text(form, "ElevationEdit"), "12.5");     // the typed text stays
    testing_support::Leave(form, "ElevationEdit");
    Type(form, "ElevationEdit", "abc");
    // A text that is no number leaves the last good angle in force, and the red background marks
    // the edit.
    EXPECT_EQ(Quick3dView.Elevation, 12.5);
    EXPECT_EQ(Child<TNumberEdit>(form, "ElevationEdit").Background(), QColor(Qt::red));

    Press(form, "XcenterUpDown", true);
    // The centre starts at X 0.5 and one press adds a whole unit.
    EXPECT_DOUBLE_EQ(Quick3dView.Center.X, 1.5);
    EXPECT_EQ(Text(form, "XcenterEdit"), "     1.5");
    Type(form, "ZcenterEdit", "-2");
    EXPECT_DOUBLE_EQ(Quick3dView.Center.Z, -2.0);
  });
}

TEST(Quick3dForm, ZoomKeepsThreeSignificantDecimals) {
  ShowSample([](TQuick3dForm& form) {
    // A typed scale gives the presses a known start, independent of the home scale.
    Type(form, "ScaleEdit", "0.1");
    for (int i = 0; i < 3; ++i) Press(form, "ScaleUpDown", false);
    // Each Down multiplies the scale by 2/3, so three presses give 0.1 x 8/27 = 0.0296, shown as
    // 0.030.
    EXPECT_NEAR(Quick3dView.Scale, 0.1 * 8.0 / 27.0, 1e-15);
    EXPECT_EQ(Text(form, "ScaleEdit"), "   0.030");
    Press(form, "ScaleUpDown", false);
    Press(form, "ScaleUpDown", false);
    Press(form, "ScaleUpDown", false);
    // Six presses give 0.1 x 64/729 = 0.00878. Three decimals would show only 0.009, so the edit
    // goes to four.
    EXPECT_EQ(Text(form, "ScaleEdit"), "  0.0088");
    Press(form, "ScaleUpDown", true);
    // Up multiplies by 3/2 and so takes back exactly one Down, leaving five of the six.
    EXPECT_NEAR(Quick3dView.Scale, 0.1 * std::pow(2.0 / 3.0, 5), 1e-15);
  });
}

TEST(Quick3dForm, HomeViewsFromTheMenuAndTheComboBox) {
  ScopedScriptedMessages messages;
  ShowSample([&](TQuick3dForm& form) {
    Trigger(form, "ViewPlanMenu");
    EXPECT_EQ(Quick3dView.Elevation, 90.0);
    EXPECT_EQ(Text(form, "ElevationEdit"), "    90.0");
    Trigger(form, "ViewOffsetMenu");
    EXPECT_EQ(Quick3dView.Rotation, 30.0);
    EXPECT_EQ(Quick3dView.Elevation, 20.0);
    auto& combo = Child<QComboBox>(form, "ViewComboBox");
    // Each change of the text is looked up at once, so a name typed letter by letter passes
    // through texts that match no view. Each of these gives one message and leaves the angles from
    // the offset view as they were.
    for (const char* typed : {"S", "Si", "Sid"}) combo.setEditText(typed);
    EXPECT_EQ(Quick3dView.Rotation, 30.0);
    combo.setEditText("Side");
    EXPECT_EQ(Quick3dView.Rotation, 90.0);
    EXPECT_EQ(Quick3dView.Elevation, 0.0);
    combo.setCurrentIndex(3);  // "Plan view"
    EXPECT_EQ(Quick3dView.Elevation, 90.0);
    // The scroll bars stay where they were: only the angles and their edits change.
    EXPECT_EQ(form.RotationScrollBar->value(), 0);
  });
  // The list is exact: the full name "Side" and the choice by index add no message.
  EXPECT_THAT(messages->Messages(), ElementsAre("RazOvuva has unknown HomeComboBox.Text=\"S\"",
                                                "RazOvuva has unknown HomeComboBox.Text=\"Si\"",
                                                "RazOvuva has unknown HomeComboBox.Text=\"Sid\""));
}

TEST(Quick3dForm, MenuPromptsAskForAValue) {
  ShowSample([](TQuick3dForm& form) {
    std::string description;
    // The menu action does not return until its prompt is closed, so the script that answers the
    // prompt is set up before the action is triggered.
    ScopedFormScript prompt([&](QDialog& dialog) {
      if (dialog.objectName() != "GetRealForm") return;
      EXPECT_EQ(dialog.windowTitle(), "Get 3-D Elevation angle");
      description = Child<QLabel>(dialog, "DescripLabel").text().toStdString();
      Type(dialog, "ValueEdit", "33");
      Click(dialog, "DoneButton");
    });
    Trigger(form, "ViewElevationMenu");
    EXPECT_EQ(description, "Current Elevation angle is      0.000");
    EXPECT_EQ(Quick3dView.Elevation, 33.0);
    EXPECT_EQ(Text(form, "ElevationEdit"), "    33.0");
    // An angle given in the prompt moves its scroll bar as well, negated, whereas the home views
    // leave the bars alone.
    EXPECT_EQ(form.ElevationScrollBar->value(), -33);
  });
}

TEST(Quick3dForm, FourViewsAndTheOptionsChangeTheListing) {
  ShowSample([](TQuick3dForm& form) {
    Click(form, "FourViewButton");
    EXPECT_TRUE(Quick3dView.FourViews);
    EXPECT_EQ(form.FourViewButton->text(), "&1 view");
    // In this mode the listing is the caller's note followed by all four data points, the
    // unlabelled one included.
    EXPECT_THAT(ListLines(form), ElementsAre("Caller's note", HasSubstr("\"O\"  Origin"), HasSubstr("\"X\"  Along X"),
                                             HasSubstr("\"Y\"  Along Y"), HasSubstr("\" \"  Unlabelled")));
    form.OptionRadioGroup->SetItemIndex(kQuickOptionSpecial);
    EXPECT_EQ(Quick3dView.OptionMode, kQuickOptionSpecial);
    EXPECT_TRUE(Quick3dView.SpecialOrder);
    const auto lines = ListLines(form);
    // The note, the three labelled points, the four selected points.
    ASSERT_EQ(lines.size(), 1u + 3u + 4u);
    // Index 4 is the first line after the note and the three labelled points, so it is selected
    // point 0, marked by its "+0".
    EXPECT_EQ(lines[4].substr(0, 2), "+0");
    form.OptionRadioGroup->SetItemIndex(kQuickOptionRotate);
    EXPECT_FALSE(Quick3dView.SpecialOrder);
  });
}

// Under the desktop's dark and high-contrast looks every text of the window reads, and the
// view keeps its own colours: the picture is the same pixel for pixel.
TEST(Quick3dForm, ItsTextsReadUnderEveryLookAndTheViewKeepsItsColours) {
  ShowSample([](TQuick3dForm& form) {
    for (const tContrastFault& fault : ContrastFaults(form)) ADD_FAILURE() << Describe(fault);
    const QImage before = form.PaintBox1->grab().toImage();
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(DesktopLooks().front().Palette);
    // No event loop runs between the palette change and the grab, so the pending palette events
    // are delivered here; otherwise the picture could be taken before the widgets had heard of the
    // change.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    const QImage dark = form.PaintBox1->grab().toImage();
    // The palette belongs to the whole application, so it is put back before the comparison and
    // later tests start from the desktop's own.
    QApplication::setPalette(desktop);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    EXPECT_TRUE(dark == before);
  });
}

TEST(Quick3dForm, SelectedPointsInTheTurnedFrame) {
  ScopedScriptedMessages messages;
  ShowSample([](TQuick3dForm& form) {
    Child<QComboBox>(form, "Point0ComboBox").setCurrentIndex(1);  // data point 1 at (1, 0, 0)
    EXPECT_EQ(Text(form, "Point0xEdit"), "   1.000");
    Child<QCheckBox>(form, "Point0CheckBox").setChecked(true);
    // Ticking the box moves the view centre to point 0, here (1, 0, 0), and the centre edit then
    // shows three decimals instead of one.
    EXPECT_DOUBLE_EQ(Quick3dView.Center.X, 1.0);
    EXPECT_EQ(Text(form, "XcenterEdit"), "   1.000");
    form.OptionRadioGroup->SetItemIndex(kQuickOptionRotate);
    // Angles 0: the turned frame shows each point's offset from point 0.
    EXPECT_EQ(Text(form, "Trans1xEdit"), "  16.894");
    EXPECT_EQ(Text(form, "Trans1yEdit"), "   2.625");
    EXPECT_EQ(Text(form, "Trans1zEdit"), "  22.618");
    Type(form, "Trans3xEdit", "2");
    // An offset typed in the turned frame is carried back to the point: with all angles 0, X
    // becomes 1 + 2 = 3 and Y is untouched.
    EXPECT_EQ(Text(form, "Point3xEdit"), "   3.000");
    EXPECT_EQ(Text(form, "Point3yEdit"), "  29.877");
    Type(form, "Trans3yEdit", "-");  // not a number: the point stays
    EXPECT_EQ(Text(form, "Point3yEdit"), "  29.877");
    Type(form, "Point2zEdit", "7.5");
    EXPECT_DOUBLE_EQ(Quick3dView.SelectedPoints[2].Z, 7.5);
    // Every point combo box loads its point, the fourth too.
    Child<QComboBox>(form, "Point3ComboBox").setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(Quick3dView.SelectedPoints[3].Y, 2.0);
    Child<QComboBox>(form, "Point1ComboBox").setEditText("x y");
    Child<QComboBox>(form, "Point1ComboBox").setEditText("9 Z");  // no data point 9
  });
  // The first word of the typed text is taken as the point number, so "x" fails as a number and
  // "9" for want of such a point. The lone "-" typed earlier gives no message.
  EXPECT_THAT(messages->Messages(), ElementsAre("Error in selecting point number: strY=x\nx y",
                                                "Error in selecting point number: strY=9\n9 Z"));
}

TEST(Quick3dForm, TooSmallAWindowAsksForTheMinimumSize) {
  const tQuick3dData data = body_testing::FourQuickPoints();
  // The answers are used up in order: Yes to the first size question, No to the second, and Yes to
  // the question whether to stop asking.
  ScopedScriptedMessages messages({platform::Answer::Yes, platform::Answer::No, platform::Answer::Yes});
  ScopedFormScript driver([&](QDialog& form) {
    form.resize(600, 400);
    EXPECT_EQ(form.size(), QSize(648, 480));
    form.resize(600, 400);  // No, then Yes: stop asking
    EXPECT_EQ(form.size(), QSize(600, 400));
    // Smaller still, but the warning is now off; the count of three questions below shows that
    // this resize asks nothing.
    form.resize(500, 300);
  });
  // ShowSample is not used here, because it would enlarge the window before the script ran.
  TQuick3dForm form;
  form.Data = &data;
  platform::ShowModal(form);
  const auto questions = messages->Questions();
  ASSERT_EQ(questions.size(), 3u);
  EXPECT_EQ(questions[0],
            "The form is smaller than minimum effective size\nWidth  600 minimum 648\nHeight 400 minimum 480\n"
            "Do you want to try the minimum size?");
  EXPECT_EQ(questions[2], "Do you want to ELIMINATE this warning?");
}

TEST(Quick3dForm, PictureShowsTheLinesWhereTheViewPutsThem) {
  ShowSample([](TQuick3dForm& form) {
    Trigger(form, "ViewStandardMenu");
    Type(form, "ScaleEdit", "0.2");
    const QImage image = form.PaintBox1->grab().toImage();
    // QImage::save does not create folders, so the output folder is made first.
    QDir().mkpath(ZARIRIZ_TEST_OUTPUT);
    image.save(QString(ZARIRIZ_TEST_OUTPUT) + "/quick3d_view.png");
    // Rear view about (0.5, 1, 0.25): the line from the origin to (0, 2, 0) runs level,
    // a quarter unit below the centre, from one unit left to one unit right.
    const int w = image.width(), s = static_cast<int>(std::lround(0.2 * w));
    const int y = image.height() / 2 + static_cast<int>(std::lround(0.25 * 0.2 * w));
    // The probe lies half a unit right of the centre, well inside the line's end at one unit. The
    // second probe, ten pixels higher, must be white, which shows that a line was drawn and not a
    // filled area.
    EXPECT_EQ(image.pixelColor(w / 2 + s / 2, y), platform::ToQColor(ColorOfNumber(2)));
    EXPECT_EQ(image.pixelColor(w / 2 + s / 2, y - 10), QColor(Qt::white));

    Click(form, "FourViewButton");
    form.OptionRadioGroup->SetItemIndex(kQuickOptionRotate);
    form.PaintBox1->grab().toImage().save(QString(ZARIRIZ_TEST_OUTPUT) + "/quick3d_four_views.png");
    Trigger(form, "DoneDoneMenu");
    // Leaving by the Done menu gives Rejected.
    EXPECT_EQ(form.result(), QDialog::Rejected);
  });
}
