#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "core/forms/dialog_form.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"

using namespace testing_support;

namespace {

// A form that remembers its window in a state string, as most forms of the program do.
std::string SampleFormState;

class TSampleForm : public TDialogForm {
public:
  explicit TSampleForm(const char* name = "SampleForm") {
    setObjectName(name);
    KeepStateIn(SampleFormState);
    resize(300, 200);
    HelpContext = 42;
    auto* layout = new QVBoxLayout(this);
    edit = new QLineEdit(this);
    edit->setProperty(kHelpContextProperty, 7);
    layout->addWidget(edit);
    other = new QLineEdit(this);
    layout->addWidget(other);
  }
  QLineEdit* edit;
  QLineEdit* other;
  int activations = 0;
  bool centres = false;  // as forms do that centre themselves on activation
  std::function<void(TSampleForm&)> onActivation;  // what a form of its own does then
  using TDialogForm::SetMinimumSizeWarning;

protected:
  void FormActivate() override {
    ++activations;
    if (centres) CentreOnScreen();
    if (onActivation) onActivation(*this);
  }
};

// Shows the sample form, lets the script move it about, and closes it.
QRect ShowSample(const std::function<void(QDialog&)>& script = {}, bool centres = false) {
  QRect shown;
  ScopedFormScript driver([&](QDialog& dialog) {
    shown = dialog.geometry();  // the form's own area, as it keeps its place
    if (script) script(dialog);
    dialog.close();
  });
  TSampleForm form;
  form.centres = centres;
  platform::ShowModal(form);
  return shown;
}

}  // namespace

TEST(DialogForm, RestoresAndStoresItsStateString) {
  SampleFormState = "State=NORMAL|FormSize=120,80,500,300|Zoom=2";
  EXPECT_EQ(ShowSample([](QDialog& dialog) { dialog.setGeometry(130, 90, 520, 310); }),
            QRect(120, 80, 500, 300));
  EXPECT_EQ(SampleFormState, "State=NORMAL|FormSize=130,90,520,310|Zoom=2|SampleForm.Bounds=NORMAL,130,90,520,310");
  // The next showing starts where the last one ended.
  EXPECT_EQ(ShowSample(), QRect(130, 90, 520, 310));
}

TEST(DialogForm, AFormThatCentresItselfStillReopensWhereItWasLeft) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect centred = [&] {
    SampleFormState.clear();
    return ShowSample({}, true);
  }();
  EXPECT_EQ(centred.topLeft(),
            QPoint(std::max(0, (screen.width() - 300) / 2), std::max(0, (screen.height() - 200 - 40) / 2)));
  const struct {
    const char* state;
    QPoint expected;
  } cases[] = {{"State=NORMAL|FormSize=30,40,300,200", QPoint(30, 40)},
               {"State=NORMAL|FormSize=99999,99999,300,200", centred.topLeft()}};  // on no screen
  for (const auto& c : cases) {
    SampleFormState = c.state;
    EXPECT_EQ(ShowSample({}, true).topLeft(), c.expected) << c.state;
  }
}

TEST(DialogForm, AMaximizedFormKeepsItsNormalBounds) {
  SampleFormState = "State=MAX|FormSize=10,20,400,300|Zoom=2";
  bool maximized = false;
  ShowSample([&](QDialog& dialog) { maximized = dialog.isMaximized(); });
  EXPECT_TRUE(maximized);
  EXPECT_EQ(SampleFormState, "State=MAX|FormSize=10,20,400,300|Zoom=2|SampleForm.Bounds=MAX,10,20,400,300");
}

TEST(DialogForm, UnusableBoundsFromTheSettingsAreNotTaken) {
  const struct {
    const char* state;
    bool sizeTaken;
  } cases[] = {{"", false},
               {"State=NORMAL|FormSize=10,10,0,0", false},
               {"State=NORMAL|FormSize=10,10,-400,-300", false},
               {"State=NORMAL|FormSize=10,10,99999,300", false},
               {"State=NORMAL|FormSize=junk", false},
               {"State=NORMAL|FormSize=99999,-99999,400,300", true}};
  for (const auto& c : cases) {
    SampleFormState = c.state;
    const QRect shown = ShowSample();
    EXPECT_EQ(shown.size(), c.sizeTaken ? QSize(400, 300) : QSize(300, 200)) << c.state;
    // Whatever the string said, the form shows on the screen.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(shown.topLeft())) << c.state;
  }
}

