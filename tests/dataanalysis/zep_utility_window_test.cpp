// The analysis window's look and layout driven as a user drives them: the Utility colours,
// the screen layouts and window sizes, the divider dragged, a box dragged on the window,
// the animation button, the Maps menu's Save As of the sample map, the start screen's
// demo popup and the keys no menu takes.

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFontDialog>
#include <QListWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gmock/gmock.h>

#include "core/formatting.h"
#include "core/forms/paint_box.h"
#include "core/small_dialogs.h"
#include "core/view_plots.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/track_map.h"
#include "platform/ini_file.h"
#include "platform/qt/modal.h"
#include "tests/dataanalysis/zep_fixture.h"
#include "tests/support/form_driver.h"

using platform::Answer;
using zep_fixture::Logged;
using zep_fixture::ZepTest;

namespace {

// Common ground for these tests. The constructor prepares the settings and a logged file, a test
// may load the sample map, and Run then shows a real window and plays a script in it. The checks
// read the globals AnalysisState, ViewPlots and ZepCursor as well as the widgets, so they belong
// inside the script, while the window they describe is open.
class ZepUtilityWindowTest : public ZepTest {
protected:
  ZepUtilityWindowTest() {
    // Written before a window exists, and under the same name that Run gives the window as its
    // ProgramName.
    platform::IniFile(platform::SettingsFilePath()).WriteString("ZEP_TVX3", "ZEPwelcome", "QuietOpen");
    // Channel 0 is 2 x point, so Distance runs from 0 to 400 over the 201 points. The click test
    // computes its expected text from this rule, so the two must change together. Speed rises to
    // 100, while Wave stays within 20 to 28 and Throttle within 30 to 38.
    file = Logged({"Distance", "Speed", "Wave", "Throttle"}, 201,
                  [](int k, int p) { return k == 0 ? 2.0 * p : k == 1 ? 0.5 * p : 10.0 * k + p % 9; });
  }
  ~ZepUtilityWindowTest() override {
    // Done answers the Init in ReadSampleMap. Tests that work without a map skip it by this flag.
    if (mapRead) map.Done();
  }
  // An ASSERT in a helper leaves only the helper, not the test that called it. The flag is
  // therefore set last, and callers check something of the loaded map themselves before they rely
  // on it.
  void ReadSampleMap() {
    map.Init(1);
    // The answer has to be waiting before the read starts, because the question comes up while the
    // file is being read.
    messages->answers = {Answer::Yes};  // standard units
    ASSERT_TRUE(map.ReadMapFile(std::string(ZARIRIZ_SAMPLES_SOURCE) + "/DemoRoadCourse.MAP"));
    mapRead = true;
  }
  // Shows the window on the file (and the map when read) and runs the script while it is
  // open; nested dialogs go to `dialogs`.
  void Run(const std::function<void(TMultiZep&)>& script,
           const std::function<void(QDialog&)>& dialogs = [](QDialog& d) { d.reject(); }) {
    // A new window for each call. The file and the map belong to the fixture and so outlive it,
    // and both are attached before the window is shown.
    TMultiZep zep;
    zep.ProgramName = "ZEP_TVX3";
    zep.MenuOption = 2;
    zep.AttachFile(file->data);
    if (mapRead) zep.AttachMap(map);
    // Must be in place before ShowModal, which does not return until the window closes. Dialogs
    // are told apart by address: the window itself gets the script, and whatever opens above it
    // goes to the other callback, which rejects by default.
    testing_support::ScopedFormScript driver([&](QDialog& dialog) {
      if (&dialog != &zep) return dialogs(dialog);
      // Events still pending from the showing are worked off first, so that the script finds the
      // window laid out and can trust the positions it reads.
      zep.activateWindow();
      QApplication::processEvents();
      script(zep);
    });
    platform::ShowModal(zep);
  }
  static void Trigger(TMultiZep& zep, const std::string& name) {
    QAction* action = zep.Command(name);
    ASSERT_NE(action, nullptr) << name;
    // QAction::trigger does nothing on a disabled action. Without this check a command greyed out
    // by mistake would look like one that ran without effect.
    ASSERT_TRUE(action->isEnabled()) << name;
    action->trigger();
  }
  static void Mouse(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    // Follows Qt's own convention: a release no longer counts its button as held, and a move names
    // no button of its own but reports the held one. A handler that asks buttons() during a drag
    // depends on this.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, target.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : button, held,
                      Qt::NoModifier);
    // sendEvent delivers at once, so the handler has finished when Mouse returns and the next line
    // can check the result.
    QApplication::sendEvent(&target, &event);
  }
  std::unique_ptr<analysis_fixture::tLoggedFile> file;
  TDrawMap map;
  bool mapRead = false;
};

