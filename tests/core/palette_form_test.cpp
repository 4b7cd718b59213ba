/*
 * Drives the colour palette dialog from start to finish: each test installs a script, calls
 * PaletteDialog, and the script ticks, clicks or paints inside the open form and then ends it. The
 * script has to exist before the call, because the result comes back only once the dialog is done.
 * That result is the number picked, 0 for the background's own number, or -1 when nothing was
 * picked. Marks and the custom colour live in the program-wide VividColors and ProgramOptions, so
 * tests set them before the call and read them back after it.
 */
#include <QAction>
#include <QColorDialog>
#include <gtest/gtest.h>

#include "core/forms/palette_form.h"
#include "core/forms/small_dialogs_install.h"
#include "core/program_options.h"
#include "core/small_dialogs.h"
#include "core/vivid_colors.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_messages.h"
#include "tests/support/form_driver.h"

using namespace testing_support;
using platform::Answer;
using platform::RecordingCanvas;
using platform::ScopedScriptedMessages;

namespace {

// Keeps the global colour settings of one test from reaching the next: they are saved before the
// flags are cleared, and put back after the test whatever the dialog stored in them.
class Palette : public ::testing::Test {
protected:
  void SetUp() override {
    InstallSmallDialogs();
    savedFlags_ = VividColors.VividColorFlags;
    savedCustom_ = ProgramOptions.clCustom2;
    VividColors.VividColorFlags = {};
  }
  void TearDown() override {
    InstallSmallDialogHooks({});
    VividColors.VividColorFlags = savedFlags_;
    ProgramOptions.clCustom2 = savedCustom_;
  }

  // What box `number` draws while the form is showing.
  static RecordingCanvas Paint(QDialog& dialog, int number) {
    // The canvas has the size of a box, so a fill of the whole box is recorded as 0,0,73,33.
    RecordingCanvas canvas(73, 33);
    dynamic_cast<TPaletteForm&>(dialog).PaintBoxPaint(number, canvas);
    return canvas;
  }
  // A box counts as struck when its paint records a line; the frame is recorded as a Rectangle and
  // so does not count.
  static bool IsStruck(QDialog& dialog, int number) { return !Paint(dialog, number).CallsOf("LineTo").empty(); }

  std::array<bool, 16> savedFlags_{};
  platform::Color savedCustom_;
};

void ClickBox(QDialog& dialog, int number) {
  // Emits the box's signal directly, with no mouse event. The pick itself ends the dialog, so a
  // script needs no closing step after it.
  emit dynamic_cast<TPaletteForm&>(dialog).ColorBox(number)->Click();
}

}  // namespace

TEST_F(Palette, PicksTheNumberOfTheBoxOrZeroForTheBackgroundColour) {
  const struct {
    // Numbers are compared, not colours: on background 7, picking 8 gives 8 although both are the
    // same gray, while picking 7 gives 0.
    int background, picked, result;
  } cases[] = {{0, 4, 4}, {15, 15, 0}, {7, 7, 0}, {7, 8, 8}, {15, 23, 23}, {0, 28, 28}};
  for (const auto& c : cases) {
    ScopedFormScript script([&](QDialog& dialog) { ClickBox(dialog, c.picked); });
    EXPECT_EQ(PaletteDialog(1, c.background, true), c.result) << c.background << " " << c.picked;
  }
}

