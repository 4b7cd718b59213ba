// Enter in a number box ends the edit as leaving the box does, and presses no button the
// user did not aim at: in every dialog of the opener registry, on a car it serves, and in
// every dialog an item of the main window's menu bar opens (the editors among them). The
// focus goes to each number box the dialog shows in turn, and as a user types, key by key:
//   - a figure, the box left with Tab: what leaving does;
//   - a text the box refuses, ended with Enter: the refusal is said once, as leaving says
//     it, the value before it stays in force, and nothing else happens;
//   - the figure again, ended with Enter: the box, the car and what is said are as Tab left
//     them.
// Enter presses no button but the dialog's own Enter button (one that takes its values or
// gives its answer) and opens no window.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <gmock/gmock.h>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "core/forms/dialog_form.h"
#include "core/forms/number_edit.h"
#include "core/forms/refused_boxes.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/serving_cars.h"
#include "tests/support/typing.h"

using namespace installed_dialogs;
using testing_support::LeaveWithTab;
using testing_support::PressKey;
using testing_support::TypeKeyByKey;

namespace {

// Typed key by key, "9" reads as a number on the way; "9e9" lies beyond every quantity.
const QString kRefused = "9e9";

// Every open file as it would be saved, and whether it is marked changed.
std::vector<std::string> OpenCars() {
  std::vector<std::string> cars;
  for (int n = 1; n <= MainWindowState.nGeoFiles; ++n) {
    const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(n).Geometry();
    const std::vector<std::string> text = GeometryFileText(g);
    cars.insert(cars.end(), text.begin(), text.end());
    cars.push_back(g.GeometryChanged ? "(changed)" : "(unchanged)");
  }
  return cars;
}

// The windows on show, by object name (or class).
std::multiset<std::string> WindowsOnShow() {
  std::multiset<std::string> shown;
  for (const QWidget* top : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = top->windowType();
    if (top->isVisible() && (type == Qt::Window || type == Qt::Dialog))
      shown.insert(top->objectName().isEmpty() ? top->metaObject()->className() : top->objectName().toStdString());
  }
  return shown;
}

std::string Named(const QObject& object) {
  return object.objectName().isEmpty() ? object.metaObject()->className() : object.objectName().toStdString();
}

// What the box and the program hold after an edit ended, and what was said.
struct tEnded {
  double Value;
  bool HoldsNumber;
  std::vector<std::string> Said;
  std::vector<std::string> Cars;
  bool operator==(const tEnded&) const = default;
};

void PrintTo(const tEnded& ended, std::ostream* out) {
  *out << "value " << ended.Value << (ended.HoldsNumber ? "" : " (refused)") << ", said "
       << testing::PrintToString(ended.Said);
}

class EnterKey : public ProgramWindowTest {
protected:
  tEnded Ended(const TNumberEdit& box) { return {box.Value(), box.HoldsNumber(), messages->Texts(), OpenCars()}; }

  // What Enter pressed in the box: the buttons of the dialog it clicked and the windows it
  // opened (the forms handed to the walk's runner while it was pressed, and any other).
  struct tPressed {
    std::vector<std::string> Buttons, Windows;
  };
  tPressed PressEnter(QDialog& form, TNumberEdit& box) {
    tPressed pressed;
    std::vector<QMetaObject::Connection> watched;
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>())
      if (button->window() == &form)
        watched.push_back(QObject::connect(button, &QAbstractButton::clicked, [&pressed, button] {
          pressed.Buttons.push_back(Named(*button) + " \"" + button->text().toStdString() + "\"");
        }));
    const std::multiset<std::string> before = WindowsOnShow();
    opened_.clear();
    pressing_ = true;
    PressKey(box, Qt::Key_Return);
    pressing_ = false;
    for (const QMetaObject::Connection& connection : watched) QObject::disconnect(connection);
    pressed.Windows = opened_;
    for (const std::string& window : WindowsOnShow())
      if (!before.contains(window)) pressed.Windows.push_back(window);
    return pressed;
  }

  // A form shown while the walk runs: one Enter opened, or one of the walk's own.
  bool OpenedByEnter(const QDialog& form) {
    if (!pressing_) return false;
    opened_.push_back(Named(form));
    return true;
  }

