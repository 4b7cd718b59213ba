// The spring sub-editors as a user drives them from the forces editor: the compound
// editor's rows, plot and file, the bump-rubber editor's views, picks and processing, and
// the bar-rate calculator's two columns; what each hands back when accepted and leaves
// alone when cancelled.

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "analyses/forces/forms/bar_rate_form.h"
#include "analyses/forces/forms/edit_bump_rubbers_form.h"
#include "analyses/forces/forms/edit_compound_form.h"
#include "analyses/forces/forms/edit_forces_form.h"
#include "analyses/forces/forms/forces_forms_install.h"
#include "core/formatting.h"
#include "core/forms/dialog_form.h"
#include "core/forms/paint_box.h"
#include "geometry/geometry_file.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/editing/forces_editor_hook.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/recording_canvas.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/typing.h"
#include "tests/analyses/text_boxes.h"
#include "tests/support/painted_texts.h"
#include "platform/qt/painter_canvas.h"
#include <QPainter>

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::TestCar;
using testing_support::Type;
using ::testing::ElementsAre;

namespace {

// Every field of a spring that its file or the geometry keeps.
std::string SpringFields(const tSpringForces& s) {
  // The fields become one string so that two springs can be compared in one check, with the
  // differing field readable in the failure. The counts are part of it, so an added portion shows
  // even if its values are zero.
  std::string text = s.Name + "|" + std::to_string(s.SimpleRate) + "|" + std::to_string(s.AdjustOffset) + "|" +
                     std::to_string(s.UseCompound) + std::to_string(s.UseBumpRubbers) + "|" +
                     std::to_string(s.LastPortion) + "|" + std::to_string(s.LastBumpPortion);
  // Portions are written to three decimals, so a change smaller than half a thousandth does not
  // show in the comparison.
  const auto add = [&](const tSpringPortion& p) {
    text += "|" + p.PortionName + FixedPointText(p.ZeroDisplace, 0, 3) + FixedPointText(p.TargetDisplace, 0, 3) +
            FixedPointText(p.Rate, 0, 3);
  };
  // LastPortion is the index of the last portion and not a count, hence the loop runs up to and
  // including it.
  for (int i = 0; i <= s.LastPortion; ++i) add(s.Portions[static_cast<std::size_t>(i)]);
  // The bump portions are read only once their array has been created; before that the loop ends
  // at its first test, whatever LastBumpPortion says.
  for (int i = 0; i <= s.LastBumpPortion && s.BumpArrayCreated; ++i) add(s.BumpPortions[static_cast<std::size_t>(i)]);
  return text;
}

// No focus moves in this script, so the signal that Qt sends when a user leaves the box is sent by
// hand. Handlers that wait for the end of an edit would otherwise not run.
void LeaveEdit(QObject& form, const char* name, const QString& text) {
  Type(form, name, text);
  emit Child<QLineEdit>(form, name).editingFinished();
}

// The event is delivered at once, so its effect can be checked on the next line. The height is
// fixed at 10, since the tests pick by column alone.
void Press(TPaintBox& box, int x, Qt::MouseButton button = Qt::LeftButton) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, 10), box.mapToGlobal(QPointF(x, 10)), button, button,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&box, &press);
}

std::string LabelText(QObject& form, const char* name) { return Child<QLabel>(form, name).text().toStdString(); }

