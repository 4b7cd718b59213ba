// Every text the program's pictures paint stands whole inside its picture, over no other
// text, no glyph (the axis triad, the steering wheel, an inset's frame, a legend's box) and
// no rule of its grids and scales, as a person sees it at the installed font: the main
// window's screens on the sample cars at the sizes the program offers, and every installed
// dialog's pictures at its opening size. The check itself first, on pictures of known
// faults.

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/forms/paint_box.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/shell/animation_steps.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/utility/form_sizes.h"
#include "geometry/display_options.h"
#include "platform/label_places.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/painted_texts.h"
#include "tests/support/serving_cars.h"

using namespace installed_dialogs;
using testing_support::tPaintedTexts;
using testing_support::tPaintFault;

namespace {

// A box that paints what a case draws, at the installed font.
struct tDrawnBox {
  QWidget form;
  TPaintBox* box = new TPaintBox(&form);
  explicit tDrawnBox(std::function<void(platform::Canvas&)> draw) {
    form.setObjectName("Form");
    box->setObjectName("Box");
    box->setGeometry(0, 0, 200, 100);
    form.resize(200, 100);
    box->OnPaint = std::move(draw);
    form.show();
  }
};

std::vector<std::string> FaultKinds(const std::vector<tPaintFault>& faults) {
  std::vector<std::string> kinds;
  for (const tPaintFault& fault : faults) kinds.push_back(fault.What);
  return kinds;
}

TEST(PaintedTextsCheck, FindsTextsOverEachOtherOverGlyphsAndOutsideThePicture) {
  using V = std::vector<std::string>;
  struct tCase {
    const char* Name;
    std::function<void(platform::Canvas&)> Draw;
    V Faults;
  };
  const tCase cases[] = {
      {"two lines a line apart",
       [](platform::Canvas& c) {
         c.TextOut(10, 10, "Camber");
         c.TextOut(10, 10 + c.TextHeight("Camber"), "Caster");
       },
       {}},
      {"two words a space apart",
       [](platform::Canvas& c) {
         c.TextOut(10, 10, "16.000");
         c.TextOut(10 + c.TextWidth("16.000 "), 10, "-0.500");
       },
       {}},
      {"a value run into the next",
       [](platform::Canvas& c) {
         c.TextOut(10, 10, "16.000");
         c.TextOut(10 + c.TextWidth("16.000") - 2, 10, "-0.500");
       },
       {"texts overlap"}},
      {"half a line down",
       [](platform::Canvas& c) {
         c.TextOut(10, 10, "Roll");
         c.TextOut(12, 10 + c.TextHeight("Roll") / 2, "Steer");
       },
       {"texts overlap"}},
      {"painted twice in place",
       [](platform::Canvas& c) {
         c.TextOut(10, 10, "NetStr");
         c.TextOut(10, 10, "NetStr");
       },
       {}},
      {"covered and painted anew",
       [](platform::Canvas& c) {
         c.TextOut(10, 10, "0%");
         c.brush.style = platform::BrushStyle::Solid;
         c.FillRect({0, 0, 100, 50});
         c.TextOut(10, 10, "50%");
       },
       {}},
      {"under a glyph",
       [](platform::Canvas& c) {
         c.TextOut(10, 10, "Caster");
         c.MarkGlyph({12, 8, 40, 40}, "axis triad");
       },
       {"text over glyph"}},
      {"beside a glyph",
       [](platform::Canvas& c) {
         c.MarkGlyph({0, 0, 9, 40}, "axis triad");
         c.TextOut(10, 10, "Caster");
       },
       {}},
      {"a grid line through a value",
       [](platform::Canvas& c) {
         c.TextOut(10, 10, "250.000");
         c.pen.style = platform::PenStyle::Dot;
         c.MoveTo(0, 10 + c.TextHeight("250.000") / 2);
         c.LineTo(c.Width(), 10 + c.TextHeight("250.000") / 2);
       },
       {"text over line"}},
      {"a value under its grid line",
       [](platform::Canvas& c) {
         c.MoveTo(0, 10);
         c.LineTo(c.Width(), 10);
         c.TextOut(10, 12, "250.000");
       },
       {}},
      {"a line under a caption's own fill",
       [](platform::Canvas& c) {
         c.MoveTo(0, 10 + c.TextHeight("Front") / 2);
         c.LineTo(c.Width(), 10 + c.TextHeight("Front") / 2);
         c.brush = {platform::colors::White, platform::BrushStyle::Solid};
         c.FillRect({5, 5, 80, 40});
         c.TextOut(10, 10, "Front");
       },
       {}},
      {"a line left whole past a fill",
       [](platform::Canvas& c) {
         c.MoveTo(0, 10 + c.TextHeight("Front") / 2);
         c.LineTo(c.Width(), 10 + c.TextHeight("Front") / 2);
         c.brush = {platform::colors::White, platform::BrushStyle::Solid};
         c.FillRect({120, 5, 180, 40});
         c.TextOut(10, 10, "Front");
       },
       {"text over line"}},
      {"a line through the blanks between two words",
       [](platform::Canvas& c) {
         c.TextOut(10, 10, "Kingpin      8.727");
         c.MoveTo(10 + c.TextWidth("Kingpin   "), 0);
         c.LineTo(10 + c.TextWidth("Kingpin   "), c.Height());
       },
       {}},
      {"a line through the second word",
       [](platform::Canvas& c) {
         c.TextOut(10, 10, "Kingpin      8.727");
         c.MoveTo(10 + c.TextWidth("Kingpin      8.7"), 0);
         c.LineTo(10 + c.TextWidth("Kingpin      8.7"), c.Height());
       },
       {"text over line"}},
      {"a cursor of inverted pixels",
       [](platform::Canvas& c) {
         c.TextOut(10, 10, "Rear");
         c.pen.mode = platform::PenMode::Not;
         c.MoveTo(15, 0);
         c.LineTo(15, c.Height());
       },
       {}},
      {"a frame through a text",
       [](platform::Canvas& c) {
         c.TextOut(10, 10, "Travel");
         c.brush = {platform::colors::Black, platform::BrushStyle::Solid};
         c.FrameRect({14, 0, 100, 100});
       },
       {"text over line"}},
      {"past the right edge", [](platform::Canvas& c) { c.TextOut(c.Width() - 5, 10, "Kingpin"); }, {"text cut"}},
      {"past the bottom", [](platform::Canvas& c) { c.TextOut(10, c.Height() - 3, "Roll Cen"); }, {"text cut"}},
      {"blanks only", [](platform::Canvas& c) { c.TextOut(c.Width() - 2, 10, "   "); }, {}},
  };
  for (const tCase& each : cases) {
    tDrawnBox drawn(each.Draw);
    tPaintedTexts painted;
    const auto faults = painted.PaintFaults(drawn.form, testing_support::tLinesJudged::All);
    EXPECT_EQ(FaultKinds(faults), each.Faults) << each.Name << "\n" << testing_support::Describe(faults);
  }
}

// A line crosses a text when its pixels enter the text's box past the outermost pixels:
// a caption set along its axis, or a leader that ends at its label, touches no more.
TEST(PaintedTextsCheck, ALineCrossesATextOnlyPastItsOutermostPixels) {
  const platform::CanvasRect text{10, 10, 50, 20};
  const auto row = [](int y, int width = 1) {
    return testing_support::tPaintedLine{0.5, y + 0.5, 99.5, y + 0.5, width};
  };
  const auto leader = [](int endX) { return testing_support::tPaintedLine{0.5, 15.5, endX + 0.5, 15.5, 1}; };
  const struct {
    const char* Name;
    testing_support::tPaintedLine Line;
    bool Crosses;
  } cases[] = {
      {"along the top row of the ink", row(10), false},
      {"one row in", row(11), true},
      {"along the bottom row of the ink", row(19), false},
      {"one row in from the bottom", row(18), true},
      {"a row below", row(20), false},
      {"three pixels wide, reaching the top row", row(9, 3), false},
      {"three pixels wide, reaching one row in", row(10, 3), true},
      {"a leader ending at the first column", leader(10), false},
      {"a leader ending one column in", leader(11), true},
      {"a diagonal over the corner", {0.5, 0.5, 20.5, 20.5, 1}, true},
      {"a diagonal past the corner", {0.5, 10.5, 10.5, 0.5, 1}, false},
  };
  for (const auto& each : cases)
    EXPECT_EQ(testing_support::LineCrossesText(each.Line, text), each.Crosses) << each.Name;
}

// The walks judge the rules a picture marks (its grids' and scales' lines): a rule through
// a text is a fault, and a grid broken for the texts over it is clear; another line of the
// drawing through a text counts where every line is asked for.
TEST(PaintedTextsCheck, TheRulesOfGridsAreJudgedAndEveryLineWhereAsked) {
  using V = std::vector<std::string>;
  const auto middle = [](platform::Canvas& c) { return 10 + c.TextHeight("Front") / 2; };
  const struct {
    const char* Name;
    std::function<void(platform::Canvas&)> Draw;
    V Rules, All;
  } cases[] = {
      {"a link through a name",
       [](platform::Canvas& c) {
         c.TextOut(10, 10, "Front");
         c.MoveTo(12, 0);
         c.LineTo(40, 60);
       },
       {},
       {"text over line"}},
      {"a rule through a name",
       [&](platform::Canvas& c) {
         c.TextOut(10, 10, "Front");
         platform::LineClearOfTexts(c, {0, middle(c)}, {c.Width(), middle(c)}, {});
       },
       {"text over line"},
       {"text over line"}},
      {"a rule broken for the name",
       [&](platform::Canvas& c) {
         const platform::CanvasRect name{10, 10, 10 + c.TextWidth("Front"), 10 + c.TextHeight("Front")};
         platform::LineClearOfTexts(c, {0, middle(c)}, {c.Width(), middle(c)}, std::span(&name, 1));
         platform::LineClearOfTexts(c, {20, 0}, {20, c.Height()}, std::span(&name, 1));
         c.TextOut(10, 10, "Front");
       },
       {},
       {}},
  };
  for (const auto& each : cases) {
    tDrawnBox drawn(each.Draw);
    tPaintedTexts painted;
    EXPECT_EQ(FaultKinds(painted.PaintFaults(drawn.form)), each.Rules) << each.Name;
    EXPECT_EQ(FaultKinds(painted.PaintFaults(drawn.form, testing_support::tLinesJudged::All)), each.All) << each.Name;
  }
}

TEST(PaintedTextsCheck, APictureCutByItsParentIsJudgedByWhatShows) {
  tDrawnBox drawn([](platform::Canvas& c) { c.TextOut(10, 80, "Bottom value"); });
  drawn.form.resize(200, 85);
  tPaintedTexts painted;
  EXPECT_EQ(FaultKinds(painted.PaintFaults(drawn.form)), std::vector<std::string>{"text cut"});
}

// A picture painted again under another layout (the check paints each box, then the form's
// render paints it anew): each paint is judged on its own, the last one as it shows.
TEST(PaintedTextsCheck, APicturePaintedAgainIsJudgedByItsNewPaintAlone) {
  using V = std::vector<std::string>;
  struct tCase {
    const char* Name;
    std::function<void(platform::Canvas&)> First, Again;
    V Faults;
  };
  const auto caster = [](platform::Canvas& c) { c.TextOut(10, 10, "Caster"); };
  const auto triad = [](platform::Canvas& c) { c.MarkGlyph({12, 8, 40, 40}, "axis triad"); };
  const tCase cases[] = {
      {"the glyph came where the old text was", caster,
       [](platform::Canvas& c) {
         c.MarkGlyph({12, 8, 40, 40}, "axis triad");
         c.TextOut(60, 60, "Caster");
       },
       {}},
      {"a text came where the old glyph was", triad, caster, {}},
      {"the new paint's own fault",
       [](platform::Canvas& c) { c.TextOut(60, 60, "Caster"); },
       [](platform::Canvas& c) {
         c.TextOut(10, 10, "Caster");
         c.MarkGlyph({12, 8, 40, 40}, "axis triad");
       },
       {"text over glyph"}},
  };
  for (const tCase& each : cases) {
    int paints = 0;
    tDrawnBox drawn([&](platform::Canvas& c) { (paints++ == 0 ? each.First : each.Again)(c); });
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    tPaintedTexts painted;
    paints = 0;
    const auto faults = painted.PaintFaults(drawn.form);
    EXPECT_GE(paints, 2) << each.Name;
    EXPECT_EQ(FaultKinds(faults), each.Faults) << each.Name << "\n" << testing_support::Describe(faults);
  }
}

std::string Sample(const std::string& name) { return std::string(ZARIRIZ_PROGRAM_FOLDER) + "/" + name; }

const QSize kWide(1600, 1000), kNarrow(900, 1000), kShort(1024, 700);

class PaintedTextsTest : public ProgramWindowTest {
protected:
  // Paints the form's pictures and keeps their faults, each the first time it is seen.
  void Judge(QWidget& form, const std::string& screen) {
    QApplication::sendPostedEvents();
    for (const testing_support::tPaintedPicture& picture : painted_.Paint(form)) {
      for (const testing_support::tPaintedBox& glyph : picture.Glyphs) glyphs_.insert(glyph.What);
      const auto faults = testing_support::PictureFaults(picture);
      counts_[screen] += faults.size();
      for (const tPaintFault& fault : faults) seen_.try_emplace(testing_support::Describe(fault), screen);
    }
  }

