// The printer canvas set-up form as a user drives it: the sizes it shows, a canvas size
// of 0 taken from the printer page, whole numbers typed in and anything else refused
// with a red edit, and a font chosen in the font dialog.

#include <QFontDialog>
#include <gtest/gtest.h>

#include "mainwindow/shell/forms/printer_canvas_setup_form.h"
#include "tests/support/form_driver.h"

using testing_support::Child;
using testing_support::Click;
using testing_support::ScopedFormScript;
using testing_support::Type;

TEST(PrinterCanvasSetupForm, ShowsTheSizesTakesWholeNumbersAndAFont) {
  TPrinterCanvasSetupForm form;
  form.ScreenWidth = 1280;
  form.ScreenHeight = 1024;
  form.CanvasWidth = 0;
  form.CanvasHeight = 3000;
  form.PrinterPage = QSize(4000, 5000);
  ScopedFormScript script([](QDialog& dialog) {
    if (auto* fonts = qobject_cast<QFontDialog*>(&dialog)) {
      QFont chosen = fonts->currentFont();
      chosen.setPointSize(14);
      fonts->setCurrentFont(chosen);
      dialog.setResult(QDialog::Accepted);
      return;
    }
    auto& f = dynamic_cast<TPrinterCanvasSetupForm&>(dialog);
    EXPECT_EQ(f.ScreenLabel->text(), "Screen is 1280 by 1024");
    EXPECT_EQ(f.OriginalWidthLabel->text(), "Originally 0");
    EXPECT_EQ(f.OriginalHeightLabel->text(), "Originally 3000");
    EXPECT_EQ(f.PrinterLabel->text(), "Printer is 4000 by 5000");
    // A width of 0 is the page's; the height stands.
    EXPECT_EQ(f.CanvasWidthEdit->text(), "4000");
    EXPECT_EQ(f.CanvasHeightEdit->text(), "3000");
    EXPECT_EQ(f.CanvasWidth, 4000);

    Type(f, "CanvasWidthEdit", "3500");
    testing_support::Leave(f, "CanvasWidthEdit");
    EXPECT_EQ(f.CanvasWidth, 3500);
    EXPECT_EQ(f.CanvasWidthEdit->Background(), QColor(Qt::white));
    for (const char* bad : {"35x", "12.5", ""}) {
      Type(f, "CanvasWidthEdit", bad);
      EXPECT_EQ(f.CanvasWidth, 3500) << bad;
      EXPECT_EQ(f.CanvasWidthEdit->Background(), QColor(Qt::red)) << bad;
    }
    Type(f, "CanvasHeightEdit", "2500");
    Click(f, "FontButton");
    // Done waits while the width is red; typed again, it lets the form go.
    Click(f, "DoneButton");
    EXPECT_TRUE(f.isVisible());
    Type(f, "CanvasWidthEdit", "3500");
    Click(f, "DoneButton");
  });
  platform::ShowModal(form);
  EXPECT_EQ(script.Shown().size(), 2u);
  EXPECT_EQ(form.CanvasWidth, 3500);
  EXPECT_EQ(form.CanvasHeight, 2500);
  EXPECT_EQ(form.CanvasFont.pointSize(), 14);
}
