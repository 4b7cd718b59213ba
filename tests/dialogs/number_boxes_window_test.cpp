// Every number box of every dialog the program installs, opened from its menu item on a
// car it serves, typed into as a user types and left with Enter: a text that is no number,
// not finite, too large, or outside what the box's quantity can be is refused with one
// message, the box turns red and keeps its number, and nothing of it reaches the dialog
// or the car; a number the box can hold is taken. Every box that shows a number is such
// a box. The dialogs come from the opener registry, the boxes from the opened forms.

#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <gmock/gmock.h>
#include <set>
#include <string>
#include <vector>

#include "core/forms/number_edit.h"
#include "core/text_routines.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/temp_folder.h"

using namespace installed_dialogs;

namespace {

// The cars that between them let every dialog open: a double A-arm, bell cranks, a solid
// axle, a strut, drag-link steering, a T-bar.
const char* const kCars[] = {"CoilDemo.gem", "PushDemo.gem", "FourLinkRearDemo.gem", "WattsChassisDemo.gem",
                             "MacDemos.gem", "DragDemo.gem", "DemoTbar.GEM", "FiveLinkIndepDemo.gem"};
// What is typed into every box; the first three no box can hold.
const char* const kTexts[] = {"abc", "1e300", "", "-1", "0"};

// Types the text as a user does and leaves the box (the focus going to the next control:
// Enter would also press the dialog's default button).
void Enter(QLineEdit& box, const QString& text) {
  box.selectAll();
  box.insert(text);
  emit box.editingFinished();
}

bool ShowsNumber(const QLineEdit& box) {
  double value = 0.0;
  return TextToReal(box.text().toStdString(), value);
}

class NumberBoxes : public ::testing::Test {
protected:
  NumberBoxes() { InstallProgramForms(); }
  ~NumberBoxes() override { platform::SetSettingsFilePath(""); }

  // Types every text into every box of the dialog shown.
  void TypeIntoEveryBox(QDialog& dialog, const std::string& name) {
    for (QLineEdit* line : dialog.findChildren<QLineEdit*>()) {
      if (qobject_cast<QComboBox*>(line->parent())) continue;  // a list's own edit
      if (!qobject_cast<TNumberEdit*>(line) && ShowsNumber(*line))
        ADD_FAILURE() << name << " " << line->objectName().toStdString() << " shows " << line->text().toStdString()
                      << " in a box that does not judge numbers";
    }
    for (TNumberEdit* box : dialog.findChildren<TNumberEdit*>()) {
      if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
      const std::string where = name + " " + box->objectName().toStdString();
      ++boxes;
      const QString shown = box->text();
      for (const char* text : kTexts) {
        SCOPED_TRACE(where + " \"" + text + "\"");
        if (!box->isVisible() || !box->isEnabled()) break;  // an earlier text closed its panel
        const double before = box->Value();
        int taken = 0;
        const auto counted = QObject::connect(box, &TNumberEdit::ValueEdited, [&taken] { ++taken; });
        messages->log.clear();
        Enter(*box, text);
        QObject::disconnect(counted);
        if (box->HoldsNumber()) {
          EXPECT_GE(std::string_view(text).find_first_of("-0"), 0u);  // only -1 and 0 may be numbers
          EXPECT_NE(std::string_view(text), "abc");
          continue;
        }
        ++refusals;
        EXPECT_EQ(box->Background(), QColor(Qt::red));
        EXPECT_EQ(box->Value(), before);
        EXPECT_EQ(taken, 0);
        EXPECT_THAT(messages->Messages(), testing::ElementsAre(box->Refusal()));
      }
      if (box->isVisible() && box->isEnabled()) Enter(*box, shown);
    }
  }