TEST_F(Palette, BoxesShowTheirColourOnTheBackground) {
  ScopedFormScript script([&](QDialog& dialog) {
    // The current colour gets the thick frame; others a one-pixel frame round the box.
    EXPECT_EQ(Paint(dialog, 4).calls, (std::vector<std::string>{
                                          "FillRect 0,0,73,33 brush=128,128,128",
                                          "Rectangle 2,2,71,31 pen=255,0,0 brush=128,128,128",
                                          "TextOut 10,5 ' Red' font=255,0,0",
                                      }));
    // The first call recorded is the background fill, so index 1 is the frame. Box 4 is the
    // current colour and its frame is drawn 2 pixels in (73 - 2 = 71, 33 - 2 = 31); box 1 is
    // framed at its full size.
    EXPECT_EQ(Paint(dialog, 1).calls[1], "Rectangle 0,0,73,33 pen=0,0,255 brush=128,128,128");
    // On gray, gray and "dark gray" (the same colour) read "White".
    EXPECT_EQ(Paint(dialog, 7).Texts(), std::vector<std::string>{"White"});
    EXPECT_EQ(Paint(dialog, 8).Texts(), std::vector<std::string>{"White"});
    EXPECT_EQ(Paint(dialog, 8).calls[1], "Rectangle 0,0,73,33 pen=255,255,255 brush=128,128,128");
    EXPECT_EQ(Paint(dialog, 22).Texts(), std::vector<std::string>{"Tire"});
    EXPECT_EQ(dynamic_cast<TPaletteForm&>(dialog).ColorBox(1)->toolTip(), "Choose  Blue");
    dialog.close();
  });
  // -1 differs from 0, which would mean that the background's number was picked.
  EXPECT_EQ(PaletteDialog(4, 7, true), -1);  // the close box is Cancel: nothing picked
}

TEST_F(Palette, PopUpMenuPicksColoursOneToFifteen) {
  const struct {
    const char* item;
    int number;
  } cases[] = {{"Blue1", 1}, {"navyN", 6}, {"Darkgray1", 8}, {"Teal1", 9}, {"Black1", 15}};
  for (const auto& c : cases) {
    // Triggering the action picks the colour without the menu being opened.
    ScopedFormScript script([&](QDialog& dialog) { Child<QAction>(dialog, c.item).trigger(); });
    EXPECT_EQ(PaletteDialog(1, 0, false), c.number) << c.item;
  }
}

TEST_F(Palette, ExtraColoursShowOnlyWhenAsked) {
  for (bool extra : {false, true}) {
    ScopedFormScript script([&](QDialog& dialog) {
      auto& form = dynamic_cast<TPaletteForm&>(dialog);
      // Visibility and layout are read inside the script, while the form is on the screen: a Qt
      // widget reports itself visible only when its window is shown too.
      EXPECT_EQ(form.size(), extra ? QSize(392, 480) : QSize(248, 401));
      EXPECT_EQ(form.VividColorsCheckBox->y(), extra ? 416 : 336);
      EXPECT_EQ(form.ColorBox(21)->isVisible(), extra);
      EXPECT_EQ(form.ColorBox(28)->isVisible(), extra);
      EXPECT_EQ(Child<QPushButton>(dialog, "Custom3Button").isVisible(), extra);
      EXPECT_TRUE(form.ColorBox(15)->isVisible());
      Click(dialog, "CancelButton");
    });
    EXPECT_EQ(PaletteDialog(1, 0, extra), -1);
  }
}

TEST_F(Palette, VividMarksAreKeptOnlyWhenAColourIsPicked) {
  VividColors.VividColorFlags[3] = true;
  // Cancel and the close box drop the marks made in the dialog.
  for (const char* how : {"CancelButton", "CloseBox"}) {
    ScopedFormScript script([&](QDialog& dialog) {
      EXPECT_TRUE(Child<QCheckBox>(dialog, "CheckBox3").isChecked());
      Child<QCheckBox>(dialog, "CheckBox5").setChecked(true);
      Child<QCheckBox>(dialog, "CheckBox3").setChecked(false);
      Child<QCheckBox>(dialog, "VividColorsCheckBox").setChecked(true);
      if (std::string(how) == "CloseBox")
        dialog.close();
      else
        Click(dialog, how);
    });
    PaletteDialog(2, 0, false);
    // Compared as a whole array: the untick of 3, the tick of 5 and the vivid mode in element 0
    // must all be dropped, leaving just the mark set before the dialog.
    std::array<bool, 16> expected{};
    expected[3] = true;
    EXPECT_EQ(VividColors.VividColorFlags, expected) << how;
  }
  // Picking keeps them.
  ScopedFormScript script([&](QDialog& dialog) {
    Child<QCheckBox>(dialog, "CheckBox5").setChecked(true);
    Child<QCheckBox>(dialog, "VividColorsCheckBox").setChecked(true);
    ClickBox(dialog, 9);
  });
  EXPECT_EQ(PaletteDialog(2, 0, false), 9);
  EXPECT_TRUE(VividColors.VividColorFlags[0]);
  // Mark 3 was set before the first dialog and survived both cancelled rounds, so it stands beside
  // the new mark 5 and the mode in element 0.
  EXPECT_TRUE(VividColors.VividColorFlags[3]);
  EXPECT_TRUE(VividColors.VividColorFlags[5]);
}

