// Where the forces editor and the editors its buttons open reopen, as a user meets them:
// the editor keeps its window in one string of the settings with the bar-rate calculator
// it opens from inside itself, the compound-spring and bump-rubber editors in another;
// each stands where it was itself left, later in the run and after a restart.

#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include <QCheckBox>
#include <QPushButton>

#include "analyses/forces/forms/forces_forms_install.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/editing/forces_editor_hook.h"
#include "platform/program_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/typing.h"

using testing_support::Child;
using testing_support::ClickWithTheMouse;
using testing_support::ScopedFormScript;
using testing_support::TestCar;

namespace {

// Each form, and where the user leaves it (at a size that holds its controls); the editor
// opens the others by these buttons.
struct tLeftForm {
  const char* Button;
  const char* Form;
  QRect LeftAt;
};
const tLeftForm kEditor{"", "EditForcesForm", {20, 30, 720, 660}};
const tLeftForm kSubEditors[] = {
    {"ComputeButton", "GeoBarRateForm", {60, 40, 500, 420}},
    {"EditCompoundRightButton", "EditCompoundForm", {30, 20, 960, 540}},
    {"EditBumpRubberRightButton", "GeoEditBumpRubbersForm", {90, 70, 960, 600}},
};

// A place as the test reports it: left,top width x height.
std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

class SpringEditorPlaces : public testing_support::MainWindowTest {
protected:
  SpringEditorPlaces() { InstallForcesForms(); }
  ~SpringEditorPlaces() override {
    InstallForcesEditor({});
    InstallAnalysisDialog("TGeoBarRateForm", {});
  }

  // Opens the editor on the open car from the Edit menu and, from inside it, each editor
  // of its buttons in turn; `each` sees every form as it has opened (the editor first).
  // The editor is cancelled at the end.
  void OpenEveryForm(TMainForm& window, const std::function<void(QDialog&)>& each) {
    ScopedFormScript script([&](QDialog& form) {
      each(form);
      if (form.objectName() != kEditor.Form) {
        form.close();
        return;
      }
      // The bump-rubber button stands on the panel of a compound spring.
      if (auto& compound = Child<QCheckBox>(form, "RightCheckBox"); !compound.isChecked()) ClickWithTheMouse(compound);
      for (const tLeftForm& sub : kSubEditors) ClickWithTheMouse(Child<QPushButton>(form, sub.Button));
      ClickWithTheMouse(Child<QPushButton>(form, "CancelButton"));
    });
    Run(window, "EditSpringForces");
  }
  // Where each form opened this time.
  std::map<std::string, QRect> OpenedPlaces(TMainForm& window, bool moveThem = false) {
    std::map<std::string, QRect> opened;
    OpenEveryForm(window, [&](QDialog& form) {
      const std::string name = form.objectName().toStdString();
      opened[name] = form.geometry();
      if (!moveThem) return;
      if (name == kEditor.Form) form.setGeometry(kEditor.LeftAt);
      for (const tLeftForm& sub : kSubEditors)
        if (name == sub.Form) form.setGeometry(sub.LeftAt);
    });
    return opened;
  }
};

TEST_F(SpringEditorPlaces, EachReopensWhereItWasItselfLeftThoughTheyShareTheirStringsAlsoAfterARestart) {
  std::vector<tLeftForm> forms(std::begin(kSubEditors), std::end(kSubEditors));
  forms.insert(forms.begin(), kEditor);
  const auto expectLeftPlaces = [&](std::map<std::string, QRect> opened, const char* when) {
    for (const tLeftForm& f : forms) EXPECT_EQ(Text(opened[f.Form]), Text(f.LeftAt)) << f.Form << " " << when;
  };
  {
    auto window = StartWindow();
    RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
    const std::map<std::string, QRect> first = OpenedPlaces(*window, true);
    ASSERT_EQ(first.size(), forms.size());
    // At their first opening no form takes the place another was left at just before.
    for (const tLeftForm& f : forms)
      for (const tLeftForm& other : forms) EXPECT_NE(Text(first.at(f.Form)), Text(other.LeftAt)) << f.Form;
    expectLeftPlaces(OpenedPlaces(*window), "reopened");
    window->close();
  }
  // A new run of the program: nothing carries over but the settings file.
  platform::ResetProgramState();
  InstallForcesForms();
  auto window = StartWindow();
  RunWithFile(*window, "FilesOpenMenu", TestCar("double_aarm_front.gem"));
  expectLeftPlaces(OpenedPlaces(*window), "after a restart");
}

}  // namespace
