// The frame of the analysis forms, on small forms of each class of its table: caption,
// minimum and help from the table, the shared window state, the size warning, the
// drawing scale typed or stepped, the side choice, and the layouts' invariants.

#include <gmock/gmock.h>
#include <QCheckBox>
#include <QToolButton>

#include "core/form_state_strings.h"
#include "mainwindow/analysis_menu/forms/analysis_frame_form.h"
#include "mainwindow/state/program_settings.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"

using namespace testing_support;
using platform::Answer;
using platform::ScopedScriptedMessages;

namespace {

// A form of a class of the table with nothing of its own: it counts its set-ups and
// records the scale of every drawing.
class TTestFrameForm : public TAnalysisFrameForm {
public:
  explicit TTestFrameForm(const char* className) : TAnalysisFrameForm(className) {
    setObjectName("TestFrameForm");
    Record.Suspension_File_Name = "Case.gem";
    StackColumn();
  }
  std::vector<double> drawn;
  int setUps = 0;

protected:
  void FormSetUp() override { ++setUps; }
  void DrawViews() override { drawn.push_back(Multiple()); }
};

// Shows a form, runs the script on it while it is shown, and closes it.
void ShowFor(TAnalysisFrameForm& form, const std::function<void()>& script) {
  ScopedFormScript driver([&](QDialog& dialog) {
    script();
    dialog.close();
  });
  platform::ShowModal(form);
}

void TypeInto(TNumberEdit& edit, const QString& text) {
  edit.selectAll();
  edit.insert(text);
  emit edit.editingFinished();
}

}  // namespace

TEST(AnalysisFrame, EveryClassTakesItsCaptionButtonsAndScaleFromTheTable) {
  ScopedScriptedMessages messages;
  ASSERT_EQ(FrameClasses().size(), 19u);
  for (const tFrameClass& row : FrameClasses()) {
    SCOPED_TRACE(row.Class);
    // Each opens at its own size, not as the last form of its state string was left.
    FormStateStrings.Reset();
    TTestFrameForm form(row.Class);
    ShowFor(form, [&] {
      EXPECT_EQ(form.windowTitle().toStdString(), std::string(row.CaptionPrefix) + "Case.gem");
      EXPECT_EQ(form.setUps, 1);
      EXPECT_TRUE(form.Ready());
    });
    EXPECT_EQ(form.size(), QSize(row.MinWidth, row.MinHeight));
    EXPECT_EQ(form.HelpContext, row.Help == tHelpKind::Topic ? row.HelpContext : 0);
    EXPECT_EQ(form.HelpButton != nullptr, row.Help != tHelpKind::NoButton);
    EXPECT_EQ(form.DoneButton != nullptr, row.Closing == tClosingButtons::Done);
    EXPECT_EQ(form.AcceptButton != nullptr, row.Closing == tClosingButtons::AcceptCancel);
    EXPECT_EQ(form.ComputeButton != nullptr, row.Closing == tClosingButtons::ComputeCancel);
    EXPECT_EQ(form.Memo1 != nullptr, row.Font || row.Print);
    EXPECT_EQ(form.GraphCheckBox != nullptr, row.Graph);
    EXPECT_EQ(form.MultipleUpDown != nullptr, row.UpDown);
    if (row.Multiple != tMultipleKind::None) {
      ASSERT_NE(form.MultipleEdit, nullptr);
      EXPECT_EQ(form.MultipleEdit->text().toStdString(), row.MultipleText);
    }
    EXPECT_EQ(form.Multiple(), 100.0);
  }
}