TEST_F(ZepUtilityWindowTest, UtilityCommandsSetTheirOptionAndCancelledColoursChangeNothing) {
  // The hook below reads this by reference, so a new value decides what the next palette gives
  // back. -1 stands for a cancelled palette.
  int paletteAnswer = -1;
  tSmallDialogHooks hooks;
  hooks.Palette = [&paletteAnswer](int, int, bool) { return paletteAnswer; };
  // The hooks are global and this one refers to a local variable, so the previous set has to be
  // put back before the test ends.
  const tSmallDialogHooks previous = InstallSmallDialogHooks(hooks);
  Run([&](TMultiZep& zep) {
    tAnalysisState& st = AnalysisState;
    // Cancelled colour dialogs leave every colour as it was.
    const tAnalysisPlot plot = st.Plot;
    // Copies, not references: the commands work on the same global state, and a reference would
    // compare that state with itself.
    const tAnalysisView view = st.View;
    for (const char* name : {"UtilityBackgroundPalette", "UtilityBoldColor", "UtilityHorizontalColor",
                             "UtilityCursorColor", "FilesFColor1", "DataPopupColorOnly"})
      Trigger(zep, name);
    EXPECT_EQ(st.Plot.BackgroundColor, plot.BackgroundColor);
    EXPECT_EQ(st.Plot.ForegroundColor, plot.ForegroundColor);
    EXPECT_EQ(st.Plot.FileColor, plot.FileColor);
    EXPECT_EQ(st.View.HorizontalScaleColor, view.HorizontalScaleColor);
    EXPECT_EQ(st.View.CursorColor, view.CursorColor);

    // The cases run in this order in one window and build on each other. Black gives background 15
    // and foreground 0; choosing 15 for the foreground is then refused as it equals the
    // background. After White, the foreground is set to 4, so choosing background 4 collides with
    // it and the foreground turns to 11, which is 15 - 4. Moving a row can change what a later one
    // should expect.
    const struct {
      const char* command;
      int palette;
      std::function<bool()> holds;
    } kCases[] = {
        {"UtilityBackgroundBlack", -1, [&] { return st.Plot.BackgroundColor == 15 && st.Plot.ForegroundColor == 0; }},
        {"UtilityBoldColor", 15, [&] { return st.Plot.ForegroundColor == 0; }},  // the background's own colour
        {"UtilityBackgroundWhite", -1, [&] { return st.Plot.BackgroundColor == 0 && st.Plot.ForegroundColor == 15; }},
        {"UtilityBoldColor", 4, [&] { return st.Plot.ForegroundColor == 4 && st.View.HorizontalScaleColor == 4; }},
        {"UtilityBackgroundPalette", 4, [&] { return st.Plot.BackgroundColor == 4 && st.Plot.ForegroundColor == 11; }},
        {"UtilityCursorColor", 5, [&] { return st.View.CursorColor == 5; }},
        {"FilesFColor1", 9, [&] { return st.Plot.FileColor[1] == 9 && st.Plot.Color_Option; }},
        {"UtilityColorByVariable", -1, [&] { return !st.Plot.Color_Option; }},
        {"UtilityVerticalOptionColor", -1, [&] { return st.View.VerticalScaleOption == 0; }},
        {"UtilityHideGridLines", -1, [&] { return !st.View.ShowGridLines; }},
        {"UtilityDividerBig", -1, [&] { return st.View.DividerWidth == 15; }},
        {"UtilityDividerWidthFull", -1, [&] { return st.View.DividerFullWidth; }},
        {"UtilityAnimationDelayFifty", -1, [&] { return st.View.AnimationDelay == 50; }},
        {"UtilityMouseToggle", -1, [&] { return st.Window.LiveMouse; }},
        {"UtilitySwapYaxis", -1, [&] { return st.Plot.SwapXYaxis; }},
        {"XaxisTime", -1, [&] { return st.Plot.GraphBy == GraphByTime && st.Range.XaxisVar == GraphByTime; }},
        {"XaxisVar2", -1, [&] { return st.Plot.GraphBy == 2; }},
        {"MapsDAMPoptionMap", -1, [&] { return st.Window.DampDataOption == 0; }},
    };
    for (const auto& c : kCases) {
      // Set before the trigger, since the palette is asked during the command. The rows with -1
      // expect their result without any colour being chosen.
      paletteAnswer = c.palette;
      Trigger(zep, c.command);
      EXPECT_TRUE(c.holds()) << c.command;
    }
    // The defaults come back without a drawing.
    Trigger(zep, "UtilityDefaultOptions");
    // The table left these three at 50, 4 and 5, so the values checked here can only come from the
    // reset.
    EXPECT_EQ(st.View.AnimationDelay, 1);
    EXPECT_EQ(st.View.HorizontalScaleColor, 1);
    EXPECT_EQ(st.View.CursorColor, 0);
    zep.Command("FilesExit")->trigger();
  });
  InstallSmallDialogHooks(previous);
}