  void Report() {
    for (const auto& [screen, count] : counts_)
      if (count) std::cout << count << " faults: " << screen << "\n";
    for (const auto& [fault, screen] : seen_) ADD_FAILURE() << fault << " (" << screen << ")";
  }

  tPaintedTexts painted_;
  std::map<std::string, std::size_t> counts_;
  std::map<std::string, std::string> seen_;
  std::set<std::string> glyphs_;  // what the glyphs painted were
};

// The Screen Layout items of the View menu, as the menu table lists them.
std::vector<const char*> ScreenLayoutItems() {
  std::vector<const char*> items;
  for (const char* item : MenuBarItems())
    if (std::string_view(item).starts_with("ViewScreen")) items.push_back(item);
  return items;
}

class MainWindowPaintedTexts : public PaintedTextsTest {
protected:
  std::unique_ptr<TMainForm> Window(const std::string& car) { return WindowOn(Sample(car)); }
  std::unique_ptr<TMainForm> WindowOn(const std::string& path) {
    auto window = StartMainWindow(folder.Path().string());
    window->showNormal();
    window->resize(kWide);
    EXPECT_TRUE(OpenCar(*window, path)) << path;
    return window;
  }

  // A copy of the sample whose whole path is `length` characters long, whatever folder the
  // tests run in: a name as long as a checkout's may be, which fits the label whole.
  std::string InPathOfLength(const std::string& car, std::size_t length) {
    const std::size_t fixed = folder.Path().string().size() + 2 + car.size();
    const std::filesystem::path deep = folder.Path() / std::string(length > fixed ? length - fixed : 1, 'f');
    std::filesystem::create_directories(deep);
    std::filesystem::copy_file(Sample(car), deep / car, std::filesystem::copy_options::overwrite_existing);
    return (deep / car).string();
  }