class SpringEditorWindows : public testing_support::MainWindowTest {
protected:
  SpringEditorWindows() {
    InstallForcesForms();
    record.Suspension_File_Name = "front.gem";
    // From -2 to 2 in steps of 0.01 makes 401 ride positions. The compound plot's starting step is
    // checked against this number.
    record.Ride_Start = -2, record.Ride_Finish = 2, record.Ride_Delta = 0.01;
    tSpringForces& s = record.RightSpring;
    s.Init("Closed");
    s.SimpleRate = 50, s.UseCompound = true;
    // The portions take rows 0, 1 and 2 in the order they are stored, so row 3 is the next free
    // one. Together they span -15 to 25; the tests below rely on both.
    s.StoreSpringPortion("soft", 0, 10, 100), s.StoreSpringPortion("hard", 10, 25, 150);
    s.StoreSpringPortion("comp", 0, -15, 120);
  }
  // The installed dialogs and the editor hook outlive the fixture, so they are taken out again for
  // the tests that follow.
  ~SpringEditorWindows() override {
    InstallForcesEditor({});
    InstallAnalysisDialog("TGeoBarRateForm", {});
  }
  // The forces editor on the record; `sub` drives the sub-editor a button opens.
  bool RunForcesEditor(const char* button, const std::function<void(QDialog&)>& sub, bool accept = true) {
    TEditForcesForm form;
    form.Editor.Record = record;
    // One script serves both windows. The click on the button opens the sub-editor, for which the
    // script is called again and takes the other branch; the click returns when that window has
    // closed.
    ScopedFormScript script([&](QDialog& dialog) {
      if (&dialog == &form) {
        Click(dialog, button);
        // The right panel's summary is read between the sub-editor closing and the forces editor
        // closing, so it shows what the panel took over at once.
        shownPanel = form.Panels[1].SummaryLabel->text().toStdString();
        Click(dialog, accept ? "AcceptButton" : "CancelButton");
      } else {
        sub(dialog);
      }
    });
    platform::ShowModal(form);
    // The record changes only on acceptance, as it would for the editor's real caller. A test that
    // cancels can therefore compare the record with its copy from before.
    if (form.Editor.Accepted) record = form.Editor.Record;
    return form.Editor.Accepted;
  }
  std::string WriteCsv(const std::string& text) {
    const std::string path = folder.File("rig.csv");
    // Binary mode keeps the line ends as given on each platform. The stream is a temporary, closed
    // at the end of this statement, so the file is complete when its path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  TSuspensionGeometryRecord record;
  std::string shownPanel;
};

// --- bar-rate calculator ---

TEST_F(SpringEditorWindows, TheBarCalculatorKeepsBothColumnsAndSaysBadData) {
  ASSERT_TRUE(AnalysisDialogInstalled("TGeoBarRateForm"));
  record.Want_Swaybar = record.ModelPrepared = true;
  const auto place = [&](int n, double x, double y) { record.Points[static_cast<std::size_t>(n)] = {x, y, 0.0}; };
  // The arms measure 8 on one side and 10 on the other, and the calculator opens with their mean
  // of 9, or 9 * 25.4 = 228.6 mm. The two spans of 12 add up to the bar length of 24.
  place(33, 0, 12), place(34, 0, 0), place(35, 8, 12), place(133, 0, 12), place(134, 0, 0), place(135, 10, 12);
  bool opened = false;
  RunForcesEditor("ComputeButton", [&](QDialog& bar) {
    opened = true;
    EXPECT_EQ(bar.windowTitle().toStdString(), "Spring and bar rates for front.gem");
    EXPECT_EQ(Child<QLineEdit>(bar, "LengthBarStandardEdit").text(), "  24.000");
    EXPECT_EQ(Child<QLineEdit>(bar, "ArmLengthStandardEdit").text(), "   9.000");
    EXPECT_EQ(Child<QLineEdit>(bar, "ArmLengthMetricEdit").text(), " 228.600");
    Click(bar, "DoneButton");
  }, false);
  // The checks above sit in a callback. Without this flag the test would pass if the calculator
  // had not opened at all.
  EXPECT_TRUE(opened);

  // The defaults, then each kind of edit.
  TGeoBarRateForm form;
  ScopedFormScript script([&](QDialog& bar) {
    // The metric column is the same result converted: 268.424 pounds per inch times 0.175127 is
    // 47.008 N/mm.
    EXPECT_EQ(LabelText(bar, "BarRateStandardLabel"), "   268.424");
    EXPECT_EQ(LabelText(bar, "BarRateMetricLabel"), "    47.008 N/mm");
    EXPECT_EQ(LabelText(bar, "VolumeMetricLabel"), "   168.925 cubic cm");
    LeaveEdit(bar, "OuterMetricEdit", "25.4");
    // An outer diameter of 25.4 mm is 1 inch. The inner one is kept at 0.75, so the thickness
    // follows as (1 - 0.75) / 2 = 0.125.
    EXPECT_EQ(Child<QLineEdit>(bar, "OuterStandardEdit").text(), "   1.000");
    EXPECT_EQ(Child<QLineEdit>(bar, "ThicknessStandardEdit").text(), "   0.125");
    LeaveEdit(bar, "ThicknessStandardEdit", "0.25");
    // A typed thickness moves the inner diameter instead: 1 - 2 * 0.25 = 0.5.
    EXPECT_EQ(Child<QLineEdit>(bar, "InnerStandardEdit").text(), "   0.500");
    EXPECT_EQ(Child<QLineEdit>(bar, "OuterMetricEdit").text(), "25.4");  // the outer one is never rewritten
    const std::string volume = LabelText(bar, "VolumeStandardLabel");
    LeaveEdit(bar, "LengthBarStandardEdit", "inch");  // no number: red, nothing else
    EXPECT_EQ(Child<TNumberEdit>(bar, "LengthBarStandardEdit").Background(), QColor(Qt::red));
    // The refused text must not reach the other column either, so the metric length still shows
    // the last good value.
    EXPECT_EQ(Child<QLineEdit>(bar, "LengthBarMetricEdit").text(), " 762.002");
    // A bar of no length is refused like a text that is no number; the rates stay.
    const std::string rate = LabelText(bar, "BarRateStandardLabel");
    LeaveEdit(bar, "LengthBarStandardEdit", "0");
    EXPECT_EQ(Child<TNumberEdit>(bar, "LengthBarStandardEdit").Background(), QColor(Qt::red));
    EXPECT_EQ(LabelText(bar, "BarRateStandardLabel"), rate);
    EXPECT_EQ(LabelText(bar, "VolumeStandardLabel"), volume);
    Click(bar, "CancelButton");
  });
  platform::ShowModal(form);
}

// --- forces editor ---

// The simple rate typed key by key at or below 0 in either spring panel: the refusal said
// as the box is left names the panel's side, once, and the rate typed before it stays the
// spring's; Accept gives back the rates the boxes hold.
TEST_F(SpringEditorWindows, ARefusedSimpleRateNamesItsSideAndKeepsTheRateBeforeIt) {
  // The fixture's right spring is compound; it is switched to its simple rate so that the box
  // under test is the one in use.
  record.RightSpring.UseCompound = false;
  TEditForcesForm form;
  form.Editor.Record = record;
  ScopedFormScript script([&](QDialog& dialog) {
    // The pointer to member lets one loop judge both panels, each against its own spring in the
    // record.
    const struct {
      const char *box, *side;
      tSpringForces TSuspensionGeometryRecord::*spring;
    } panels[] = {{"LeftForceEdit", "left", &TSuspensionGeometryRecord::LeftSpring},
                  {"RightForceEdit", "right", &TSuspensionGeometryRecord::RightSpring}};
    for (const auto& p : panels) {
      SCOPED_TRACE(p.box);
      auto& box = Child<TNumberEdit>(dialog, p.box);
      testing_support::TypeKeyByKey(box, "250");
      testing_support::LeaveWithTab(box);
      for (const std::string refused : {"-500", "0"}) {
        // The log is emptied before each refusal, so the list below proves one message for the
        // whole entry and not one for each key: "-500" passes through "-", "-5" and "-50" on its
        // way.
        messages->log.clear();
        testing_support::TypeKeyByKey(box, QString::fromStdString(refused));
        testing_support::LeaveWithTab(box);
        EXPECT_THAT(messages->Messages(),
                    ElementsAre(std::string("The ") + p.side + " simple spring rate must be above 0: " + refused +
                                " was not taken."));
        // Box and record are both checked, because a box that went on showing the refused text
        // would no longer agree with the spring.
        EXPECT_EQ(box.Value(), 250.0);
        EXPECT_EQ((form.Editor.Record.*p.spring).SimpleRate, 250.0);
      }
      // A good rate after the refusals shows that the box still takes input, and it is the value
      // that Accept must hand back.
      testing_support::TypeKeyByKey(box, "300");
      testing_support::LeaveWithTab(box);
    }
    Click(dialog, "AcceptButton");
  });
  platform::ShowModal(form);
  ASSERT_TRUE(form.Editor.Accepted);
  EXPECT_EQ(form.Editor.Record.LeftSpring.SimpleRate, 300.0);
  EXPECT_EQ(form.Editor.Record.RightSpring.SimpleRate, 300.0);
}

// The spring plot of each panel gets the room below its memo at the editor's opening size
// and every larger one: its captions take at most half of it, stand inside it, over no
// other text, and no curve runs through them; its captions and figures, as the installed
// font draws them, stand over no other text and off its grid lines; with "Show Spring RATE" on, the rate panel
// goes below the force panel where the editor is tall enough to give both that room, and
// the forces stand alone where it is not.
TEST_F(SpringEditorWindows, TheSpringPlotHoldsItsCaptionsClearOfItsCurve) {
  // The left spring gets the same portions, so both panels have a compound plot to judge.
  record.LeftSpring = record.RightSpring;
  TEditForcesForm form;
  form.Editor.Record = record;
  int judged = 0;
  ScopedFormScript script([&](QDialog& dialog) {
    if (&dialog != &form) return;
    const QSize opening = dialog.size();
    const std::pair<QSize, bool> cases[] = {{opening, false},
                                            {QSize(opening.width(), opening.height() + 40), false},
                                            {QSize(1100, 900), false},
                                            {opening, true},
                                            {QSize(1100, 750), true},
                                            {QSize(1100, 900), true}};
    for (const auto& [size, rate] : cases) {
      {
        dialog.resize(size);
        // A click toggles the box, so it is made only where the state differs from the one this
        // case needs.
        if (Child<QCheckBox>(dialog, "RateCheckBox").isChecked() != rate) Click(dialog, "RateCheckBox");
        ASSERT_EQ(form.Editor.ShowRate, rate);
        // The new size and the toggled option reach the paint boxes through queued layout events,
        // which have to run before the boxes are measured.
        QCoreApplication::processEvents();
        for (const TEditForcesForm::tSpringPanel& panel : form.Panels) {
          SCOPED_TRACE(panel.PaintBox->objectName().toStdString() + " at " + std::to_string(size.width()) + "x" +
                       std::to_string(size.height()) + (rate ? " with rates" : ""));
          ASSERT_TRUE(panel.PaintBox->isVisibleTo(&dialog));
          // This is the height of two caption lines with 4 pixels added to each. At a font height
          // of 16 it is 40, so the force plot must be at least 80 high for the captions to take no
          // more than half.
          const int lines = 2 * (QFontMetrics(panel.PaintBox->font()).height() + 4);
          QImage image(panel.PaintBox->size(), QImage::Format_RGB32);
          image.fill(Qt::white);
          QPainter painter(&image);
          platform::PainterCanvas target(painter, image.width(), image.height(), &image);
          // The wrapper passes the drawing on to the image and keeps each text's box and each
          // line, which is what the checks below read.
          testing_support::TextBoxCanvas canvas(target);
          canvas.font = panel.PaintBox->CanvasFont;
          panel.PaintBox->OnPaint(canvas);
          const bool ratePanel =
              std::ranges::any_of(canvas.Texts, [](const testing_support::tTextBox& t) { return t.Text == "Rate"; });
          // With rates off there must be no rate panel. With rates on, its absence is accepted in
          // a small window, and only the 1100 by 900 case demands it.
          if (!rate) {
            EXPECT_FALSE(ratePanel);
          }
          if (size == QSize(1100, 900)) {
            EXPECT_EQ(ratePanel, rate);
          }
          // With both panels drawn the force panel has 19/40 of the box: a box 200 high leaves it
          // 95. The multiplication comes first, since the integer division would otherwise give 0.
          EXPECT_GE((ratePanel ? panel.PaintBox->height() * 19 / 40 : panel.PaintBox->height()), 2 * lines);
          std::vector<testing_support::tTextBox> captions;
          for (const auto& text : canvas.Texts)
            if (text.Text.starts_with("Compound") || text.Text.starts_with("Range")) captions.push_back(text);
          ASSERT_EQ(captions.size(), 2u);
          for (const auto& caption : captions) {
            const platform::CanvasRect& b = caption.Box;
            EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= image.width() && b.bottom <= image.height())
                << testing_support::Described(caption);
            // The curves are drawn with a pen 3 wide. Thinner lines, such as the grid, are not
            // held against the captions here.
            for (const auto& line : canvas.DrawnLines)
              if (line.Pen.width == 3) {
                EXPECT_FALSE(testing_support::Crosses(line, b)) << testing_support::Described(caption);
              }
            for (const auto& other : canvas.Texts)
              if (other.Text != caption.Text) {
                EXPECT_FALSE(testing_support::Overlap(b, other.Box))
                    << testing_support::Described(caption) << " and " << testing_support::Described(other);
              }
          }
          ++judged;
        }
        // The captions were judged on a canvas made for one box. This pass paints the whole dialog
        // and looks at every text and figure in the plots.
        testing_support::tPaintedTexts painted;
        for (const testing_support::tPaintedPicture& picture : painted.Paint(dialog))
          if (picture.Name.find("PaintBox") != std::string::npos) {
            EXPECT_EQ(testing_support::Describe(testing_support::PictureFaults(picture)), "")
                << size.width() << "x" << size.height() << (rate ? " with rates" : "");
          }
      }
    }
    Click(dialog, "CancelButton");
  });
  platform::ShowModal(form);
  // Six cases with two panels each make 12. A script that stopped early or skipped a panel would
  // show here.
  EXPECT_EQ(judged, 12);
}