TEST_F(ZepUtilityWindowTest, FontAndDividerColourDialogsGiveTheirChoiceOnOkAndNothingOnCancel) {
  // Shared by both callbacks: the script switches it between the two rounds, and the dialog
  // callback reads it each time a dialog opens.
  bool accept = false;
  Run(
      [&](TMultiZep& zep) {
        const QFont dataFont = zep.DataPaintBox->font(), listFont = zep.ZEPListBox->font();
        const platform::Color divider = AnalysisState.View.DividerColor;
        for (const char* name : {"JunkFontData", "JunkFontListBox", "UtilityDividerColor"}) Trigger(zep, name);
        EXPECT_EQ(zep.DataPaintBox->font(), dataFont);
        EXPECT_EQ(zep.ZEPListBox->font(), listFont);
        EXPECT_EQ(AnalysisState.View.DividerColor, divider);
        accept = true;
        // The second round picks the alternate divider colour instead of the first one. That lets
        // the checks below show that the two are kept apart: one turns red, the other keeps its
        // old value.
        for (const char* name : {"JunkFontData", "JunkFontListBox", "UtilityDividerAltColor"}) Trigger(zep, name);
        EXPECT_EQ(zep.DataPaintBox->font().pointSize(), 17);
        EXPECT_EQ(zep.DataPaintBox->CanvasFont.size, 17);  // the data box draws in it
        EXPECT_EQ(zep.ZEPListBox->font().pointSize(), 17);
        EXPECT_EQ(AnalysisState.View.DividerAltColor, (platform::Color{255, 0, 0}));
        EXPECT_EQ(AnalysisState.View.DividerColor, divider);
        zep.Command("FilesExit")->trigger();
      },
      [&](QDialog& dialog) {
        if (!accept) return dialog.reject();
        // The choice is made on the dialog itself before it is accepted, as the command takes its
        // result from there. Only the point size is changed, starting from the font on offer.
        if (auto* fonts = dynamic_cast<QFontDialog*>(&dialog)) {
          QFont font = fonts->currentFont();
          font.setPointSize(17);
          fonts->setCurrentFont(font);
        } else if (auto* colors = dynamic_cast<QColorDialog*>(&dialog)) {
          colors->setCurrentColor(Qt::red);
        }
        dialog.accept();
      });
}