  // Every screen layout item in menu order, each judged at the size the window has;
  // `size` gives it back after an item that sized the window.
  void EveryScreen(TMainForm& window, const std::string& where, std::optional<QSize> size) {
    for (const char* item : ScreenLayoutItems()) {
      QAction* action = window.Command(item);
      if (!action || !action->isVisible() || !action->isEnabled()) continue;
      action->trigger();
      if (size && window.size() != *size) window.resize(*size);
      Judge(window, where + " " + item);
    }
  }

  void Pick(TMainForm& window, const char* item) {
    if (QAction* action = window.Command(item); action && action->isEnabled()) action->trigger();
  }
};

TEST_F(MainWindowPaintedTexts, EveryScreenOfEverySampleCarInAWideWindow) {
  for (const std::string car : {"CoilDemo.gem", "CoilDemoMetric.gem", "MacDemos.gem", "PushDemo.gem",
                                "FourLinkRearDemo.gem"}) {
    auto window = Window(car);
    EveryScreen(*window, car, kWide);
  }
  Report();
}

TEST_F(MainWindowPaintedTexts, EveryScreenAtEverySizeTheProgramOffers) {
  auto window = Window("CoilDemo.gem");
  for (const QSize size : {kNarrow, kShort}) {
    window->resize(size);
    EveryScreen(*window, "CoilDemo.gem at " + std::to_string(size.width()) + "x" + std::to_string(size.height()), size);
  }
  for (const tFixedFormSize& size : FixedFormSizes()) {
    Pick(*window, size.Item);
    EveryScreen(*window, std::string("CoilDemo.gem at ") + size.Item, std::nullopt);
  }
  Report();
}

// The cars' paths are as long as a checkout's may make them, so that their labels run far
// across the picture, toward the drawings they keep clear of.
TEST_F(MainWindowPaintedTexts, TheSolidModelTwoFilesAndAfterASweep) {
  constexpr std::size_t kPath = 145;
  SolidModels();
  {
    auto window = WindowOn(InPathOfLength("PushDemo.gem", kPath));
    EveryScreen(*window, "PushDemo.gem with its solid model", kWide);
    // The walk sees the drawings the texts are to keep off.
    for (const char* glyph : {"steering wheel", "inset frame", "axis triad", "view directions"})
      EXPECT_TRUE(glyphs_.contains(glyph)) << glyph << " among " << testing::PrintToString(glyphs_);
  }
  DisplayOptions.Reset();
  auto window = WindowOn(InPathOfLength("CoilDemo.gem", kPath));
  ASSERT_TRUE(OpenCar(*window, InPathOfLength("CoilDemoMetric.gem", kPath)));
  EveryScreen(*window, "CoilDemo.gem and its metric twin", kWide);
  const QSize drawing = window->PaintBox1->size();
  for (const char* sweep : {"ComputeRideMenu", "ComputeRollMenu", "ComputeSteerMenu"}) {
    Pick(*window, sweep);
    QApplication::processEvents();
    Judge(*window, std::string("after ") + sweep);
    EXPECT_EQ(window->PaintBox1->size(), drawing) << "the drawing after " << sweep;
  }
  EveryScreen(*window, "after the sweeps", kWide);
  Report();
}

// A car in a folder whose name alone is 200 characters long: its file-name label shows
// the file's own name where the whole path does not fit, never running out of the picture
// or under an inset, on every screen at the wide size and at each fixed Form size.
TEST_F(MainWindowPaintedTexts, TheFileNameLabelOfACarInALongFolder) {
  const std::filesystem::path deep = folder.Path() / std::string(200, 'f');
  std::filesystem::create_directories(deep);
  std::filesystem::copy_file(Sample("CoilDemo.gem"), deep / "CoilDemo.gem");
  auto window = StartMainWindow(folder.Path().string());
  window->showNormal();
  window->resize(kWide);
  ASSERT_TRUE(OpenCar(*window, (deep / "CoilDemo.gem").string()));
  EveryScreen(*window, "CoilDemo.gem in a long folder", kWide);
  for (const tFixedFormSize& size : FixedFormSizes()) {
    Pick(*window, size.Item);
    EveryScreen(*window, std::string("CoilDemo.gem in a long folder at ") + size.Item, std::nullopt);
  }
  Report();
}

// The standard demonstration's path animated a few steps by the Animate button, each step's
// picture judged, and the picture once the button has stopped it: the whole drawing again.
TEST_F(MainWindowPaintedTexts, AnAnimationStepByStepAndAfterIt) {
  // The demonstration's car and path beside the program, as installed.
  for (const char* file : {"CoilDemo.gem", "Demo1.PTH"}) std::filesystem::copy_file(Sample(file), folder.Path() / file);
  auto window = StartMainWindow(folder.Path().string());
  window->showNormal();
  window->resize(kWide);
  Pick(*window, "DemoPopupSingle");
  Pick(*window, "UtilityAnimationDelayNone");
  QApplication::processEvents();
  ASSERT_TRUE(MainWindowState.PathOpen);
  const QSize drawing = window->PaintBox1->size();
  auto* animate = window->findChild<QPushButton*>("AnimateButton");
  ASSERT_NE(animate, nullptr);
  animate->click();
  for (int step = 1; step <= 4; ++step) {
    DelayTimerTimer(*window);
    Judge(*window, "animation step " + std::to_string(step));
  }
  animate->click();
  QApplication::processEvents();
  Judge(*window, "after the animation");
  EXPECT_EQ(window->PaintBox1->size(), drawing) << "the drawing after the animation";
  Report();
}

// Each installed dialog's pictures at its opening size, on a car that serves it; and those
// of the forms it opens as it opens. The cars are opened from a folder whose name alone is
// 200 characters long, so that every picture that names a car's file shows a name longer
// than fits.
TEST_F(PaintedTextsTest, EveryInstalledDialogsPictures) {
  std::vector<std::string> dialogs;
  for (const tInstalledDialog& dialog : InstalledDialogs()) dialogs.push_back(dialog.Class);
  const std::string deep = (folder.Path() / std::string(200, 'f')).string();
  std::filesystem::create_directories(deep);
  const auto notServed = OnTheirServingCars(
      dialogs, deep,
      [&](TMainForm& window, const tServingCar&, const std::string& dialogClass) {
        bool shown = false;
        OpenInstalledDialog(*FindInstalledDialog(dialogClass), window, [&](QDialog& form) {
          const std::string name = form.metaObject()->className();
          shown = shown || name == dialogClass;
          Judge(form, name);
        });
        return shown;
      },
      tCarWindowEnd::Dropped, tCarFiles::AllInTheFolder);
  EXPECT_EQ(notServed, std::vector<std::string>{}) << "no car serves these";
  Report();
}

}  // namespace
