// Every number box of every dialog the program installs, opened from its menu item on a
// car it serves, and every box of the main window, typed into as a user types, key by
// key: a number the box can hold, the box left; then a text whose first key reads as a
// number and whose end is refused, the box left. The refusal is said once, the box is red
// and the value typed before it is in force: the dialog's listings show what they showed
// for it, Compute solves it, and nothing of the refused text reaches the dialog or the
// car. Every box that shows a number is such a box. Every button that takes or applies
// the dialog's values waits while a box is red and names it; Cancel still closes, and so
// does Esc. The
// dialogs come from the opener registry, the boxes and buttons from the opened forms and
// the window.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gmock/gmock.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/forms/number_edit.h"
#include "core/forms/refused_boxes.h"
#include "core/text_routines.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "mainwindow/results/graph_edit.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "platform/scripted_messages.h"
#include "tests/mainwindow/support/edits_in_sequence.h"
#include "tests/support/form_snapshot.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/temp_folder.h"
#include "tests/support/typing.h"

using namespace installed_dialogs;
using testing_support::ClickWithTheMouse;
using testing_support::LeaveWithTab;
using testing_support::TypeKeyByKey;
using testing_support::WordsBeside;

namespace {

// The cars that between them let every dialog open: a double A-arm, bell cranks, a solid
// axle, a strut, drag-link steering, a T-bar.
const char* const kCars[] = {"CoilDemo.gem", "PushDemo.gem", "FourLinkRearDemo.gem", "WattsChassisDemo.gem",
                             "MacDemos.gem", "DragDemo.gem", "DemoTbar.GEM", "FiveLinkIndepDemo.gem"};
// Typed key by key, "9" reads as a number on the way; "9e9" lies beyond every quantity.
const QString kRefused = "9e9";

bool ShowsNumber(const QLineEdit& box) {
  double value = 0.0;
  return TextToReal(box.text().toStdString(), value);
}

// A figure as a user types it.
QString Typed(double value) { return QString::number(value, 'g', 10); }

// Puts the text back that the form showed, as a user types it over, and leaves the box.
void PutBack(QLineEdit& box, const QString& text) {
  box.selectAll();
  box.insert(text);
  emit box.editingFinished();
}

class NumberBoxes : public ::testing::Test {
protected:
  NumberBoxes() { InstallProgramForms(); }
  ~NumberBoxes() override { platform::SetSettingsFilePath(""); }

  // A number the box holds, a step off the one it shows, typed and left; nothing when the
  // box holds neither step (its range, or the form, refuses them).
  static std::optional<double> TypeAValidValue(TNumberEdit& box) {
    const double shown = box.Value();
    for (const double step : {1.0, -1.0}) {
      TypeKeyByKey(box, Typed(shown + step));
      LeaveWithTab(box);
      if (!box.isVisible() || !box.isEnabled()) return std::nullopt;
      if (box.HoldsNumber() && box.Value() == shown + step) return shown + step;
    }
    return std::nullopt;
  }

  // The key-by-key path in every box of the dialog shown, then the buttons that answer;
  // the first box that refused a text, if any.
  TNumberEdit* TypeIntoEveryBox(QDialog& dialog, const std::string& name) {
    for (QLineEdit* line : dialog.findChildren<QLineEdit*>()) {
      if (qobject_cast<QComboBox*>(line->parent())) continue;  // a list's own edit
      if (!qobject_cast<TNumberEdit*>(line) && ShowsNumber(*line))
        ADD_FAILURE() << name << " " << line->objectName().toStdString() << " shows " << line->text().toStdString()
                      << " in a box that does not judge numbers";
    }
    TNumberEdit* first = nullptr;
    QString firstShown;
    for (TNumberEdit* box : dialog.findChildren<TNumberEdit*>()) {
      if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
      const std::string where = name + " " + box->objectName().toStdString();
      SCOPED_TRACE(where);
      ++boxes;
      const QString shown = box->text();
      const std::optional<double> valid = TypeAValidValue(*box);
      if (!box->isVisible() || !box->isEnabled()) continue;  // leaving it closed its panel
      if (valid) {
        const auto listed = WordsBeside(dialog, *box);
        messages->log.clear();
        TypeKeyByKey(*box, kRefused);
        LeaveWithTab(*box);
        ++refusals;
        EXPECT_FALSE(box->HoldsNumber());
        EXPECT_EQ(box->Background(), QColor(Qt::red));
        EXPECT_EQ(box->Value(), *valid);
        EXPECT_THAT(messages->Messages(), testing::ElementsAre(box->Refusal()));
        EXPECT_EQ(WordsBeside(dialog, *box), listed);
        if (!first) first = box, firstShown = shown;
      }
      PutBack(*box, shown);
    }
    if (!first) return nullptr;
    ExpectTheAnswersToWait(dialog, *first, name);
    if (dialog.isVisible()) PutBack(*first, firstShown);
    return first;
  }