TEST(AnalysisFrame, ASmallFormIsWarnedAgainstItsClassMinimum) {
  {
    ScopedScriptedMessages messages({Answer::Yes});
    TTestFrameForm form("TSteerAxisForm");
    ShowFor(form, [&] { form.resize(600, 500); });
    ASSERT_EQ(messages->Questions().size(), 1u);
    EXPECT_THAT(messages->Questions()[0], ::testing::HasSubstr("Width  600 minimum 640"));
    EXPECT_EQ(form.size(), QSize(640, 500));
  }
  {
    // The tie-rod form asks against its own minimum.
    FormStateStrings.Reset();
    ScopedScriptedMessages messages({Answer::No, Answer::No});
    TTestFrameForm form("TTierodAnalysisForm");
    ShowFor(form, [&] { form.resize(660, 480); });
    EXPECT_THAT(messages->Questions().at(0), ::testing::HasSubstr("Width  660 minimum 680"));
  }
  // No, then Yes to the second question: silent until the next showing.
  ScopedScriptedMessages messages({Answer::No, Answer::Yes, Answer::No, Answer::No});
  TTestFrameForm form("TSteerAxisForm");
  ShowFor(form, [&] {
    form.resize(600, 480);
    form.resize(610, 470);
  });
  EXPECT_EQ(messages->Questions().size(), 2u);
  ShowFor(form, [&] { form.resize(600, 480); });
  EXPECT_EQ(messages->Questions().size(), 4u);
}

TEST(AnalysisFrame, FormsOfOneStateStringOpenAsTheLastOneWasLeft) {
  ScopedScriptedMessages messages;
  FormStateStrings.Reset();
  {
    TTestFrameForm first("THalfshaftForm");
    ShowFor(first, [&] {
      first.setGeometry(30, 40, 800, 600);
    });
  }
  TTestFrameForm second("TSteerAxisForm");
  QRect shown;
  ShowFor(second, [&] { shown = second.geometry(); });
  EXPECT_EQ(shown, QRect(30, 40, 800, 600));
  {
    TTestFrameForm maximised("TAckermanForm");
    ShowFor(maximised, [&] { maximised.showMaximized(); });
  }
  bool isMaximised = false;
  ShowFor(second, [&] { isMaximised = second.isMaximized(); });
  EXPECT_TRUE(isMaximised);
  // A form of another key keeps its own.
  TTestFrameForm rotation("TRotationPointForm");
  ShowFor(rotation, [&] { isMaximised = rotation.isMaximized(); });
  EXPECT_FALSE(isMaximised);
}

TEST(AnalysisFrame, TheKingpinExplanationLeavesTheStringAsItReadIt) {
  ScopedScriptedMessages messages;
  const std::string kept = "State=NORMAL|FormSize=10,20,700,500|Other=1";
  FrameFormState(*FindFrameClass("TGeoKingpinExplainForm")) = kept;
  TTestFrameForm form("TGeoKingpinExplainForm");
  ShowFor(form, [&] { form.resize(900, 700); });
  EXPECT_EQ(FrameFormState(*FindFrameClass("TGeoKingpinExplainForm")), kept);
}

TEST(AnalysisFrame, TheArrowsStepTheScaleByHalfAgainAndBack) {
  int up = 100, down = 100;
  std::vector<int> ups, downs;
  for (int k = 0; k < 3; ++k) {
    ups.push_back(up = SteppedMultiple(up, true));
    downs.push_back(down = SteppedMultiple(down, false));
  }
  EXPECT_THAT(ups, ::testing::ElementsAre(150, 225, 337));
  EXPECT_THAT(downs, ::testing::ElementsAre(66, 44, 29));

  // On a form: the edit shows the stepped value; a step below 1 is refused, and the
  // Ackermann form names it.
  for (const char* cls : {"TAckermanForm", "TGeoThird"}) {
    SCOPED_TRACE(cls);
    ScopedScriptedMessages messages;
    TTestFrameForm form(cls);
    ShowFor(form, [&] {
      Click(*form.MultipleUpDown, "Up");
      EXPECT_EQ(form.MultipleEdit->text(), " 150");
      EXPECT_THAT(form.drawn, ::testing::ElementsAre(150.0));
      form.drawn.clear();
      // Down to 1: 100, 66, 44, 29, 19, 12, 8, 5, 3, 2, 1.
      while (form.Multiple() > 1.0) Click(*form.MultipleUpDown, "Down");
      const std::size_t drawings = form.drawn.size();
      Click(*form.MultipleUpDown, "Down");
      EXPECT_EQ(form.drawn.size(), drawings) << "nothing is drawn";
      EXPECT_EQ(form.Multiple(), 1.0);
    });
    if (std::string(cls) == "TAckermanForm") EXPECT_THAT(messages->Messages(), ::testing::ElementsAre("Multiple is 0"));
    else EXPECT_THAT(messages->Messages(), ::testing::IsEmpty());
  }
}