// --- compound editor ---

TEST_F(SpringEditorWindows, TheCompoundEditorEditsACopyThatOnlyAcceptGivesBack) {
  const TSuspensionGeometryRecord before = record;
  for (const char* close : {"CancelButton", "close box"}) {
    // The forces editor is accepted here while the compound editor is not. A change that leaked
    // into the forces editor's spring would thus reach the record and be seen.
    RunForcesEditor("EditCompoundRightButton", [&](QDialog& compound) {
      Type(compound, "Portion3ZeroEdit", "25");
      Type(compound, "Portion3TargetEdit", "30");
      Type(compound, "SimpleRateEdit", "75");
      if (std::string(close) == "close box") compound.close();
      else Click(compound, close);
    });
    EXPECT_EQ(SpringFields(record.RightSpring), SpringFields(before.RightSpring)) << close;
    // The file text covers the whole geometry, so a change outside the right spring would also be
    // found.
    EXPECT_EQ(GeometryFileText(record), GeometryFileText(before)) << close;
  }

  // Accepted here and cancelled in the forces editor: nothing reaches the record.
  RunForcesEditor("EditCompoundRightButton", [](QDialog& compound) {
    Type(compound, "Portion3TargetEdit", "30");
    Click(compound, "AcceptButton");
  }, false);
  EXPECT_EQ(SpringFields(record.RightSpring), SpringFields(before.RightSpring));

  // Both accepted: the row counts, the panel shows the spring at once, the record takes it.
  bool seen = false;
  RunForcesEditor("EditCompoundRightButton", [&](QDialog& compound) {
    seen = true;
    EXPECT_EQ(compound.windowTitle().toStdString(), "Compound Spring rates for front.gem");
    EXPECT_EQ(LabelText(compound, "OptionLabel"), "Right Springs");
    // Row 1 is the portion "hard", from 10 to 25 at 150. The box named for a force holds the
    // portion's rate.
    EXPECT_EQ(Child<QLineEdit>(compound, "Portion1TargetEdit").text(), "    25.000");
    EXPECT_EQ(Child<QLineEdit>(compound, "Portion1forceEdit").text(), "     150.0");
    for (const QLabel* label : compound.findChildren<QLabel*>())
      EXPECT_NE(label->text(), label->objectName()) << "a label shows its control's name";
    // The new row starts at 25, where "hard" ends, so the range grows from 25 to 30 without a gap.
    Type(compound, "Portion3ZeroEdit", "25");
    Type(compound, "Portion3TargetEdit", "30");
    Type(compound, "Portion3forceEdit", "200");
    Type(compound, "Portion3nameEdit", "stopstopstop");
    Type(compound, "Portion4ForceEdit", "soft");  // refused: red, nothing stored
    EXPECT_EQ(Child<TNumberEdit>(compound, "Portion4ForceEdit").Background(), QColor(Qt::red));
    Click(compound, "AcceptButton");
  });
  ASSERT_TRUE(seen);
  const tSpringForces& s = record.RightSpring;
  EXPECT_EQ(s.LastPortion, 3);
  // A name is kept to 8 characters: the 12 typed into the box come back as "stopstop".
  EXPECT_EQ(s.Portions[3], (tSpringPortion{25, 30, 200, "stopstop"}));
  EXPECT_EQ(s.Portions[4].Rate, 0.0);
  // The count is the last index plus one, and the range runs from the end of "comp" at -15 to the
  // new target of 30.
  EXPECT_EQ(shownPanel, "Compound spring with 4 elementsRange" + RealToText10(-15) + " to" + RealToText10(30));
}

