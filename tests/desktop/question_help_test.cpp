// The Help button of every question that has one, as a user meets it on a desktop whose
// window manager frames and stacks the windows (this program runs under
// tests/desktop/under_window_manager.sh): the program is brought to ask the question, the
// user presses Help by hand, reads the topic in the help screen and quits it, and the
// question still stands, waiting; Yes then answers it, and what Yes does follows. The
// questions come from the program's own table of them (core/question_help.h).

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/question_help.h"
#include "geometry/geometry_record.h"
#include "mainwindow/compute/solved_vehicle_drawing.h"
#include "mainwindow/files/package_files.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/shell/forms/help_screen_form.h"
#include "mainwindow/shell/help_file.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_paths.h"
#include "platform/qt/message_boxes.h"
#include "suspension/unit_computation.h"
#include "tests/desktop/settled_places.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/serving_cars.h"
#include "tests/support/temp_folder.h"

using namespace installed_dialogs;
using desktop::ClickByHand;

namespace {

// The user at the desktop: what each window that opens is, in order, and what the user does
// with it. The question under test gets Help first, then, once its topic has been read and
// the help screen quit, Yes; another question gets No; the iteration limits are taken as
// they stand; every other window is closed as its close box closes it.
class tUser : public QObject {
public:
  explicit tUser(std::string question) : question_(std::move(question)) {
    QApplication::instance()->installEventFilter(this);
  }
  ~tUser() override { QApplication::instance()->removeEventFilter(this); }
  tUser(const tUser&) = delete;
  tUser& operator=(const tUser&) = delete;

  std::vector<std::string> shown;     // each window as it opened: its class and first title
  std::vector<std::string> topics;    // the topics the help screen opened on
  int questionShowings = 0;           // how often the question under test opened
  bool stoodThroughHelp = false;      // the question stood on show once the help screen was quit
  bool answeredYes = false;
  std::vector<std::string> afterYes;  // the windows that opened after Yes

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* form = qobject_cast<QDialog*>(watched);
    if (!form || !form->isWindow()) return false;
    if (event->type() == QEvent::Show && !form->property(kSeen).toBool()) {
      form->setProperty(kSeen, true);
      Opened(*form);
    }
    if (event->type() == QEvent::Hide && qobject_cast<TLstHelp*>(form) && question_box_)
      QTimer::singleShot(0, question_box_, [this] { AnswerYes(); });
    return false;
  }

private:
  void Opened(QDialog& form) {
    const std::string what = std::string(form.metaObject()->className()) + " \"" + form.windowTitle().toStdString() + "\"";
    shown.push_back(what);
    if (answeredYes) afterYes.push_back(what);
    QPointer<QDialog> later(&form);
    if (auto* help = qobject_cast<TLstHelp*>(&form)) {
      topics.push_back(help->Topic);
      QTimer::singleShot(0, help, [help] { ClickByHand(*help->QuitButton); });
      return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(&form)) {
      if (box->text().toStdString().starts_with(question_)) {
        ++questionShowings;
        question_box_ = box;
        QTimer::singleShot(0, box, [box] { ClickByHand(*box->button(QMessageBox::Help)); });
      } else {
        QTimer::singleShot(0, box, [box] {
          QAbstractButton* no = box->button(QMessageBox::No);
          (no ? no : box->defaultButton())->click();
        });
      }
      return;
    }
    WhenOnTop(later);
  }

  // Once the form is the one the user works in (a box it opened is answered first): the
  // iteration limits taken as they stand, any other form closed by its close box.
  static void WhenOnTop(QPointer<QDialog> form) {
    QTimer::singleShot(20, form, [form] {
      if (!form || !form->isVisible()) return;
      if (QApplication::activeModalWidget() != form) return WhenOnTop(form);
      auto* compute = form->findChild<QAbstractButton*>("ComputeButton");
      if (compute && std::string(form->metaObject()->className()) == "TGetIterForm")
        compute->click();
      else
        form->close();
    });
  }