TEST(DialogForm, FitsIntoTheMainWindowWhenAsked) {
  SampleFormState = "State=NORMAL|FormSize=120,80,500,300";
  auto previous = TDialogForm::InstallFitBoundsSource([] { return std::optional<QRect>(QRect(8, 40, 600, 400)); });
  EXPECT_EQ(ShowSample(), QRect(8, 40, 600, 400));
  TDialogForm::InstallFitBoundsSource(std::move(previous));
}

// Two forms that keep their windows in one string (as the analysis forms do) each reopen
// as they were themselves left, and one never opened yet at its own size, never at the
// other's; the State and FormSize of the form closed last stay for older programs.
TEST(DialogForm, FormsSharingAStateStringEachReopenAsTheyWereLeft) {
  SampleFormState = "State=NORMAL|FormSize=10,10,300,200";
  const auto show = [](const char* name, const std::function<void(QDialog&)>& script = {}) {
    QSize shown;
    ScopedFormScript driver([&](QDialog& dialog) {
      shown = dialog.size();
      if (script) script(dialog);
      dialog.close();
    });
    TSampleForm form(name);
    platform::ShowModal(form);
    return shown;
  };
  EXPECT_EQ(show("FirstForm", [](QDialog& d) { d.resize(700, 500); }), QSize(300, 200)) << "an older string is taken";
  EXPECT_EQ(show("SecondForm", [](QDialog& d) { d.resize(640, 496); }), QSize(300, 200)) << "not the first form's";
  EXPECT_EQ(show("FirstForm"), QSize(700, 500));
  EXPECT_EQ(show("SecondForm"), QSize(640, 496));
  EXPECT_NE(SampleFormState.find("State=NORMAL|FormSize="), std::string::npos);
}

// A form opened from inside another that shares its string (an explanation from its
// analysis, a calculator from its editor) keeps its place when the outer one closes after it.
TEST(DialogForm, AFormOpenedFromInsideAnotherKeepsItsPlaceInTheirSharedString) {
  SampleFormState = "State=NORMAL|FormSize=10,10,300,200|Zoom=2";
  const auto showInside = [](const char* name, const std::function<void(QDialog&)>& inside) {
    QRect shown;
    ScopedFormScript driver([&](QDialog& dialog) {
      if (dialog.objectName() == name) {
        shown = dialog.geometry();
        if (inside) inside(dialog);
      }
      dialog.close();
    });
    TSampleForm form(name);
    platform::ShowModal(form);
    return shown;
  };
  const auto openInner = [&](QDialog& outer) {
    outer.setGeometry(40, 50, 420, 320);
    showInside("InnerForm", [](QDialog& inner) { inner.setGeometry(200, 150, 360, 260); });
  };
  showInside("OuterForm", openInner);
  EXPECT_EQ(SampleFormState, "State=NORMAL|FormSize=40,50,420,320|Zoom=2|InnerForm.Bounds=NORMAL,200,150,360,260"
                             "|OuterForm.Bounds=NORMAL,40,50,420,320");
  EXPECT_EQ(showInside("OuterForm", {}), QRect(40, 50, 420, 320));
  EXPECT_EQ(showInside("InnerForm", {}), QRect(200, 150, 360, 260));
}