TEST_F(SpringEditorWindows, TheCompoundPlotFollowsItsRangeCursorAndWidth) {
  TEditCompoundForm form;
  form.Editor.Record = record;
  // The form is opened without the forces editor here, so its record and the spring to edit have
  // to be handed over by the test.
  form.Editor.Spring = record.RightSpring;
  const std::string saved = folder.File("closed.spr");
  // The script holds this variable by reference and reads it each time the save dialog opens. The
  // first save therefore goes to a folder that does not exist, and the second to the good path set
  // later.
  std::string target = folder.File("no such folder/closed.spr");
  ScopedFormScript script([&](QDialog& dialog) {
    if (dialog.objectName() == "SaveDialog1") {
      dynamic_cast<QFileDialog&>(dialog).selectFile(QString::fromStdString(target));
      dialog.accept();
      return;
    }
    EXPECT_DOUBLE_EQ(form.Editor.Plot.PlotStep, 0.02);  // 401 ride steps doubled once
    // A press before any graph was drawn does nothing.
    Press(*form.PlotPaintBox, 50);
    EXPECT_EQ(form.ValueEdit->text(), "    -1.000");
    // Painting the box is what fills the graph points, and a press needs them to turn a column
    // into a ride value. That is why the press before this line left the cursor at -1.
    const QImage& picture = form.PlotPaintBox->PaintPicture();
    EXPECT_FALSE(picture.isNull());
    ASSERT_GE(form.Editor.Spring.LastGraphPoint, 1);
    Press(*form.PlotPaintBox, form.PlotPaintBox->width() / 2);
    EXPECT_GT(form.Editor.Plot.CursorValue, -2.0);
    EXPECT_LT(form.Editor.Plot.CursorValue, 2.0);
    EXPECT_EQ(form.ValueEdit->text().toStdString(), RealToText10(form.Editor.Plot.CursorValue));

    // "Validate" and "Debug value" speak through the spring's routines.
    messages->log.clear();
    Click(dialog, "ValidateButton");
    EXPECT_EQ(messages->Messages().size(), 2u);
    Type(dialog, "ValueEdit", "20");
    messages->log.clear();
    Click(dialog, "DebugButton");
    ASSERT_FALSE(messages->Messages().empty());
    // Comparing the position with 0 makes this a test of how the message begins; the rest of its
    // text is left open.
    EXPECT_EQ(messages->Messages().back().rfind("Debug  GetSpringForce(" + RealToText10(20) + " )", 0), 0u);

    // Smaller than its minimum: the user keeps the size and stops the warning.
    messages->answers = {platform::Answer::No, platform::Answer::Yes};
    dialog.resize(700, 500);
    EXPECT_EQ(dialog.width(), 700);
    EXPECT_FALSE(form.PlotPanel->isVisible());
    // The answers given at the first small size must hold: the plot returns as soon as there is
    // room for it, with the window still below its minimum.
    dialog.resize(760, 500);
    EXPECT_TRUE(form.PlotPanel->isVisible());

    // Name and offset are changed before saving, so that the file has something to carry that the
    // fixture's spring does not have.
    Type(dialog, "NameSpringEdit", "Saved");
    Type(dialog, "AdjustOffsetEdit", "0.125");
    // A file that cannot be written is said once and names nothing.
    messages->log.clear();
    Click(dialog, "SaveSpringButton");
    EXPECT_EQ(messages->Messages().size(), 1u);
    EXPECT_EQ(form.Editor.Spring.SpringFileName, "");
    target = saved;
    Click(dialog, "SaveSpringButton");
    Click(dialog, "CancelButton");
  });
  // These answers are in place before the window opens; the script replaces them when it comes to
  // the resize.
  messages->answers.assign(5, platform::Answer::Yes);
  platform::ShowModal(form);
  // The spring read into starts with another name and no portions of the fixture's, so equality
  // below can only come from the file.
  tSpringForces read = NamedSpring("other");
  ASSERT_TRUE(read.ReadSpringFile(saved));
  EXPECT_EQ(SpringFields(read), SpringFields(form.Editor.Spring));
}