TEST_F(Palette, VividModeStrikesColoursNotMarkedVivid) {
  // One colour is marked beforehand because turning the mode on with none marked asks a question.
  VividColors.VividColorFlags[2] = true;
  ScopedFormScript script([&](QDialog& dialog) {
    EXPECT_FALSE(IsStruck(dialog, 1));
    EXPECT_FALSE(IsStruck(dialog, 21));
    Child<QCheckBox>(dialog, "VividColorsCheckBox").setChecked(true);
    EXPECT_TRUE(IsStruck(dialog, 1));
    EXPECT_FALSE(IsStruck(dialog, 2));
    EXPECT_TRUE(IsStruck(dialog, 21));
    // The stroke runs from corner to corner: 72,32 is the last pixel of a box of 73 by 33.
    EXPECT_EQ(Paint(dialog, 1).CallsOf("LineTo")[0], "LineTo 0,0-72,32 pen=255,0,0/1/Solid");
    Child<QCheckBox>(dialog, "CheckBox1").setChecked(true);
    EXPECT_FALSE(IsStruck(dialog, 1));
    Click(dialog, "CancelButton");
  });
  ScopedScriptedMessages messages;
  PaletteDialog(2, 0, true);
  EXPECT_TRUE(messages->log.empty());  // a colour was marked: no question
}

TEST_F(Palette, VividModeWithNoColourMarkedOffersToMarkAll) {
  for (Answer answer : {Answer::Yes, Answer::No}) {
    ScopedScriptedMessages messages({answer});
    const bool yes = answer == Answer::Yes;
    ScopedFormScript script([&](QDialog& dialog) {
      // The question is asked and answered within this call, so the loop below already sees its
      // outcome.
      Child<QCheckBox>(dialog, "VividColorsCheckBox").setChecked(true);
      for (int number = 1; number <= 15; ++number) {
        EXPECT_EQ(Child<QCheckBox>(dialog, qPrintable(QString("CheckBox%1").arg(number))).isChecked(), yes);
        EXPECT_EQ(IsStruck(dialog, number), !yes) << number;
      }
      // The flags array ends at 15, so the extra colours have no mark and stay struck even after
      // Yes.
      for (int number = 21; number <= 28; ++number) EXPECT_TRUE(IsStruck(dialog, number)) << number;
      Click(dialog, "CancelButton");
    });
    PaletteDialog(2, 0, true);
    EXPECT_EQ(messages->Questions(),
              std::vector<std::string>{"Palette: There are no colors marked as Vivid.\nDo you want to mark ALL colors "
                                       "as vivid?"});
  }
}

TEST_F(Palette, CustomColourChangesAtOnceEvenWhenCancelled) {
  for (bool confirm : {false, true}) {
    // Set anew in each round, since a confirmed colour stays in the options after the dialog.
    ProgramOptions.clCustom2 = {128, 255, 255};
    ScopedFormScript script([&](QDialog& dialog) {
      // The script runs for both dialogs: the click on Custom2Button opens the colour dialog,
      // which enters the script again while the outer run waits in Click. This branch handles the
      // inner dialog and returns; the outer run then goes on to its checks.
      if (auto* colours = qobject_cast<QColorDialog*>(&dialog)) {
        colours->setCurrentColor(QColor(10, 20, 30));
        if (confirm) colours->accept();
        return;
      }
      Click(dialog, "Custom2Button");
      // Box 26 shows the custom colour while the palette is still open, before Cancel is clicked.
      EXPECT_NE(Paint(dialog, 26).calls[1].find(confirm ? "pen=10,20,30" : "pen=128,255,255"), std::string::npos);
      Click(dialog, "CancelButton");
    });
    EXPECT_EQ(PaletteDialog(2, 0, true), -1);
    const platform::Color expected = confirm ? platform::Color{10, 20, 30} : platform::Color{128, 255, 255};
    EXPECT_EQ(ProgramOptions.clCustom2, expected);
  }
}
