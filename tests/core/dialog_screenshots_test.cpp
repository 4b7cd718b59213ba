// Each shared dialog rendered offscreen to a PNG in the build's test output, for a
// reviewer to look at; the test checks that something was drawn.

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>
#include <set>

#include "core/forms/accept_cancel_form.h"
#include "core/forms/get_name_form.h"
#include "core/forms/get_real_form.h"
#include "core/forms/graph_data_form.h"
#include "core/forms/memo_lines.h"
#include "core/forms/palette_form.h"
#include "core/forms/pick_dir_form.h"
#include "core/forms/print_text_form.h"
#include "core/geometry_definitions.h"
#include "tests/support/form_driver.h"

using namespace testing_support;

namespace {

// Shows the form, grabs it and writes the picture; returns it.
QImage Screenshot(QDialog& form, const std::string& name) {
  QImage image;
  ScopedFormScript script([&](QDialog& dialog) {
    // Closing may bring up another form (the graph data dialog asks): only the first is kept.
    if (&dialog == &form) image = dialog.grab().toImage();
    dialog.close();
  });
  platform::ShowModal(form);
  const QString folder = QString(ZARIRIZ_TEST_OUTPUT) + "/screenshots";
  QDir().mkpath(folder);
  EXPECT_TRUE(image.save(folder + "/" + QString::fromStdString(name) + ".png")) << name;
  return image;
}

// A blank picture has one colour all over; a form shows frames, texts and controls.
int Colours(const QImage& image) {
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) colours.insert(image.pixel(x, y));
  return static_cast<int>(colours.size());
}

void ExpectDrawn(const QImage& image, const std::string& name) {
  EXPECT_GT(image.width(), 100) << name;
  EXPECT_GT(image.height(), 100) << name;
  EXPECT_GT(Colours(image), 8) << name;
}

}  // namespace

TEST(DialogScreenshots, EachSharedDialogRendersOffscreen) {
  {
    TGetRealForm form;
    form.CaptionText = "Enter Steering Box Ratio";
    form.DescripText = "Current Steering Box Ratio is 16.000";
    form.Value = 16;
    ExpectDrawn(Screenshot(form, "GetRealForm"), "GetRealForm");
  }
  {
    TGetNameForm form;
    form.CaptionText = "X axis description";
    form.DescripText = "Enter the description of the X axis";
    form.NameText = "Ride height, inch";
    ExpectDrawn(Screenshot(form, "GetNameForm"), "GetNameForm");
  }
  {
    TAcceptCancelForm form;
    ExpectDrawn(Screenshot(form, "AcceptCancelForm"), "AcceptCancelForm");
  }
  {
    TPickDir form;
    form.StartDirectory = QDir::tempPath().toStdString();
    ExpectDrawn(Screenshot(form, "PickDir"), "PickDir");
  }
  {
    QPlainTextEdit memo;
    std::vector<std::string> lines;
    ShowGeometryDefinition(13, lines);
    SetMemoLines(memo, lines);
    TPrintText form;
    form.PassMemo = &memo;
    ExpectDrawn(Screenshot(form, "PrintText"), "PrintText");
  }
  {
    TGeoGraphDataDialogForm form;
    form.GraphName = "Bump steer";
    form.DoGraph = true;
    form.GraphData.HaveXaxisRange = true;
    form.GraphData.XaxisMax = 3;
    form.GraphData.XaxisMin = -3;
    form.GraphData.XaxisDelta = 0.25;
    ExpectDrawn(Screenshot(form, "GeoGraphDataDialogForm"), "GeoGraphDataDialogForm");
  }
}

TEST(DialogScreenshots, PaletteShowsItsColours) {
  for (bool extra : {false, true}) {
    TPaletteForm form;
    form.ColorNumber = 4;
    form.BackColorNumber = 15;
    form.ShowExtraColors = extra;
    const std::string name = extra ? "PaletteFormExtra" : "PaletteForm";
    const QImage image = Screenshot(form, name);
    ExpectDrawn(image, name);
    // The boxes are filled with the background colour (black) and framed in their own.
    const QPoint blueBox = form.ColorBox(1)->mapTo(&form, QPoint(36, 20));
    EXPECT_EQ(image.pixelColor(blueBox), QColor(0, 0, 0)) << name;
    const QPoint blueFrame = form.ColorBox(1)->mapTo(&form, QPoint(36, 0));
    EXPECT_EQ(image.pixelColor(blueFrame), QColor(0, 0, 255)) << name;
  }
}