// --- bump-rubber editor ---

TEST_F(SpringEditorWindows, TheBumpEditorLoadsPicksAndProcessesIntoTheSpring) {
  std::string csv = "Disp,Force,\n0,0,\n";
  // The loop writes 101 rows, with displacement from 0 to 5 and force growing as the square up to
  // 5000. The curve has no straight part, so its portions differ in rate.
  for (int i = 0; i <= 100; ++i) csv += FixedPointText(i * 0.05, 0, 3) + "," + FixedPointText(i * i * 0.5, 0, 3) + ",\n";
  const std::string path = WriteCsv(csv);
  // The option starts off, so that finding it on at the end proves Process set it and both Accepts
  // carried it back.
  record.RightSpring.UseBumpRubbers = false;
  bool seen = false;
  RunForcesEditor("EditBumpRubberRightButton", [&](QDialog& dialog) {
    seen = true;
    auto& form = dynamic_cast<TGeoEditBumpRubbersForm&>(dialog);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Bump Rubber rates for front.gem");
    platform::RecordingCanvas empty(400, 300);
    form.Editor.Views.Draw(form.Editor.Data, empty);
    EXPECT_EQ(empty.Texts(), std::vector<std::string>{"Open a CSV file, select range, and then Process"});
    // Process before any file: said, nothing done.
    messages->log.clear();
    Click(dialog, "ProcessButton");
    EXPECT_EQ(messages->Messages().size(), 1u);
    EXPECT_FALSE(form.ProcessPanelRed());

    form.LoadFile(QString::fromStdString(path));
    EXPECT_EQ(form.DataMinEdit->text(), " 0");
    EXPECT_EQ(form.DataMaxEdit->text(), " 100");
    EXPECT_EQ(form.Memo1->toPlainText().toStdString(), path + "\nDisp,Force,");
    // The panel is red while loaded data waits to be processed. It is not red before a file is
    // loaded, and Process clears it again.
    EXPECT_TRUE(form.ProcessPanelRed());
    platform::RecordingCanvas index(400, 300);
    form.Editor.Views.Draw(form.Editor.Data, index);
    // Only lines with the given colour and a pen 3 wide are counted, which separates the range
    // marks from the thin lines of the drawing.
    const auto wide = [&](const platform::RecordingCanvas& c, const std::string& colour) {
      int n = 0;
      for (const std::string& call : c.CallsOf("LineTo"))
        if (call.find("pen=" + colour + "/3/") != std::string::npos) ++n;
      return n;
    };
    EXPECT_EQ(wide(index, "0,128,0"), 1);  // the first point of the range
    EXPECT_EQ(wide(index, "255,0,0"), 1);  // its last

    // A pick at the column of index 37.6: Yes sets 38, No changes nothing.
    form.BumpPaintBox->PaintPicture();
    // The column is searched for through the drawing's own scale, which the paint before this line
    // has set for the box's present size. A fixed pixel would tie the test to one window size.
    int column = 0;
    while (form.Editor.Views.Drawing.GetDataXvalue(column) < 37.6) ++column;
    messages->answers = {platform::Answer::No};
    Press(*form.BumpPaintBox, column);
    EXPECT_EQ(form.Editor.Data.RangeStart, 0);
    messages->answers = {platform::Answer::Yes};
    Press(*form.BumpPaintBox, column);
    // 37.6 goes to the nearest index, 38.
    EXPECT_EQ(form.DataMinEdit->text(), " 38");
    EXPECT_EQ(form.DataShowEdit->text(), " 38");

    // The force view: steps 11 to 20 of a range 10 to 20 red and wide.
    Type(dialog, "DataMinEdit", "10");
    Type(dialog, "DataMaxEdit", "20");
    Click(dialog, "DataForceCheckBox");
    platform::RecordingCanvas force(400, 300);
    form.Editor.Views.Draw(form.Editor.Data, force);
    EXPECT_EQ(wide(force, "255,0,0"), 20);  // ten steps in each of two panels

    // The plot: a step of 0 is refused; a long range is sampled at a thousandth of it.
    Type(dialog, "DeltaRangeEdit", "0");
    EXPECT_EQ(form.DeltaRangeEdit->Background(), QColor(Qt::red));
    // The refused 0 must leave the step in use alone, since a step of 0 would not get through the
    // range.
    EXPECT_DOUBLE_EQ(form.Editor.Plot.PlotStep, 0.01);
    Type(dialog, "MinRangeEdit", "-50");
    Type(dialog, "MaxRangeEdit", "50");
    // A range of 100 at the step of 0.01 would take 10001 samples. It is sampled at 100 / 1000 =
    // 0.1 instead, which makes 1001, while the user's step keeps its value.
    EXPECT_EQ(form.Editor.Plot.StepsSampled, 1001);
    EXPECT_DOUBLE_EQ(form.Editor.Plot.PlotStep, 0.01);

    messages->log.clear();
    Click(dialog, "ProcessButton");
    EXPECT_EQ(messages->Messages(), std::vector<std::string>{"Extended Compound option is set TRUE"});
    EXPECT_TRUE(form.ExtendedCompoundCheckBox->isChecked());
    EXPECT_FALSE(form.ProcessPanelRed());
    Click(dialog, "AcceptButton");
  });
  ASSERT_TRUE(seen);
  EXPECT_TRUE(record.RightSpring.UseBumpRubbers);
  // Eleven points bound ten portions, and the last of them has index 9; the panel's text below
  // gives the count of 10.
  EXPECT_EQ(record.RightSpring.LastBumpPortion, 9);  // points 10 to 20
  EXPECT_EQ(shownPanel.rfind("Extended (bump rubber) spring with 10 elements", 0), 0u);
}

