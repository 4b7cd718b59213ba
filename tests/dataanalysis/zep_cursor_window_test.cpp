// The analysis window driven as a user drives it: the Cursor, Range, Location and Colour
// menus with their captions and keys, the keys while the menus are closed, a click on the
// plot, the combo box of variables and the viewing angle's edit.

#include <QAction>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <gmock/gmock.h>

#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "core/text_routines.h"
#include "core/small_dialogs.h"
#include "core/view_plots.h"
#include "dataanalysis/forms/zep_form.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"
#include "platform/qt/modal.h"
#include "tests/dataanalysis/zep_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/typing.h"

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

struct tCaption {
  const char* caption;
  const char* keys = "";
};

// Captions and keys of a menu's items in order; separators are "-".
std::vector<std::string> Shown(QMenu& menu) {
  std::vector<std::string> items;
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      items.push_back("-");
      continue;
    }
    std::string item = action->text().toStdString();
    if (!action->shortcut().isEmpty()) item += " [" + action->shortcut().toString().toStdString() + "]";
    items.push_back(item);
  }
  return items;
}

std::vector<std::string> Expected(std::initializer_list<tCaption> captions) {
  std::vector<std::string> items;
  for (const tCaption& c : captions) items.push_back(std::string(c.caption) + (*c.keys ? std::string(" [") + c.keys + "]" : ""));
  return items;
}