  // Every button of the form that takes or applies its values (its bold main answer,
  // Accept, OK, Done, Apply), clicked as a user clicks it while a box is red: the form stays
  // open, one message names the box, and nothing is applied: the box keeps the value
  // before the edit and the form shows what it showed.
  void ExpectTheAnswersToWait(QDialog& dialog, TNumberEdit& box, const std::string& name) {
    const std::string named = "\"" + CaptionOfBox(box) + "\"";
    const auto own = [&](QPushButton* button) {
      return button->window() == &dialog && button->isVisible() && button->isEnabled();
    };
    answering = true;
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (!own(button) || !TakesTheFormsValues(*button)) continue;
      const std::string answer = name + " " + button->objectName().toStdString() + " \"" +
                                 button->text().toStdString() + "\"";
      SCOPED_TRACE(answer);
      const double inForce = box.Value();
      RefuseIn(box);
      const auto shown = WordsBeside(dialog, box);
      messages->log.clear();
      ClickWithTheMouse(*button);
      EXPECT_TRUE(dialog.isVisible()) << "closed while a box was red";
      if (!dialog.isVisible()) break;
      EXPECT_THAT(messages->Messages(), testing::ElementsAre(testing::HasSubstr(named)));
      EXPECT_FALSE(box.HoldsNumber());
      EXPECT_EQ(box.Value(), inForce);
      EXPECT_EQ(WordsBeside(dialog, box), shown);
      ++waited;
    }
    answering = false;
  }

  // Cancel (or Close), clicked while the box is red, closes the form without accepting;
  // on a form without either, Esc does (whatever its button, Done among them).
  void ExpectCancelToClose(QDialog& dialog, TNumberEdit& box, const std::string& name) {
    QPushButton* cancel = nullptr;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
      if (button->window() == &dialog && button->isVisible() && button->isEnabled() && CloseWithoutAccepting(*button)) {
        cancel = button;
        break;
      }
    RefuseIn(box);
    answering = true;
    if (cancel) ClickWithTheMouse(*cancel);
    else testing_support::PressKey(box, Qt::Key_Escape);
    answering = false;
    const std::string how = cancel ? cancel->objectName().toStdString() : std::string("Esc");
    EXPECT_FALSE(dialog.isVisible()) << name << " " << how << " kept it open";
    EXPECT_NE(dialog.result(), QDialog::Accepted) << name << " " << how;
    ++(cancel ? cancelled : escaped);
  }

  // The refused text typed into the box and the box left, unless the box holds it already:
  // a button that waits leaves the box as it was.
  static void RefuseIn(TNumberEdit& box) {
    if (!box.HoldsNumber() && box.text() == kRefused) return;
    TypeKeyByKey(box, kRefused);
    LeaveWithTab(box);
  }

  static bool CloseWithoutAccepting(const QPushButton& button) {
    const QString caption = button.text().remove('&');
    return caption == "Cancel" || caption == "Close";
  }

  int boxes = 0, refusals = 0, waited = 0, cancelled = 0, escaped = 0;
  bool answering = false;  // a main answer is pressed: the forms it opens are closed unwalked
  platform::ScopedScriptedMessages messages;
  platform::ScopedModalRunner unscripted{[](QDialog&) { return static_cast<int>(QDialog::Rejected); }};
  testing_support::TempFolder folder;
};