TEST_F(ZepUtilityWindowTest, LayoutsAndSizesTakeEffect) {
  Run([&](TMultiZep& zep) {
    const std::pair<const char*, int> layouts[] = {
        {"ScreenLayoutTall", 14},        {"ScreenLayoutMapsTop", 8},         {"ScreenLayoutMapsBottom", 5},
        {"ScreenLayoutWide", 1},         {"ScreenLayoutDoubleTop", 15},      {"ScreenLayoutDoubleBottom", 16},
        {"ScreenLayoutDoubleOneColumn", 17}, {"ScreenLayoutFull", 13}};
    // One choice shows in three places: the stored option, the layout the plots were really built
    // with, and the check mark in the menu. Checking only the first would miss a command that
    // stores its option without laying out again.
    for (const auto& [name, layout] : layouts) {
      Trigger(zep, name);
      EXPECT_EQ(AnalysisState.View.ScreenLayout, layout) << name;
      EXPECT_EQ(ViewPlots.LayoutCode, layout) << name;
      EXPECT_TRUE(zep.Command(name)->isChecked()) << name;
    }
    // The driver activity layout needs a map.
    EXPECT_FALSE(zep.Command("ScreenLayoutDAMP")->isEnabled());
    // The sizes are exact and don't simply follow the command names: the 640 command gives 639 by
    // 479 and the 800 command 799 by 599. The last row also fixes the text expected from the size
    // message further down.
    const struct {
      const char* name;
      int width, height;
    } kSizes[] = {{"JunkFormSize1024x650", 1024, 650}, {"JunkFormSize640", 639, 479}, {"JunkFormSize800", 799, 599}};
    for (const auto& s : kSizes) {
      Trigger(zep, s.name);
      EXPECT_EQ(zep.size(), QSize(s.width, s.height)) << s.name;
      // The plot and the data box fit the new size.
      EXPECT_LE(zep.DataPaintBox->geometry().right(), zep.Client->width()) << s.name;
      // QRect::right() is the last column inside the box, so the strict comparison means that the
      // plot and the data box share no column.
      EXPECT_LT(zep.PaintBox1->geometry().right(), zep.DataPaintBox->x()) << s.name;
    }
    messages->log.clear();
    Trigger(zep, "JunkFormSizeShowSize");
    EXPECT_EQ(messages->Messages(), std::vector<std::string>{"DERuvir form size is 799 by 599"});
    zep.Command("FilesExit")->trigger();
  });
}