class ZepCursorWindowTest : public ZepTest {
protected:
  ZepCursorWindowTest() {
    platform::IniFile(platform::SettingsFilePath()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
    names = {"Distance", "Speed", "Wave"};
    for (int k = 3; k <= 10; ++k) names.push_back("Chan" + std::to_string(k));
    names.push_back("Viewing");
    file = Logged(names, 201, [](int k, int p) { return k == 0 ? 2.0 * p : k == 1 ? 0.5 * p : 10.0 * k + p % 9; });
  }
  // Shows the window on the file and runs the script while it is open.
  void Run(const std::function<void(TMultiZep&)>& script) {
    TMultiZep zep;
    zep.ProgramName = "ZEP_TVX3";
    zep.MenuOption = 2;
    zep.AttachFile(file->data);
    testing_support::ScopedFormScript driver([&](QDialog& dialog) {
      auto& window = dynamic_cast<TMultiZep&>(dialog);
      window.activateWindow();
      QApplication::processEvents();
      script(window);
    });
    platform::ShowModal(zep);
  }
  // Utility > Viewing angle, answered with 0 degrees: the viewing edit shows.
  static void ShowViewingAngle(TMultiZep& zep) {
    tSmallDialogHooks hooks;
    hooks.InputReal = [](const std::string&, const std::string&, double& v) {
      v = 0.0;
      return true;
    };
    const tSmallDialogHooks previous = InstallSmallDialogHooks(hooks);
    zep.Command("UtilityViewingAngle")->trigger();
    InstallSmallDialogHooks(previous);
  }
  static void Key(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(&target, &press);
  }
  std::vector<std::string> names;
  std::unique_ptr<analysis_fixture::tLoggedFile> file;
};

TEST_F(ZepCursorWindowTest, TheCursorRangeLocationAndColourMenusCarryTheirCaptionsAndKeysInOrder) {
  Run([](TMultiZep& zep) {
    const struct {
      const char* menu;
      std::vector<std::string> items;
    } kMenus[] = {
        {"CursorMenu",
         Expected({{"&Advance one point", "Right"}, {"&Retreat one point", "Left"}, {"Advance 1/100 range"},
                   {"Retreat 1/100 range"}, {"Advance 1/20 range", "Ctrl+Right"}, {"Retreat 1/20 range", "Ctrl+Left"},
                   {"Advance 1/4 range", "Ctrl+End"}, {"Retreat 1/4 range", "Ctrl+Home"}, {"Advance to &End", "End"},
                   {"&Move to middle", "M"}, {"Retreat to &Beginning", "Home"}, {"Ma&ximum of feature variable"},
                   {"Mi&nimim of feature variable"}})},
        {"LocationMenu",
         Expected({{"&Full screen"}, {"&Upper half"}, {"&Lower half"}, {"&Top third"}, {"&Middle third"},
                   {"&Bottom third"}, {"&1st quarter (top)"}, {"&2nd quarter"}, {"&3rd quarter"},
                   {"&4th quarter (bottom)"}, {"-"}, {"&Special layouts"}})},
        {"ColorMenu", Expected({{"&Blue"}, {"&Green"}, {"&Aqua"}, {"&Red"}, {"&Purple"}, {"&Navy"}, {"L&ight gray"},
                                {"&Dark gray"}, {"&Teal"}, {"&Lime"}, {"&Silver"}, {"&Maroon"}, {"&Fuchsia"},
                                {"&Yellow"}, {"Blac&k"}})},
        {"YaxisDrawLine", Expected({{"&Show Value"}, {"&Wide value"}, {"&None"}})},
        {"YaxisDisplay", Expected({{"&Auto format"}, {"&0 xxxxxx <999999"}, {"&1 xxxx.x -999 / 9999"},
                                   {"&2 xxx.xx -99 / 999"}, {"&3 xx.xxx -9 / 99"}, {"&4 x.xxxx -0.9 / 9"},
                                   {"&5 .xxxxx small"}})},
        {"DataPopupLineStyle",
         Expected({{"&Lines"}, {"&Points only"}, {"&X cross"}, {"&Box with X"}, {"Line &with Box"}})},
        {"DataPopupFormat", Expected({{"&Auto-format"}, {"&0  large xxxxx"}, {"&1  xxxx.x"}, {"&2  xxx.xx"},
                                      {"&3  xx.xxx"}, {"&4  x.xxxx"}, {"&5  .xxxxx"}})},
        {"ScreenLayoutDataBoxName", Expected({{"&8-character names"}, {"&16-character names"}, {"&24-character names"},
                                              {"&32-character names"}, {"&40-character names"}})},
        {"UtilityLineWidth", Expected({{"&No wide lines"}, {"Wide &Feature"}, {"Wide &Compare"}, {"Wide &Others"},
                                       {"&All wide lines"}, {"&Throttle display"}, {"&Special throttle color"}})},
    };
    for (const auto& m : kMenus) {
      auto* menu = zep.findChild<QMenu*>(m.menu);
      ASSERT_NE(menu, nullptr) << m.menu;
      EXPECT_THAT(Shown(*menu), ElementsAreArray(m.items)) << m.menu;
    }
    // The Range menu begins with the moves and zooms, then the markers.
    const std::vector<std::string> range = Shown(*zep.findChild<QMenu*>("RangeMenu"));
    const std::vector<std::string> moves =
        Expected({{"&Advance half range", "PgUp"}, {"&Retreat half range", "PgDown"},
                  {"Ad&vance full range", "Ctrl+PgUp"}, {"Re&treat full range", "Ctrl+PgDown"},
                  {"&Zoom to half range", "Z"}, {"Zoom to &quarter range"}, {"Zoom to E&ighth range", "Ctrl+Z"},
                  {"&Widen to double range", "W"}, {"&Clear to full file", "C"}, {"-"}, {"&Start range"},
                  {"&Finish range"}});
    ASSERT_GE(range.size(), moves.size());
    EXPECT_EQ(std::vector<std::string>(range.begin(), range.begin() + static_cast<long>(moves.size())), moves);
    EXPECT_EQ(zep.Command("YaxisCenterSpan")->shortcut().toString().toStdString(), "Ctrl+C");
    EXPECT_EQ(zep.Command("YaxisZoomVertical")->shortcut().toString().toStdString(), "Ctrl+Y");
    // The smoothing families of the Data menu and the popup share their order.
    std::vector<std::string> smoothing;
    for (QAction* a : zep.findChild<QMenu*>("DataPopupSmooth")->actions()) smoothing.push_back(a->text().toStdString());
    EXPECT_EQ(smoothing.at(9), "&9 Nineteen-point moving averfage");
    EXPECT_EQ(smoothing.at(10), "&0 Twenty-one-point moving average");
    for (const auto& m : kMenus) {
      for (QAction* a : zep.findChild<QMenu*>(m.menu)->actions()) {
        if (!a->isSeparator() && !a->menu()) {
          EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
        }
      }
    }
    zep.Command("FilesExit")->trigger();
  });
}

TEST_F(ZepCursorWindowTest, TheCursorKeysActWhileTheWindowHasFocusAndTheMenusAreClosed) {
  Run([&](TMultiZep& zep) {
    tAnalysisRange& r = AnalysisState.Range;
    const std::int32_t start = r.CursorPoint;
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(&zep);
    Key(*focus, Qt::Key_Right);
    EXPECT_EQ(r.CursorPoint, start + 1);
    Key(*focus, Qt::Key_Left);
    Key(*focus, Qt::Key_Left);
    EXPECT_EQ(r.CursorPoint, start - 1);
    Key(*focus, Qt::Key_End);
    EXPECT_EQ(r.CursorPoint, r.RangeFinish);
    Key(*focus, Qt::Key_Home);
    EXPECT_EQ(r.CursorPoint, r.RangeStart);
    EXPECT_EQ(zep.StatusPanels[2]->text().toStdString(), "Cursor " + std::to_string(r.RangeStart));
    zep.Command("FilesExit")->trigger();
  });
}

TEST_F(ZepCursorWindowTest, AClickOnThePlotMovesOnlyTheCursorAndTheDataBoxFollows) {
  Run([&](TMultiZep& zep) {
    zep.PaintBox1->PaintPicture();
    const QImage before = zep.PaintBox1->Picture().copy();
    const int oldX = ZepCursor.CursorX, oldY = ZepCursor.LevelY;
    const tPlotBox& box = *ViewPlots.Box(1);
    const QPoint at((box.InnerLeft + box.InnerRight) / 4 + box.InnerLeft / 2, (box.InnerTop + box.InnerBottom) / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, zep.PaintBox1->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, zep.PaintBox1->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(zep.PaintBox1, &press);
    QApplication::sendEvent(zep.PaintBox1, &release);
    const std::int32_t placed = AnalysisState.Range.CursorPoint;
    EXPECT_LT(placed, 100);
    // Only the cursor's columns and rows changed: the curves were not drawn again.
    const QImage& after = zep.PaintBox1->Picture();
    int changed = 0, elsewhere = 0;
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x) {
        if (after.pixel(x, y) == before.pixel(x, y)) continue;
        ++changed;
        const bool onCursor = x == ZepCursor.CursorX || y == ZepCursor.LevelY || x == oldX || y == oldY;
        if (!onCursor && x < box.InnerRight + 9) ++elsewhere;  // the value boxes beside the plot change too
      }
    EXPECT_GT(changed, 0);
    EXPECT_EQ(elsewhere, 0);
    zep.DataPaintBox->PaintPicture();
    EXPECT_EQ(AnalysisState.Range.FileCursor[1], placed);
    zep.Command("FilesExit")->trigger();
  });
}

TEST_F(ZepCursorWindowTest, BadChoicesAreSaidOnceAndChangeNothing) {
  Run([&](TMultiZep& zep) {
    // A combo index outside the variables.
    const std::int32_t feature = AnalysisState.Variables.FeatureVar;
    messages->log.clear();
    emit zep.VariableComboBox->currentIndexChanged(40);
    EXPECT_EQ(messages->Messages(), std::vector<std::string>{"ERROR VariableComboBoxChange 40"});
    EXPECT_EQ(AnalysisState.Variables.FeatureVar, feature);
    // A viewing angle that does not read turns its edit red; a number takes effect.
    ShowViewingAngle(zep);
    ASSERT_TRUE(zep.ViewingEdit->isVisible());
    EXPECT_EQ(file->data.GetVectorValue(7, 11), 14.0);  // the distance at 0 degrees
    zep.ViewingEdit->setText("9O");
    EXPECT_EQ(zep.ViewingEdit->palette().color(QPalette::Base), QColor(Qt::red));
    EXPECT_EQ(AnalysisState.View.ViewingAngle, 0.0);
    EXPECT_EQ(file->data.GetVectorValue(7, 11), 14.0);
    zep.ViewingEdit->setText("90");
    EXPECT_EQ(zep.ViewingEdit->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_NEAR(file->data.GetVectorValue(7, 11), -3.5, 1e-9);  // minus the second channel
    zep.Command("FilesExit")->trigger();
  });
}

// Every number box of the window, the viewing angle and the slider's value and step,
// typed into as a user types, key by key: a number, the box left; then a text whose
// first key is a number and whose end is refused, the box left. The refusal is said once
// and what the first key set is taken back: the window's values and the data they make
// are those of the number before. Every box of the window that shows a number is one.
TEST_F(ZepCursorWindowTest, EveryNumberBoxOfTheWindowKeepsTheValueTypedBeforeARefusedText) {
  Run([&](TMultiZep& zep) {
    ShowViewingAngle(zep);
    // The slider panel is kept out of every screen state; its boxes answer as on screen.
    zep.SliderPanel->show();
    for (QLineEdit* line : zep.findChildren<QLineEdit*>()) {
      double shown = 0.0;
      // A list's own edit, and an up-down's, which judges what it takes itself, are not boxes.
      if (!qobject_cast<QComboBox*>(line->parent()) && !qobject_cast<QAbstractSpinBox*>(line->parent()) &&
          !qobject_cast<TNumberEdit*>(line) &&
          TextToReal(line->text().toStdString(), shown))
        ADD_FAILURE() << line->objectName().toStdString() << " shows a number in a box that does not judge numbers";
    }
    const auto holds = [&] {
      const tAnalysisView& view = AnalysisState.View;
      return std::vector<double>{view.ViewingAngle, double(view.SliderValue), double(view.SliderStep),
                                 file->data.GetVectorValue(7, 11)};
    };
    std::vector<std::string> typed;
    for (TNumberEdit* box : zep.findChildren<TNumberEdit*>()) {
      if (!box->isVisible() || !box->isEnabled()) continue;
      SCOPED_TRACE(box->objectName().toStdString());
      typed.push_back(box->objectName().toStdString());
      const double valid = box->Value() + 1.0;
      testing_support::TypeKeyByKey(*box, QString::number(valid));
      testing_support::LeaveWithTab(*box);
      ASSERT_TRUE(box->HoldsNumber());
      ASSERT_EQ(box->Value(), valid);
      const std::vector<double> held = holds();
      messages->log.clear();
      testing_support::TypeKeyByKey(*box, "9e9");
      testing_support::LeaveWithTab(*box);
      EXPECT_EQ(box->Background(), QColor(Qt::red));
      EXPECT_THAT(messages->Messages(), ElementsAreArray({box->Refusal()}));
      EXPECT_EQ(box->Value(), valid);
      EXPECT_EQ(holds(), held);
    }
    EXPECT_THAT(typed, ::testing::UnorderedElementsAre("ViewingEdit", "SliderEdit", "SliderDeltaEdit"));
    zep.Command("FilesExit")->trigger();
  });
}

}  // namespace