  void AnswerYes() {
    if (!question_box_ || answeredYes) return;
    stoodThroughHelp = question_box_->isVisible();
    answeredYes = true;
    ClickByHand(*question_box_->button(QMessageBox::Yes));
  }

  static constexpr const char* kSeen = "testingSeenByTheUser";
  std::string question_;
  QPointer<QMessageBox> question_box_;
};

// How the program is brought to ask each question, and what its Yes does: the window that
// opens (its class and title begin so), or the program ending.
struct tAsking {
  const char* Question;
  std::function<void(TMainForm& window, const std::string& folder)> Ask;
  const char* YesOpens;  // "": Yes ends the program
};

std::string Car() { return TestCarPath("double_aarm_front.gem"); }

void RideSweep(TMainForm& window, const std::string&) {
  ASSERT_TRUE(ProcessFileByType(Car(), window));
  window.Command("ComputeRideMenu")->trigger();
}

const tAsking kAskings[] = {
    {"Warning: The Steering Box Ratio is",
     [](TMainForm& window, const std::string& folder) {
       const std::string car =
           EditedCopy(Car(), [](TSuspensionGeometryRecord& g) { g.Steering_BoxRatio = 0.0; }, folder);
       ASSERT_FALSE(car.empty());
       ProcessFileByType(car, window);
     },
     "TGetRealForm"},
    {"Do you want to produce Reports", RideSweep, "TGeoDisplayForm"},
    {"Do you want Zep", RideSweep, "TMultiZep"},
    {"Leave Tarvix3?",
     [](TMainForm& window, const std::string&) {
       ASSERT_TRUE(ProcessFileByType(Car(), window));
       window.Command("FilesExitMenu")->trigger();
     },
     ""},
};

class QuestionHelp : public ::testing::Test {
protected:
  QuestionHelp() {
    InstallProgramForms();
    InstallSolver();
    InstallSolvedVehicleDrawing();
    // A help file beside the program with a topic for each question.
    std::string topics = std::string(kHelpFileHeader) + "\n";
    for (const tQuestionHelp& question : QuestionHelps())
      topics += "[" + std::to_string(question.Context) + "]\nAbout " + question.Question + "\n";
    testing_support::WriteWholeFile(folder.File(kHelpFileName), topics);
  }
  testing_support::TempFolder folder;
  // The desktop's own boxes, in their own loops.
  std::unique_ptr<platform::MessageHandler> previous{
      platform::InstallMessageHandler(std::make_unique<platform::MessageBoxHandler>())};
  ~QuestionHelp() override {
    platform::InstallMessageHandler(std::move(previous));
    platform::SetSettingsFilePath("");
  }
};

TEST_F(QuestionHelp, HelpShowsTheQuestionsTopicAndYesStillAnswersIt) {
  for (const tQuestionHelp& question : QuestionHelps()) {
    SCOPED_TRACE(question.Question);
    const auto asking = std::ranges::find_if(
        kAskings, [&](const tAsking& a) { return std::string_view(question.Question) == a.Question; });
    ASSERT_NE(asking, std::end(kAskings)) << "the test does not know how to bring the program to ask it";
    auto window = StartMainWindow(folder.Path().string());
    tUser user(question.Question);
    asking->Ask(*window, folder.Path().string());
    std::string seen;
    for (const std::string& w : user.shown) seen += "\n  " + w;
    SCOPED_TRACE("the windows that opened:" + seen);
    EXPECT_EQ(user.questionShowings, 1) << "asked " << user.questionShowings << " times";
    EXPECT_EQ(user.topics, std::vector<std::string>{std::to_string(question.Context)});
    EXPECT_TRUE(user.stoodThroughHelp);
    EXPECT_TRUE(user.answeredYes);
    if (*asking->YesOpens) {
      EXPECT_TRUE(std::ranges::any_of(user.afterYes, [&](const std::string& w) { return w.starts_with(asking->YesOpens); }))
          << "Yes did not open " << asking->YesOpens;
    } else {
      EXPECT_TRUE(MainWindowState.ExitDone) << "Yes did not end the program";
    }
  }
}

}  // namespace