  int boxes = 0, refusals = 0;
  platform::ScopedScriptedMessages messages;
  platform::ScopedModalRunner unscripted{[](QDialog&) { return static_cast<int>(QDialog::Rejected); }};
  testing_support::TempFolder folder;
};

TEST_F(NumberBoxes, EveryBoxRefusesWhatItCannotHoldOnceAndNothingRefusedReachesTheCar) {
  std::set<std::string> opened;
  for (const char* car : kCars) {
    auto window = StartMainWindow(folder.Path().string());
    ASSERT_TRUE(OpenCar(*window, std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + car)) << car;
    TSuspensionGeometryRecord& g = MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry();
    const std::vector<std::string> file = GeometryFileText(g);
    for (const tInstalledDialog& dialog : InstalledDialogs()) {
      if (opened.contains(dialog.Class)) continue;
      const bool shown = OpenInstalledDialog(dialog, *window, [&](QDialog& form) {
        if (form.objectName().isEmpty()) return;
        TypeIntoEveryBox(form, dialog.Class + " on " + car);
      });
      if (!shown) continue;
      opened.insert(dialog.Class);
      EXPECT_EQ(GeometryFileText(g), file) << dialog.Class << " on " << car;
      EXPECT_FALSE(g.GeometryChanged) << dialog.Class << " on " << car;
    }
  }
  EXPECT_GT(opened.size(), 80u);
  EXPECT_GT(boxes, 300);
  EXPECT_GE(refusals, 3 * boxes);
}

// The editors of the Edit and Parts menus, and the sub-editors they open, walked the
// same way; the boxes the issue of a wrong figure came from each refuse what their
// quantity cannot be, and a refused figure is not in the car after Accept.
TEST_F(NumberBoxes, TheEditorsRefuseWhatTheirQuantityCannotBeAndAcceptKeepsTheCar) {
  auto window = StartMainWindow(folder.Path().string());
  ASSERT_TRUE(OpenCar(*window, std::string(ZARIRIZ_SAMPLES_SOURCE) + "/CoilDemo.gem"));
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry();
  const std::vector<std::string> file = GeometryFileText(g);
  std::vector<std::string> shown;
  const auto refuses = [&](QDialog& form, const char* box, const char* text, const std::string& why) {
    auto* edit = form.findChild<TNumberEdit*>(box);
    ASSERT_NE(edit, nullptr) << box;
    messages->log.clear();
    const QString before = edit->text();
    Enter(*edit, text);
    EXPECT_FALSE(edit->HoldsNumber()) << box << " " << text;
    EXPECT_THAT(messages->Messages(), testing::ElementsAre(why));
    Enter(*edit, before);
  };
  platform::ScopedModalRunner forms([&](QDialog& form) {
    shown.push_back(form.objectName().toStdString());
    form.show();
    TypeIntoEveryBox(form, form.objectName().toStdString());
    if (form.objectName() == "EditForcesForm") {
      refuses(form, "RightForceEdit", "-500", "The spring rate must be above 0: -500 was not taken.");
      Enter(*form.findChild<TNumberEdit*>("OuterEdit"), "1.5");
      refuses(form, "InnerEdit", "2", "The inner diameter must not be above the maximum 1.5: 2 was not taken.");
      form.findChild<QPushButton*>("EditCompoundRightButton")->click();
      form.findChild<QPushButton*>("AcceptButton")->click();
    }
    const int result = form.result();
    form.hide();
    return result;
  });
  for (const char* command : {"EditSpringForces", "EditPartsJigAssembleBoth"}) window->Command(command)->trigger();
  EXPECT_THAT(shown, testing::IsSupersetOf({"EditForcesForm", "EditCompoundForm", "GeoEditJigAssembleForm"}));
  EXPECT_EQ(GeometryFileText(g), file);

  // The travel limits keep their minimum at or below their maximum.
  const bool opened = OpenInstalledDialog(*FindInstalledDialog("TGeoIndepLimitsForm"), *window, [&](QDialog& form) {
    auto& minimum = *form.findChild<TNumberEdit*>("LimitMinEdit");
    auto& maximum = *form.findChild<TNumberEdit*>("LimitMaxEdit");
    Enter(minimum, "-10");
    Enter(maximum, "-5");
    ASSERT_TRUE(minimum.HoldsNumber() && maximum.HoldsNumber());
    refuses(form, "LimitMinEdit", "5", "The value must not be above the maximum -5: 5 was not taken.");
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(GeometryFileText(g), file);
  EXPECT_FALSE(g.GeometryChanged);
}

}  // namespace