TEST_F(ZepUtilityWindowTest, DraggingTheDividerWidensThePlotAndABoxDraggedOnTheWindowLeavesThePictureAsItWas) {
  Run([&](TMultiZep& zep) {
    // The divider should land 38 pixels to the left, where the pointer is dropped. The press at x
    // = 2 is not subtracted, or the shift would be 40.
    const int plotWidth = zep.PaintBox1->width(), x = zep.WindowPanel->x() - 38;
    Mouse(*zep.WindowPanel, QEvent::MouseButtonPress, {2, 5}, Qt::LeftButton);
    EXPECT_TRUE(AnalysisState.Window.WindowPanelDrag);
    Mouse(*zep.WindowPanel, QEvent::MouseMove, {-38, 5}, Qt::LeftButton);
    // The release repeats the point of the last move. It must not shift the divider a second time,
    // which would put it 76 pixels away.
    Mouse(*zep.WindowPanel, QEvent::MouseButtonRelease, {-38, 5}, Qt::LeftButton);
    EXPECT_FALSE(AnalysisState.Window.WindowPanelDrag);
    // The divider sits where it was dropped, the plot ends and the boxes start 12 pixels off.
    EXPECT_EQ(zep.WindowPanel->x(), x);
    // The divider stands to the right of the plot, so dragging it to the left takes width from the
    // plot.
    EXPECT_LT(zep.PaintBox1->width(), plotWidth);
    EXPECT_EQ(zep.PaintBox1->x() + zep.PaintBox1->width() + 12, x);
    for (QWidget* box : std::initializer_list<QWidget*>{zep.DataPaintBox, zep.MapPaintBox, zep.SubPaintBox})
      EXPECT_EQ(box->x(), x + 12) << box->objectName().toStdString();
    EXPECT_EQ(zep.VariableComboBox->x(), zep.DataPaintBox->x());

    // A box dragged from bottom right to top left on the window outside its controls.
    zep.PaintBox1->PaintPicture();
    // A deep copy, taken from a freshly painted picture, so that later drawing can't alter it and
    // a late repaint can't pass for the box.
    const QImage before = zep.PaintBox1->Picture().copy();
    const QPoint start = zep.PaintBox1->geometry().bottomLeft() + QPoint(60, -40);
    const QPoint end = zep.PaintBox1->geometry().topLeft() + QPoint(10, 40);
    // The events go to the client area, not to the plot, so the points are in the client's
    // coordinates. The marks checked below are in the plot's own, hence the mapFrom.
    Mouse(*zep.Client, QEvent::MouseButtonPress, start, Qt::LeftButton);
    Mouse(*zep.Client, QEvent::MouseMove, (start + end) / 2, Qt::LeftButton);
    EXPECT_NE(zep.PaintBox1->Picture(), before);  // the box is on the screen
    Mouse(*zep.Client, QEvent::MouseMove, end, Qt::LeftButton);
    Mouse(*zep.Client, QEvent::MouseButtonRelease, end, Qt::LeftButton);
    EXPECT_EQ(zep.PaintBox1->Picture(), before);
    const tZepCursorMarks& m = ZepCursor;
    EXPECT_FALSE(m.SelectionActive);
    const QPoint plotStart = zep.PaintBox1->mapFrom(zep.Client, start), plotEnd = zep.PaintBox1->mapFrom(zep.Client, end);
    // The corners stay in the order of the drag and are not sorted: X1 is 50 more than X2, and
    // corner 1 lies below corner 2. They also remain readable after the selection has ended.
    EXPECT_EQ(QPoint(m.SelectionX1, m.SelectionY1), plotStart);
    EXPECT_EQ(QPoint(m.SelectionX2, m.SelectionY2), plotEnd);
    zep.Command("FilesExit")->trigger();
  });
}