// A form opens at least at its guard's size without a word, whether it was left smaller,
// designed smaller or sets its guard (or its size) as it activates; made smaller by the
// user it asks, once, and Yes gives it the minimum again.
TEST(DialogForm, OpensAtItsGuardsSizeWithoutAskingAndAsksWhenMadeSmaller) {
  const struct {
    const char* name;
    std::string state;
    bool guardBeforeShowing;
    std::function<void(TSampleForm&)> onActivation;
  } cases[] = {
      {"left smaller", "State=NORMAL|FormSize=10,10,200,150", true, {}},
      {"designed smaller", "", true, {}},
      {"guard set on activation", "", false, [](TSampleForm& f) { f.SetMinimumSizeWarning(320, 240); }},
      {"laid out at its design size on activation", "", false,
       [](TSampleForm& f) {
         f.SetMinimumSizeWarning(320, 240);
         f.resize(300, 200);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SampleFormState = c.state;
    platform::ScopedScriptedMessages messages({platform::Answer::Yes});
    QSize opened, restored;
    std::size_t saidOnOpening = 0;
    ScopedFormScript driver([&](QDialog& dialog) {
      opened = dialog.size();
      saidOnOpening = messages->log.size();
      dialog.resize(250, 180);
      restored = dialog.size();
      dialog.close();
    });
    TSampleForm form;
    form.onActivation = c.onActivation;
    if (c.guardBeforeShowing) form.SetMinimumSizeWarning(320, 240);
    platform::ShowModal(form);
    EXPECT_EQ(opened, QSize(320, 240));
    EXPECT_EQ(saidOnOpening, 0u) << messages->log.front().text;
    ASSERT_EQ(messages->Questions().size(), 1u);
    EXPECT_EQ(messages->Questions()[0].rfind("The form is smaller than minimum effective size", 0), 0u);
    EXPECT_NE(messages->Questions()[0].find("Width  250 minimum 320"), std::string::npos);
    EXPECT_EQ(restored, QSize(320, 240));
  }
}

TEST(DialogForm, ActivatesOnEveryShowing) {
  TSampleForm form;
  ScopedFormScript driver([](QDialog& dialog) { dialog.close(); });
  platform::ShowModal(form);
  platform::ShowModal(form);
  EXPECT_EQ(form.activations, 2);
}

TEST(DialogForm, F1ShowsTheHelpOfTheFocusedControlOrOfTheFormAndNothingWhereThereIsNone) {
  std::vector<int> topics;
  auto previous = TDialogForm::InstallHelpHandler([&](int topic) { topics.push_back(topic); });
  // The form's own topic, and a form without one.
  for (const int formTopic : {42, 0}) {
    topics.clear();
    ScopedFormScript driver([&](QDialog& dialog) {
      auto& form = static_cast<TSampleForm&>(dialog);
      // As a user presses it: the key reaches the control with the focus first.
      for (QLineEdit* box : {form.edit, form.other}) {
        box->setFocus();
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(box, &f1);
      }
      dialog.close();
    });
    TSampleForm form;
    form.HelpContext = formTopic;
    platform::ShowModal(form);
    const std::vector<int> expected = formTopic ? std::vector<int>{7, 42} : std::vector<int>{7};
    EXPECT_EQ(topics, expected) << formTopic;
  }
  TDialogForm::InstallHelpHandler(std::move(previous));
}

// An open menu of the form: F1 on an item with a topic of its own shows it; on another
// item, the menu's; in a menu without one, the form's. The menu closes first.
TEST(DialogForm, F1InAnOpenMenuShowsTheItemsTopicElseTheMenusElseTheForms) {
  std::vector<int> topics;
  auto previous = TDialogForm::InstallHelpHandler([&](int topic) {
    topics.push_back(topic);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu stands over the topic";
  });
  ScopedFormScript driver([&](QDialog& dialog) {
    auto* bar = dialog.findChild<QMenuBar*>();
    QMenu* options = bar->findChild<QMenu*>("Options");
    QMenu* combos = bar->findChild<QMenu*>("Combos");
    const auto f1 = [](QMenu& menu, QAction* on) {
      menu.popup({0, 0});
      menu.setActiveAction(on);
      QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
      QApplication::sendEvent(&menu, &press);
      EXPECT_FALSE(menu.isVisible());
    };
    f1(*options, options->actions().at(0));
    f1(*options, options->actions().at(1));
    f1(*combos, combos->actions().at(0));
    dialog.close();
  });
  TSampleForm form;
  auto* bar = new QMenuBar(&form);
  QMenu* options = bar->addMenu("&Options");
  options->setObjectName("Options");
  options->menuAction()->setProperty(TDialogForm::kHelpContextProperty, 9);
  options->addAction("Debug")->setProperty(TDialogForm::kHelpContextProperty, 7);
  options->addAction("Files");
  QMenu* combos = bar->addMenu("&Combos");
  combos->setObjectName("Combos");
  combos->addAction("1 combo");
  platform::ShowModal(form);
  EXPECT_EQ(topics, (std::vector<int>{7, 9, 42}));
  TDialogForm::InstallHelpHandler(std::move(previous));
}
