// Every box a user types a wheel's camber or toe into, in the tools that hold one and in
// the main window's panels, typed key by key as a user types: 89 and -89 are taken; 90,
// -90, 100 and 1e400 are refused, as every number box refuses a figure its quantity cannot
// be: red, said once as the box is left, the value from before the edit in force, and
// nothing of the figure in the tool's other boxes and figures or in the car. A wheel
// turned 90 degrees lies flat and no hub centre places it. The boxes of each place are
// those its forms give a wheel's range; a box named for a camber or toe without it is a
// fault of its own.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <gmock/gmock.h>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/forms/number_edit.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"
#include "tests/mainwindow/support/edits_in_sequence.h"
#include "tests/support/form_snapshot.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/temp_folder.h"
#include "tests/support/typing.h"

using namespace installed_dialogs;
using testing_support::LeaveWithTab;
using testing_support::TypeKeyByKey;
using testing_support::WordsBeside;

namespace {

// A double A-arm front that every tool with a wheel's angle serves.
const char* const kCar = "CoilDemo.gem";

// Each figure typed, and whether the box takes it.
const struct {
  const char* typed;
  bool taken;
} kFigures[] = {{"89", true}, {"-89", true}, {"90", false}, {"-90", false}, {"100", false}, {"1e400", false}};

// A box whose name says it holds a camber or a toe angle; a span, an inch measure, a shim,
// a rate or a limit is none.
bool NamedForAWheelAngle(const QString& name) {
  static const QRegularExpression angle("camber|toe", QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression other("span|inch|shim|deriv|limit|ride", QRegularExpression::CaseInsensitiveOption);
  return angle.match(name).hasMatch() && !other.match(name).hasMatch();
}

// What the place shows beside the box and what the car holds: a refused figure leaves
// both as the value before it left them.
std::map<std::string, std::string> Held(const QWidget& place, const QWidget& box) {
  std::map<std::string, std::string> held = WordsBeside(place, box);
  auto& st = MainWindowState;
  if (st.nGeoFeature >= 1 && st.nGeoFeature <= st.nGeoFiles)
    for (const std::string& line : GeometryFileText(st.GeoFile(st.nGeoFeature).Geometry())) held["car"] += line + "\n";
  return held;
}

class WheelAngleBoxes : public ::testing::Test {
protected:
  WheelAngleBoxes() { InstallProgramForms(); }
  ~WheelAngleBoxes() override { platform::SetSettingsFilePath(""); }

  // Types every figure into every wheel-angle box the place shows, and puts back what it
  // showed; the names of the boxes typed into.
  std::set<std::string> TypeIntoWheelAngleBoxes(QWidget& place, const std::string& where) {
    std::set<std::string> typed;
    for (TNumberEdit* box : place.findChildren<TNumberEdit*>()) {
      if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
      const std::string name = box->objectName().toStdString();
      if (!IsWheelAngle(box->Range())) {
        EXPECT_FALSE(NamedForAWheelAngle(box->objectName())) << where << " " << name << " takes any angle";
        continue;
      }
      SCOPED_TRACE(where + " " + name);
      typed.insert(name);
      const QString shown = box->text().trimmed();
      for (const auto& figure : kFigures) TypeAFigure(place, *box, figure.typed, figure.taken);
      TypeKeyByKey(*box, shown);
      LeaveWithTab(*box);
    }
    return typed;
  }

  void TypeAFigure(QWidget& place, TNumberEdit& box, const char* typed, bool taken) {
    SCOPED_TRACE(typed);
    // The control left before is left now, and says what its leaving makes it say.
    QApplication::setActiveWindow(box.window());
    box.setFocus(Qt::MouseFocusReason);
    const double before = box.Value();
    const auto held = Held(place, box);
    messages->log.clear();
    TypeKeyByKey(box, typed);
    LeaveWithTab(box);
    if (taken) {
      EXPECT_TRUE(box.HoldsNumber());
      EXPECT_EQ(box.Value(), std::stod(typed));
      return;
    }
    EXPECT_FALSE(box.HoldsNumber());
    EXPECT_EQ(box.Background(), QColor(Qt::red));
    EXPECT_EQ(box.Value(), before);
    EXPECT_THAT(messages->Messages(), testing::ElementsAre(box.Refusal()));
    const std::string figure = typed;
    if (figure != "1e400") {
      const std::string end = figure == "-90" ? "must be above -90: " : "must be below 90: ";
      EXPECT_THAT(box.Refusal(), testing::HasSubstr(end + figure + " was not taken."));
    }
    EXPECT_EQ(Held(place, box), held);
  }

  platform::ScopedScriptedMessages messages;
  platform::ScopedModalRunner unscripted{[](QDialog&) { return static_cast<int>(QDialog::Rejected); }};
  testing_support::TempFolder folder;
};

// How a user reaches a place: the walk is handed the dialog it opens, or the window.
using tWalk = std::function<void(QWidget&)>;
using tOpen = std::function<void(TMainForm&, const tWalk&)>;

// `choose`, when given, is what a user does in the dialog to show its boxes.
tOpen ByCommand(const char* command, std::function<void(QDialog&)> choose = {}) {
  return [command, choose](TMainForm& window, const tWalk& walk) {
    bool walked = false;
    platform::ScopedModalRunner forms([&](QDialog& form) {
      // A dialog the tool opens in turn closes unwalked.
      if (!std::exchange(walked, true)) {
        form.show();
        if (choose) choose(form);
        walk(form);
        form.hide();
      }
      return static_cast<int>(QDialog::Rejected);
    });
    window.Command(command)->trigger();
    EXPECT_TRUE(walked) << command << " opened no dialog";
  };
}

tOpen ByClass(const char* className) {
  return [className](TMainForm& window, const tWalk& walk) {
    const tInstalledDialog* dialog = FindInstalledDialog(className);
    ASSERT_NE(dialog, nullptr) << className;
    EXPECT_TRUE(OpenInstalledDialog(*dialog, window, walk)) << className;
  };
}

// The panel of the window of that name, shown as `show` shows it.
tOpen Panel(std::function<void(TMainForm&)> show, const char* panel) {
  return [show = std::move(show), panel](TMainForm& window, const tWalk& walk) {
    show(window);
    QWidget* shown = window.ControlWidget(panel);
    ASSERT_NE(shown, nullptr) << panel;
    walk(*shown);
  };
}

void Click(QDialog& form, const char* button) {
  auto* control = form.findChild<QAbstractButton*>(button);
  ASSERT_NE(control, nullptr) << button;
  control->click();
}

TEST_F(WheelAngleBoxes, ACamberOrToeOfNinetyDegreesOrMoreIsRefusedInEveryBoxThatTakesOne) {
  auto window = StartMainWindow(folder.Path().string());
  ASSERT_TRUE(OpenCar(*window, std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + kCar));
  // Each place, and the boxes of a wheel's angle it shows.
  const struct {
    const char* place;
    tOpen open;
    std::set<std::string> boxes;
  } kPlaces[] = {
      {"hub centre", ByClass("TGeoHubCenterForm"), {"CamberEdit", "ToesteerDegreesEdit"}},
      {"track calculator", ByCommand("EditTrackCalculator"), {"CamberEdit", "ToeDegreeEdit"}},
      {"jig assembly tool", ByCommand("EditPartsJigAssembleBoth"), {"AssembleCamberEdit", "AssembleToesteerEdit"}},
      {"fixture tool", ByCommand("BuildFixtureBothMenu", [](QDialog& form) { Click(form, "FixtureOperation3"); }),
       {"CamberEdit", "ToeSteerEdit"}},
      {"new fixture", ByCommand("BuildNewFixture"), {"FixtureCamberEdit", "FixtureToeEdit"}},
      {"toe span example", ByCommand("UtilityToeMeasureExampleMenu"), {"LeftToeEdit", "RightToeEdit"}},
      {"edit panel", Panel([](TMainForm& w) { testing_support::OpenEditPanel(w); }, "LabelPanel"),
       {"Var8XEdit", "Var8YEdit"}},
      {"design panel", Panel([](TMainForm& w) { w.Command("BuildCamberMenu")->trigger(); }, "DesignPanel"),
       {"Design6Edit"}},
      {"jig assembly panel", Panel([](TMainForm& w) { w.Command("EditPartsJigLower")->trigger(); }, "AssembleDoubleAAPanel"),
       {"AssembleCamberEdit", "AssembleToesteerEdit"}},
      {"fixture panel", Panel([](TMainForm& w) {
         w.Command("BuildFixtureOptionOld")->trigger();
         w.Command("BuildFixtureBothMenu")->trigger();
       }, "FixturePanel"), {"FixtureCamberEdit", "FixtureToeEdit"}},
  };
  for (const auto& place : kPlaces) {
    std::set<std::string> typed;
    place.open(*window, [&](QWidget& where) { typed = TypeIntoWheelAngleBoxes(where, place.place); });
    EXPECT_EQ(typed, place.boxes) << place.place;
  }
}

}  // namespace