TEST_F(ZepUtilityWindowTest, AClickWhileMouseLocationsAreMarkedSaysWhereTheCursorWent) {
  Run([&](TMultiZep& zep) {
    AnalysisState.Window.DudiMouse = true;
    const tPlotBox& box = *ViewPlots.Box(1);
    // The middle of the inner box is well away from the axes, so the click falls on the curve area
    // and moves the cursor.
    const QPoint at((box.InnerLeft + box.InnerRight) / 2, (box.InnerTop + box.InnerBottom) / 2);
    messages->log.clear();
    messages->answers = {Answer::Cancel};
    Mouse(*zep.PaintBox1, QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(*zep.PaintBox1, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    // Read after the click, because the click is what moves the cursor. At point 100, for example,
    // the text must give a Distance of 200.
    const std::int32_t cursor = AnalysisState.Range.CursorPoint;
    ASSERT_EQ(messages->Questions().size(), 1u);
    EXPECT_EQ(messages->Questions()[0], "DERuvir  DudiMouseLocation  Kcursor is " + std::to_string(cursor) +
                                            "\r\nDistance is " + RealToText10(2.0 * cursor));
    EXPECT_FALSE(AnalysisState.Window.DudiMouse);  // Cancel stops the marking
    Mouse(*zep.PaintBox1, QEvent::MouseButtonPress, at + QPoint(5, 0), Qt::LeftButton);
    Mouse(*zep.PaintBox1, QEvent::MouseButtonRelease, at + QPoint(5, 0), Qt::LeftButton);
    // The log was not cleared in between, so a count still at one proves that the second click
    // asked nothing.
    EXPECT_EQ(messages->Questions().size(), 1u);
    zep.Command("FilesExit")->trigger();
  });
}

TEST_F(ZepUtilityWindowTest, TheAnimationButtonRunsTheCursorToTheRangesEndAndStops) {
  Run([&](TMultiZep& zep) {
    tAnalysisState& st = AnalysisState;
    ASSERT_TRUE(zep.AnimationButton->isEnabled());
    // Five points before the end keeps the run short while still needing several ticks.
    st.Range.CursorPoint = st.Range.RangeFinish - 5;
    zep.AnimationButton->click();
    EXPECT_TRUE(st.Window.Animating);
    // One tick at a time: the next is asked for only when a tick has drawn.
    EXPECT_TRUE(zep.AnimationTimer->isSingleShot());
    // The ticks need the event loop, so the test pumps it. The five second limit keeps a stuck
    // animation from hanging the test; the check after the loop tells a finished run from a
    // timeout.
    QElapsedTimer clock;
    clock.start();
    while (st.Window.Animating && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(st.Window.Animating);
    EXPECT_EQ(st.Range.CursorPoint, st.Range.RangeFinish);
    EXPECT_FALSE(zep.AnimationTimer->isActive());
    // Stopped half way, the cursor stays where it was.
    st.Range.CursorPoint = st.Range.RangeStart;
    // No events are handled between start and stop, so no timer tick can come in between. The
    // events handled afterwards would let a leftover tick move the cursor, which must not happen.
    Trigger(zep, "UtilityAnimationStart");
    Trigger(zep, "UtilityAnimationStop");
    QApplication::processEvents();
    EXPECT_EQ(st.Range.CursorPoint, st.Range.RangeStart);
    zep.Command("FilesExit")->trigger();
  });
}

TEST_F(ZepUtilityWindowTest, SaveAsOfTheSampleMapReadsBackWithEveryChannel) {
  ReadSampleMap();
  // Also stops the test here if loading the sample failed.
  ASSERT_EQ(map.VectorLast, 21);
  const std::string copyName = folder.File("copy.MAP");
  Run(
      [&](TMultiZep& zep) {
        Trigger(zep, "MapsSaveAs");
        zep.Command("FilesExit")->trigger();
      },
      [&](QDialog& dialog) {
        auto* files = dynamic_cast<QFileDialog*>(&dialog);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->windowTitle(), "Save a Vemo Map file");
        files->selectFile(QString::fromStdString(copyName));
        dialog.accept();
      });
  // A second map of its own, so nothing can be carried over from the one in memory. Reading it
  // asks the units question again, which is why an answer is queued once more.
  TDrawMap copy;
  copy.Init(1);
  messages->answers = {Answer::Yes};
  ASSERT_TRUE(copy.ReadMapFile(copyName));
  // Must match before the loop, which uses one point number for both maps.
  ASSERT_EQ(copy.GetNumberPoints(), map.GetNumberPoints());
  std::array<double, map_channel::FullLast + 1> a{}, b{};
  int nonZeroLater = 0;
  for (std::int32_t p = 0; p <= map.Map_Points; ++p) {
    ASSERT_TRUE(map.PointChannels(p, a));
    ASSERT_TRUE(copy.PointChannels(p, b));
    // Values needn't come back exactly: the tolerance is just above 0.05, the largest error that
    // rounding to one decimal can make. ASSERT stops at the first difference instead of reporting
    // each one.
    for (std::size_t k = 0; k < a.size(); ++k) ASSERT_NEAR(b[k], a[k], 0.051) << "point " << p << " channel " << k;
    // Channels that are zero in both maps would match even if the save had dropped them. Counting
    // the values that aren't zero shows that the comparison had something to compare.
    for (std::size_t k = map_channel::SumLong; k < a.size(); ++k) nonZeroLater += a[k] != 0.0;
  }
  EXPECT_GT(nonZeroLater, 0);  // the sample carries channels 16 to 21
  EXPECT_EQ(copy.MapText, map.MapText);  // the sample's texts stand under the thirteen keys
  EXPECT_EQ(copy.Description, map.Description);
  copy.Done();
}

// Where a box stands in the window's client area, whichever box it stands in.
QRect InClient(TMultiZep& zep, const QWidget& box) { return {box.mapTo(zep.Client, QPoint(0, 0)), box.size()}; }

TEST_F(ZepUtilityWindowTest, NoDataBoxMovesTheMapsIntoThePlot) {
  ReadSampleMap();
  Run([&](TMultiZep& zep) {
    ASSERT_TRUE(AnalysisState.Window.MapAttached);
    Trigger(zep, "ScreenLayoutDataBoxOff");
    EXPECT_TRUE(AnalysisState.Window.MapsMoved);
    EXPECT_TRUE(ViewPlots.Box(3)->InUse);
    // Pictures of the plot: they stand in it.
    EXPECT_EQ(zep.MapPaintBox->parentWidget(), zep.PaintBox1);
    // The map box changes its parent, and geometry() is relative to the parent. Both sides are
    // therefore compared in the client area's coordinates.
    EXPECT_TRUE(zep.PaintBox1->geometry().contains(InClient(zep, *zep.MapPaintBox)));
    EXPECT_TRUE(zep.PaintBox1->geometry().contains(InClient(zep, *zep.SubPaintBox)));
    EXPECT_FALSE(InClient(zep, *zep.MapPaintBox).intersects(InClient(zep, *zep.SubPaintBox)));
    // They stay in the plot when the window is resized, and go back beside it with the data box.
    const QRect moved = InClient(zep, *zep.MapPaintBox);
    zep.resize(zep.width() + 80, zep.height() + 40);
    QApplication::processEvents();
    // The new position proves that the resize laid the maps out again; merely staying inside the
    // larger plot would not.
    EXPECT_NE(InClient(zep, *zep.MapPaintBox), moved);
    EXPECT_TRUE(zep.PaintBox1->geometry().contains(InClient(zep, *zep.MapPaintBox)));
    Trigger(zep, "ScreenLayoutDataBoxOn");
    EXPECT_FALSE(AnalysisState.Window.MapsMoved);
    EXPECT_FALSE(zep.PaintBox1->geometry().intersects(InClient(zep, *zep.MapPaintBox)));
    zep.Command("FilesExit")->trigger();
  });
}

TEST_F(ZepUtilityWindowTest, TheDemoPopupHidesTheStartButtonsAndKeysNoMenuTakesAreSaid) {
  Run([&](TMultiZep& zep) {
    zep.PrepareForm(0);
    ASSERT_TRUE(zep.LoadDemoButton->isVisible());
    zep.LoadDemoButton->click();
    ASSERT_NE(zep.DemoPopupMenu, nullptr);
    messages->log.clear();
    Trigger(zep, "DemoPopup2");
    // Triggering the action directly is not a click in the menu, so the popup stays open and has
    // to be hidden by hand.
    zep.DemoPopupMenu->hide();
    EXPECT_FALSE(zep.LoadDemoButton->isVisible());
    EXPECT_FALSE(zep.LoadPackageButton->isVisible());
    EXPECT_EQ(messages->Messages(), std::vector<std::string>{"DERuvir needs Dizuv capability to Load this Demo file."});
    zep.PrepareForm(7);
    messages->log.clear();
    // Sent straight to the window, so the result doesn't depend on which control has the focus.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(&zep, &up);
    EXPECT_TRUE(messages->Messages().empty()) << "an arrow key no menu takes shows no box";
    zep.Command("FilesExit")->trigger();
  });
}

}  // namespace