  // Every number box the dialog shows, walked in turn.
  void WalkBoxes(QDialog& form, const std::string& dialog) {
    ++dialogs;
    const auto* own = dynamic_cast<const TDialogForm*>(&form);
    const QPushButton* enterButton = own ? own->EnterButton() : nullptr;
    std::vector<QPointer<TNumberEdit>> shown;
    for (TNumberEdit* box : form.findChildren<TNumberEdit*>())
      if (box->window() == &form && box->isVisible() && box->isEnabled() && !box->isReadOnly()) shown.emplace_back(box);
    const auto typable = [&](const QPointer<TNumberEdit>& box) {
      return form.isVisible() && box && box->isVisible() && box->isEnabled();
    };
    for (const QPointer<TNumberEdit>& box : shown) {
      if (!typable(box)) continue;
      const std::string where = dialog + " " + box->objectName().toStdString();
      SCOPED_TRACE(where);
      const QString before = box->text();
      const QString figure = QString::number(box->Value() + 1.0, 'g', 10);
      // What leaving does.
      messages->log.clear();
      TypeKeyByKey(*box, figure);
      LeaveWithTab(*box);
      if (!typable(box)) continue;  // leaving it changed the form: no box to compare with
      const tEnded left = Ended(*box);
      PutBack(*box, before);

      // A refused text ended with Enter: said once, as leaving says it; nothing else.
      const double inForce = box->Value();
      const std::vector<std::string> cars = OpenCars();
      TypeKeyByKey(*box, kRefused);
      messages->log.clear();
      tPressed pressed = PressEnter(form, *box);
      ++enters;
      EXPECT_THAT(pressed.Buttons, testing::IsEmpty()) << "Enter on a refused text";
      EXPECT_THAT(pressed.Windows, testing::IsEmpty()) << "Enter on a refused text";
      if (!typable(box)) continue;
      EXPECT_FALSE(box->HoldsNumber());
      EXPECT_EQ(box->Value(), inForce);
      EXPECT_THAT(messages->Texts(), testing::ElementsAre(box->Refusal()));
      EXPECT_EQ(OpenCars(), cars);
      PutBack(*box, before);

      // The figure ended with Enter: as Tab left it, or the dialog's own Enter button.
      TypeKeyByKey(*box, figure);
      messages->log.clear();
      pressed = PressEnter(form, *box);
      ++enters;
      EXPECT_THAT(pressed.Windows, testing::IsEmpty());
      if (enterButton && pressed.Buttons.size() == 1 && pressed.Buttons[0].starts_with(Named(*enterButton) + " ")) {
        EXPECT_TRUE(TakesTheFormsValues(*enterButton)) << pressed.Buttons[0] << " takes none of the dialog's values";
        if (!form.isVisible()) return;
        continue;
      }
      EXPECT_THAT(pressed.Buttons, testing::IsEmpty());
      if (!typable(box)) continue;
      EXPECT_EQ(Ended(*box), left);
      PutBack(*box, before);
    }
  }

  // The text the box showed, typed over and left, as a user puts it back.
  static void PutBack(TNumberEdit& box, const QString& text) {
    box.setFocus(Qt::MouseFocusReason);
    box.selectAll();
    box.insert(text);
    LeaveWithTab(box);
  }

  int dialogs = 0, enters = 0;

private:
  bool pressing_ = false;
  std::vector<std::string> opened_;
};

class EveryInstalledDialogsEnter : public EnterKey, public testing::WithParamInterface<std::string> {};

TEST_P(EveryInstalledDialogsEnter, TakesTheValueAsLeavingDoesAndPressesNoStrayButton) {
  const tInstalledDialog* dialog = FindInstalledDialog(GetParam());
  ASSERT_NE(dialog, nullptr);
  const bool shown = OnAServingCar(dialog->Class, folder.Path().string(), [&](TMainForm& window, const tServingCar&) {
    return OpenInstalledDialog(*dialog, window, [&](QDialog& form) {
      if (OpenedByEnter(form) || form.metaObject()->className() != dialog->Class) return;
      WalkBoxes(form, dialog->Class);
    });
  });
  EXPECT_TRUE(shown) << "no car serves it";
}

INSTANTIATE_TEST_SUITE_P(EveryInstalledDialog, EveryInstalledDialogsEnter, testing::ValuesIn(InstalledDialogClasses()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// Every item of the menu bar that the opener registry does not serve, picked on a car in
// menu order; each dialog it opens is walked the first time it shows.
class MenuDialogsEnter : public EnterKey, public testing::WithParamInterface<const char*> {};

TEST_P(MenuDialogsEnter, TakesTheValueAsLeavingDoesAndPressesNoStrayButton) {
  const std::string car = SamplePath(GetParam());
  auto window = StartMainWindow(folder.Path().string());
  ASSERT_TRUE(OpenCar(*window, car));
  std::set<std::string> walked;
  bool walking = false;
  platform::ScopedModalRunner runner([&](QDialog& form) {
    form.setResult(QDialog::Rejected);
    form.show();
    const std::string name = form.metaObject()->className();
    if (!OpenedByEnter(form) && !walking && dynamic_cast<TDialogForm*>(&form) && walked.insert(name).second) {
      walking = true;
      WalkBoxes(form, name);
      walking = false;
    }
    if (form.isVisible()) form.hide();
    return static_cast<int>(QDialog::Rejected);
  });
  const std::set<std::string> registry = InstalledDialogItems();
  for (const char* item : MenuBarItems()) {
    QAction* action = window->Command(item);
    if (!action || !action->isVisible() || !action->isEnabled() || registry.contains(item)) continue;
    SCOPED_TRACE(item);
    action->trigger();
    // An item that closed the car or the window: the user opens them again.
    if (!window->isVisible()) window->show();
    if (MainWindowState.nGeoFiles < 1) {
      ASSERT_TRUE(OpenCar(*window, car)) << item;
    }
  }
  std::cout << GetParam() << ": " << dialogs << " dialogs walked, " << enters << " Enters\n";
  for (const std::string& name : walked) std::cout << "  " << name << "\n";
  // The walk reaches the editors, the spring and force editor among them.
  EXPECT_GT(walked.size(), 30u);
  EXPECT_TRUE(walked.contains("TEditForcesForm"));
  EXPECT_GT(enters, 200);
}

// A double A-arm with springs, whose editors the Edit and Parts menus open, and a solid axle.
INSTANTIATE_TEST_SUITE_P(Cars, MenuDialogsEnter, testing::Values("CoilDemo.gem", "FourLinkRearDemo.gem"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