TEST_F(NumberBoxes, ARefusedTextTypedKeyByKeyLeavesTheValueTypedBeforeItInEveryDialog) {
  std::set<std::string> opened;
  for (const char* car : kCars) {
    auto window = StartMainWindow(folder.Path().string());
    ASSERT_TRUE(OpenCar(*window, std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + car)) << car;
    TSuspensionGeometryRecord& g = MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry();
    const std::vector<std::string> file = GeometryFileText(g);
    for (const tInstalledDialog& dialog : InstalledDialogs()) {
      if (opened.contains(dialog.Class)) continue;
      const bool shown = OpenInstalledDialog(dialog, *window, [&](QDialog& form) {
        if (form.objectName().isEmpty() || answering) return;
        const std::string name = dialog.Class + " on " + car;
        if (TNumberEdit* box = TypeIntoEveryBox(form, name); box && form.isVisible()) ExpectCancelToClose(form, *box, name);
      });
      if (!shown) continue;
      opened.insert(dialog.Class);
      EXPECT_EQ(GeometryFileText(g), file) << dialog.Class << " on " << car;
      EXPECT_FALSE(g.GeometryChanged) << dialog.Class << " on " << car;
    }
  }
  EXPECT_GT(opened.size(), 80u);
  EXPECT_GT(boxes, 300);
  EXPECT_GT(refusals, boxes / 2);
  EXPECT_GT(waited, 60);
  EXPECT_GT(cancelled, 8);
  EXPECT_GT(escaped, 8);
}