TEST(AnalysisFrame, ATypedScaleDrawsAtItsValueAndATextThatIsNoNumberKeepsTheLast) {
  ScopedScriptedMessages messages;
  const QColor red(255, 0, 0), white(255, 255, 255);
  for (const bool onChange : {true, false}) {
    SCOPED_TRACE(onChange);
    MainWindowSettings.UpOnChange = onChange;
    TTestFrameForm form("THalfshaftForm");
    ShowFor(form, [&] {
      TypeInto(*form.MultipleEdit, "abc");
      EXPECT_EQ(form.MultipleEdit->Background(), red);
      EXPECT_EQ(form.Multiple(), 100.0);
      TypeInto(*form.MultipleEdit, "50");
      EXPECT_EQ(form.MultipleEdit->Background(), white);
      // Out of the class's range (above 0) reads like no number.
      TypeInto(*form.MultipleEdit, "0");
      EXPECT_EQ(form.MultipleEdit->Background(), red);
    });
    EXPECT_THAT(form.drawn, ::testing::ElementsAre(50.0));
  }
}

TEST(AnalysisFrame, TheSideChoiceShowsByTheClassAndTheFile) {
  ScopedScriptedMessages messages;
  for (const tFrameClass& row : FrameClasses()) {
    if (row.Side == tSideChoice::None) continue;
    SCOPED_TRACE(row.Class);
    for (const bool asymmetric : {false, true}) {
      TTestFrameForm form(row.Class);
      form.Record.Want_Asymmetric = asymmetric;
      bool shown = false;
      ShowFor(form, [&] { shown = form.SideRadioGroup->isVisible(); });
      EXPECT_EQ(shown, row.Side == tSideChoice::Shown || asymmetric);
    }
  }
  // A side chosen redraws; the next showing starts on the right.
  TTestFrameForm form("TSteerAxisForm");
  ShowFor(form, [&] {
    form.SideRadioGroup->SetItemIndex(1);
    EXPECT_FALSE(form.RightSide());
  });
  EXPECT_EQ(form.drawn.size(), 1u);
  ShowFor(form, [&] { EXPECT_TRUE(form.RightSide()); });
}

TEST(AnalysisFrame, LayoutsKeepTheirBoxesInsideTheFormAndApart) {
  const int W = 1024, H = 768;
  for (const tFrameClass& row : FrameClasses()) {
    for (const tFrameLayoutState state :
         {tFrameLayoutState{false, 1, false}, tFrameLayoutState{true, 2, true}, tFrameLayoutState{true, 3, false}}) {
      SCOPED_TRACE(std::string(row.Class) + (state.GraphOn ? " graph" : "") + " mode " +
                   std::to_string(state.DrawMode));
      std::vector<QRect> boxes;
      for (const tPlacedControl& p : FrameLayout(row, W, H, state)) {
        if (p.Column) {
          EXPECT_GT(p.Left, W / 2) << p.Control;
          EXPECT_LT(p.Left, W) << p.Control;
          continue;
        }
        if (!p.Place || !p.Resize || p.Show == tFrameShow::Hide) continue;
        const QRect box(p.Left, p.Top, p.Width, p.Height);
        EXPECT_TRUE(QRect(0, 0, W, H).contains(box)) << p.Control;
        EXPECT_GT(box.width(), 0) << p.Control;
        EXPECT_GT(box.height(), 0) << p.Control;
        for (const QRect& other : boxes) EXPECT_FALSE(other.intersects(box)) << p.Control;
        boxes.push_back(box);
      }
    }
  }
  // The steering-axis form's graph: the memo shrinks to make room for the picture.
  const tFrameClass& steer = *FindFrameClass("TSteerAxisForm");
  const auto memo = [&](bool graph) {
    for (const tPlacedControl& p : FrameLayout(steer, 800, 600, {graph, 1, false}))
      if (p.Control == "Memo1") return QRect(p.Left, p.Top, p.Width, p.Height);
    return QRect();
  };
  EXPECT_EQ(memo(true), QRect(8, 8, 673, 73));
  EXPECT_EQ(memo(false), QRect(8, 8, 673, 544));
}