// The compound and bump-rubber editors' pictures, painted at the box's size with the
// installed font at the editor's opening size and its smallest: every text inside its
// picture and over no other; the bump editor with a rig file loaded, as its index view
// and as its force view.
std::vector<std::string> PictureFaults(QDialog& dialog) {
  std::vector<std::string> faults;
  for (TPaintBox* box : dialog.findChildren<TPaintBox*>()) {
    // Boxes that are hidden, have no paint routine or have no area are passed over: calling an
    // empty routine would throw, and an image of no size cannot be painted on.
    if (!box->isVisibleTo(&dialog) || !box->OnPaint || box->width() < 1 || box->height() < 1) continue;
    QImage image(box->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    platform::PainterCanvas target(painter, image.width(), image.height(), &image);
    testing_support::TextBoxCanvas canvas(target);
    // The box's own font has to be set first, as the width of each text, and so each overlap,
    // depends on it.
    canvas.font = box->CanvasFont;
    box->OnPaint(canvas);
    for (const std::string& fault : testing_support::TextFaults(canvas.Texts, {0, 0, image.width(), image.height()}))
      faults.push_back(box->objectName().toStdString() + " " + std::to_string(image.width()) + "x" +
                       std::to_string(image.height()) + ": " + fault);
  }
  return faults;
}

TEST_F(SpringEditorWindows, TheCompoundAndBumpEditorsPicturesKeepTheirTextsWholeAndApart) {
  std::string csv = "Disp,Force,\n0,0,\n";
  for (int i = 0; i <= 100; ++i) csv += FixedPointText(i * 0.05, 0, 3) + "," + FixedPointText(i * i * 0.5, 0, 3) + ",\n";
  const std::string path = WriteCsv(csv);
  const auto judge = [](QDialog& dialog, const std::function<void()>& each) {
    std::vector<QSize> sizes = {dialog.size()};
    // The smallest size is judged only where the form sets one. For other dialogs the opening size
    // stands alone.
    if (const auto* form = qobject_cast<TDialogForm*>(&dialog); form && !form->MinimumSizeGuard().isEmpty())
      sizes.push_back(form->MinimumSizeGuard());
    for (const QSize& size : sizes) {
      dialog.resize(size);
      QCoreApplication::processEvents();
      SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
      each();
    }
  };
  int judged = 0;
  RunForcesEditor("EditCompoundRightButton", [&](QDialog& compound) {
    judge(compound, [&] {
      ++judged;
      EXPECT_THAT(PictureFaults(compound), testing::IsEmpty()) << "compound editor";
    });
    Click(compound, "CancelButton");
  }, false);
  RunForcesEditor("EditBumpRubberRightButton", [&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoEditBumpRubbersForm&>(dialog);
    form.LoadFile(QString::fromStdString(path));
    judge(dialog, [&] {
      ++judged;
      EXPECT_THAT(PictureFaults(dialog), testing::IsEmpty()) << "index view";
      Click(dialog, "DataForceCheckBox");
      EXPECT_THAT(PictureFaults(dialog), testing::IsEmpty()) << "force view";
      // The second click goes back to the index view, so the next size starts from the same view
      // as this one.
      Click(dialog, "DataForceCheckBox");
    });
    Click(dialog, "CancelButton");
  }, false);
  // Each editor is judged at least once. The number is higher where an editor has a smallest size,
  // so no exact count is asked for.
  EXPECT_GE(judged, 2);
}

TEST_F(SpringEditorWindows, ACancelledBumpEditorGivesNothingBack) {
  const std::string path = WriteCsv("Disp,Force,\n0,0,\n1,10,\n2,30,\n3,60,\n4,100,\n");
  const TSuspensionGeometryRecord before = record;
  RunForcesEditor("EditBumpRubberRightButton", [&](QDialog& dialog) {
    auto& form = dynamic_cast<TGeoEditBumpRubbersForm&>(dialog);
    form.LoadFile(QString::fromStdString(path));
    Type(dialog, "SimpleRateEdit", "12");
    Click(dialog, "ProcessButton");
    // Process must have changed the editor's own spring first. Without this check the comparison
    // below would also pass if nothing had happened.
    ASSERT_TRUE(form.Editor.Spring.UseBumpRubbers);
    Click(dialog, "CancelButton");
  });
  EXPECT_EQ(SpringFields(record.RightSpring), SpringFields(before.RightSpring));
  EXPECT_EQ(GeometryFileText(record), GeometryFileText(before));
}

// --- from the main window ---

TEST_F(SpringEditorWindows, AnAcceptedSubEditorReachesTheOpenFileOnlyThroughTheForcesEditor) {
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  tGeometryUnit& file = MainWindowState.GeoFile(1);
  const std::vector<std::string> before = GeometryFileText(file.Geometry());
  const auto edit = [&](const char* forcesButton) {
    ScopedFormScript script([&](QDialog& dialog) {
      if (dialog.objectName() == "EditForcesForm") {
        Click(dialog, "EditCompoundRightButton");
        Click(dialog, forcesButton);
      } else {
        // The box is clicked only when it is off, because the second run must not switch the
        // compound spring off again.
        if (!Child<QCheckBox>(dialog, "CompoundCheckBox").isChecked()) Click(dialog, "CompoundCheckBox");
        Type(dialog, "Portion0TargetEdit", "2");
        Type(dialog, "Portion0ForceEdit", "345");
        Click(dialog, "AcceptButton");
      }
    });
    Run(*window, "EditSpringForces");
  };
  // The sub-editor is accepted in both runs; only the button of the forces editor differs, so that
  // button alone decides what reaches the file.
  edit("CancelButton");
  EXPECT_EQ(GeometryFileText(file.Geometry()), before);
  // Equal text is not enough: the file must also not count as changed, or closing it could ask the
  // user to save nothing.
  EXPECT_FALSE(file.DiffersFromSavedFile());
  edit("AcceptButton");
  EXPECT_EQ(file.Geometry().RightSpring.Portions[0].Rate, 345.0);
  EXPECT_TRUE(file.DiffersFromSavedFile());
}

}  // namespace