// The editors of the Edit and Parts menus, and the sub-editors they open, walked the
// same way; the boxes a wrong figure once came from each refuse what their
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
    TypeKeyByKey(*edit, text);
    LeaveWithTab(*edit);
    EXPECT_FALSE(edit->HoldsNumber()) << box << " " << text;
    EXPECT_THAT(messages->Messages(), testing::ElementsAre(why));
    PutBack(*edit, before);
  };
  platform::ScopedModalRunner forms([&](QDialog& form) {
    shown.push_back(form.objectName().toStdString());
    form.show();
    TypeIntoEveryBox(form, form.objectName().toStdString());
    if (form.objectName() == "EditForcesForm") {
      refuses(form, "RightForceEdit", "-500", "The right simple spring rate must be above 0: -500 was not taken.");
      PutBack(*form.findChild<TNumberEdit*>("OuterEdit"), "1.5");
      refuses(form, "InnerEdit", "2", "The inner diameter must not be above the maximum 1.5: 2 was not taken.");
      form.findChild<QPushButton*>("EditCompoundRightButton")->click();
      // The left simple rate typed, then a slip of the keys: Accept names the box and waits.
      auto& left = *form.findChild<TNumberEdit*>("LeftForceEdit");
      TypeKeyByKey(left, "250");
      LeaveWithTab(left);
      TypeKeyByKey(left, "99999999");
      LeaveWithTab(left);
      EXPECT_EQ(left.Value(), 250.0);
      messages->log.clear();
      ClickWithTheMouse(*form.findChild<QPushButton*>("AcceptButton"));
      EXPECT_TRUE(form.isVisible());
      // The two sides' rates stand under the same heading: the box is named by its side.
      EXPECT_THAT(messages->Messages(), testing::ElementsAre(testing::HasSubstr("\"Left simple spring rate\"")));
      form.findChild<QPushButton*>("CancelButton")->click();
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
    PutBack(minimum, "-10");
    PutBack(maximum, "-5");
    ASSERT_TRUE(minimum.HoldsNumber() && maximum.HoldsNumber());
    refuses(form, "LimitMinEdit", "5", "The value must not be above the maximum -5: 5 was not taken.");
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(GeometryFileText(g), file);
  EXPECT_FALSE(g.GeometryChanged);
}

// Stable RC: Numeric on a car, opened from its menu item. Its desired-length boxes show
// where a Solve starts; Accept revises the pivots to the length a Solve found and the user
// took. Clicked before any Solve, Accept says which Solve comes first for each side and
// leaves the dialog open for it; clicked while Ride min is red, it names the box and asks
// nothing; after a Solve it offers that side at the solved length.
TEST_F(NumberBoxes, TheNumericRollCentresAcceptSaysWhichSolveComesFirst) {
  auto window = StartMainWindow(folder.Path().string());
  ASSERT_TRUE(OpenCar(*window, std::string(ZARIRIZ_SAMPLES_SOURCE) + "/CoilDemo.gem"));
  TSuspensionGeometryRecord& g = MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry();
  const std::vector<std::string> file = GeometryFileText(g);
  const auto solveFirst = [](const char* side, const char* button) {
    return std::string("The ") + side + " upper A-arm has no solved length yet: press \"" + button +
           "\" first and answer Yes to the length it finds (the length in its box is where the search starts). Its "
           "points D and F stay.";
  };
  const auto child = [](QDialog& form, const char* name) { return form.findChild<QWidget*>(name); };
  const bool opened =
      OpenInstalledDialog(*FindInstalledDialog("TGeoRCstableNumericalForm"), *window, [&](QDialog& form) {
        auto& right = *qobject_cast<TNumberEdit*>(child(form, "DesiredUpperLengthRightEdit"));
        auto& rideMin = *qobject_cast<TNumberEdit*>(child(form, "RideMinEdit"));
        auto& accept = *qobject_cast<QPushButton*>(child(form, "AcceptButton"));
        TypeKeyByKey(right, Typed(right.Value() - 0.5));
        LeaveWithTab(right);
        messages->log.clear();
        ClickWithTheMouse(accept);
        EXPECT_TRUE(form.isVisible());
        EXPECT_THAT(messages->Messages(),
                    testing::ElementsAre(solveFirst("RIGHT", "Solve Right") + "\n" + solveFirst("LEFT", "Solve Left")));
        // Ride min above 0 is refused: Accept names the box before it asks anything.
        TypeKeyByKey(rideMin, "5");
        LeaveWithTab(rideMin);
        messages->log.clear();
        ClickWithTheMouse(accept);
        EXPECT_TRUE(form.isVisible());
        EXPECT_THAT(messages->Messages(), testing::ElementsAre(testing::HasSubstr("\"Ride min\"")));
        EXPECT_TRUE(messages->Questions().empty());
        TypeKeyByKey(rideMin, "-2");
        LeaveWithTab(rideMin);
        // Solved from the typed start, the length taken: the right side is offered, and
        // declined here.
        messages->answers = {platform::Answer::Yes, platform::Answer::No};
        ClickWithTheMouse(*qobject_cast<QPushButton*>(child(form, "DesiredSolveRightButton")));
        messages->log.clear();
        ClickWithTheMouse(accept);
        EXPECT_THAT(messages->Questions(),
                    testing::ElementsAre(testing::StartsWith("Revised Upper Inner RIGHT points D and F")));
        EXPECT_THAT(messages->Messages(), testing::ElementsAre(solveFirst("LEFT", "Solve Left")));
        EXPECT_FALSE(form.isVisible());
        EXPECT_NE(form.result(), QDialog::Accepted);
      });
  EXPECT_TRUE(opened);
  EXPECT_EQ(GeometryFileText(g), file);
}

// What the program holds that a typed value may reach: every open file's bytes and the
// positions, view and map point of the window.
std::vector<std::string> ProgramHolds() {
  auto& st = MainWindowState;
  std::vector<std::string> held;
  for (int n = 1; n <= st.nGeoFiles; ++n) {
    const auto text = GeometryFileText(st.GeoFile(n).Geometry());
    held.insert(held.end(), text.begin(), text.end());
  }
  const auto& c = st.Compute;
  const auto& v = st.View;
  for (const double value : {c.Ride, c.Roll, c.Steer, c.Pitch, c.RearRide, c.RearRoll, v.Elevation, v.Rotation,
                             v.ViewScale, v.ViewXcenter, v.ViewYcenter, v.ViewZcenter})
    held.push_back(std::to_string(value));
  held.push_back(std::to_string(st.MapCurrentPoint));
  // The graph edit's point and scale, which its bars write into the file.
  for (const double value : GraphEditState.Current) held.push_back(std::to_string(value));
  held.push_back(std::to_string(st.Display.GraphEditFactor));
  return held;
}

// The main window's own boxes: those of the screen the keyboard panel computes from, of
// the edit panel, the jig assembly, spot edit and graph edit panels, and, with the update
// on change on, of the edit and spot edit panels again, which then store every key's
// value; each case a box the window shows there. With the update on change, a refused
// text whose first keys are numbers the box holds takes back what they stored.
TEST_F(NumberBoxes, TheMainWindowsBoxesComputeTheValueTypedBeforeARefusedText) {
  auto window = StartMainWindow(folder.Path().string());
  ASSERT_TRUE(OpenCar(*window, std::string(ZARIRIZ_SAMPLES_SOURCE) + "/CoilDemo.gem"));
  const auto spotEditing = [](TMainForm& w) {
    if (!MainWindowState.SpotEditing) w.Command("ViewScreenSpotEdit")->trigger();
    w.findChild<QComboBox*>("SpotEditComboBox")->setEditText("3");
  };
  const auto onChange = [](TMainForm& w) {
    if (!MainWindowSettings.UpOnChange) w.Command("EditUpdateOnChange")->trigger();
  };
  const struct {
    const char* screen;
    std::function<void(TMainForm&)> show;
    const char* compute;
    QString refused = kRefused;
  } screens[] = {
      {"compute screen", [](TMainForm&) {}, "ComputeButton"},
      {"edit panel", [](TMainForm& w) { testing_support::OpenEditPanel(w); }, "EditComputeButton"},
      {"jig assembly panel", [](TMainForm& w) { w.Command("EditPartsJigLower")->trigger(); }, "AssembleComputeButton"},
      {"spot edit panel", [&](TMainForm& w) {
         w.PrepareForm(4);  // the compute screen
         spotEditing(w);
       }, "ComputeButton"},
      {"graph edit panel", [](TMainForm& w) {
         w.Command("EditGraphical")->trigger();
         w.findChild<QComboBox*>("GraphEditComboBox")->setCurrentText("9 Steering Tie-Rod Inner");
       }, "ComputeButton"},
      {"edit panel, update on change", [&](TMainForm& w) {
         onChange(w);
         testing_support::OpenEditPanel(w);
       }, "EditComputeButton", "99999999"},
      {"spot edit panel, update on change", [&](TMainForm& w) {
         onChange(w);
         w.PrepareForm(4);  // the compute screen
         spotEditing(w);
       }, "ComputeButton", "99999999"}};
  std::set<std::string> typed;
  for (const auto& screen : screens) {
    screen.show(*window);
    // A box is typed into once in each way of taking what is typed.
    const std::string way = MainWindowSettings.UpOnChange ? " on change" : "";
    std::vector<QLineEdit*> shown;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
      if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && ShowsNumber(*box) &&
          !qobject_cast<QComboBox*>(box->parent()) && !typed.contains(box->objectName().toStdString() + way))
        shown.push_back(box);
    EXPECT_FALSE(shown.empty()) << screen.screen;
    auto* compute = window->findChild<QPushButton*>(screen.compute);
    ASSERT_NE(compute, nullptr) << screen.compute;
    for (QLineEdit* box : shown) {
      const std::string where = std::string(screen.screen) + " " + box->objectName().toStdString();
      SCOPED_TRACE(where);
      typed.insert(box->objectName().toStdString() + way);
      const QString before = box->text();
      const double valid = Typed(box->text().trimmed().toDouble() + 1.0).toDouble();
      TypeKeyByKey(*box, Typed(valid));
      LeaveWithTab(*box);
      compute->click();
      const auto held = ProgramHolds();
      messages->log.clear();
      TypeKeyByKey(*box, screen.refused);
      LeaveWithTab(*box);
      // Refused once, as the box is left, however the box says it.
      EXPECT_EQ(messages->Messages().size(), 1u) << testing::PrintToString(messages->Messages());
      if (auto* number = qobject_cast<TNumberEdit*>(box)) {
        EXPECT_THAT(messages->Messages(), testing::ElementsAre(number->Refusal()));
        EXPECT_EQ(number->Value(), valid);
      }
      compute->click();
      EXPECT_EQ(ProgramHolds(), held);
      TypeKeyByKey(*box, before.trimmed());
      LeaveWithTab(*box);
    }
  }
  // The keyboard panel's values are among them, and the panels' boxes in both ways.
  EXPECT_THAT(typed, testing::IsSupersetOf({"RideEdit", "RollEdit", "SteerEdit", "PitchEdit", "SpotXEdit",
                                            "GraphEditXEdit", "GraphEditScaleEdit", "Var1XEdit on change",
                                            "SpotZEdit on change"}));
}

}  // namespace
