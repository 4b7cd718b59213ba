// The contrast check the layout walks run under the desktop's looks, and the colour doors
// it holds the program to: a text is judged by the pixels of its place, and a colour the
// program gives a control comes with the partner that reads on it under any palette.

#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "core/forms/number_edit.h"
#include "platform/qt/readable_colours.h"
#include "tests/support/text_contrast.h"

using testing_support::ContrastFaults;
using testing_support::DesktopLooks;
using testing_support::MeasuredContrast;

namespace {

// The application's palette for a test's length, and what it was given back after.
class ScopedLook {
public:
  explicit ScopedLook(const QPalette& look) : before_(QApplication::palette()) { Set(look); }
  ~ScopedLook() { Set(before_); }
  ScopedLook(const ScopedLook&) = delete;
  ScopedLook& operator=(const ScopedLook&) = delete;

private:
  static void Set(const QPalette& palette) {
    QApplication::setPalette(palette);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
  }
  QPalette before_;
};

// The contrast of the control's text as the form shows it now.
double ShownContrast(QWidget& form, const QWidget& control) {
  const QImage picture = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
  return MeasuredContrast(picture, QRect(control.mapTo(&form, QPoint(3, 3)), control.size() - QSize(6, 6)));
}

std::vector<std::string> Described(const std::vector<testing_support::tContrastFault>& faults) {
  std::vector<std::string> described;
  for (const auto& fault : faults) described.push_back(fault.Look + ": " + fault.Control);
  return described;
}

TEST(TextContrastCheck, MeasuresATextByThePixelsThatStandOutFromItsBackground) {
  QImage picture(40, 20, QImage::Format_RGB32);
  const struct {
    const char* what;
    QColor background, ink;
    double least, most;
  } cases[] = {
      {"black on white", Qt::white, Qt::black, 20.9, 21.0},
      {"white on white", Qt::white, Qt::white, 1.0, 1.0},
      {"grey on black", Qt::black, QColor(128, 128, 128), 5.2, 5.4},
      {"white on yellow", Qt::yellow, Qt::white, 1.0, 1.1},
  };
  for (const auto& c : cases) {
    picture.fill(c.background);
    for (int x = 10; x < 14; ++x)
      for (int y = 5; y < 15; ++y) picture.setPixelColor(x, y, c.ink);  // a stroke, fewer pixels than the ground
    const double contrast = MeasuredContrast(picture, picture.rect());
    EXPECT_GE(contrast, c.least) << c.what;
    EXPECT_LE(contrast, c.most) << c.what;
  }
  EXPECT_EQ(MeasuredContrast(picture, QRect(100, 100, 5, 5)), 1.0) << "a place outside the picture";
}

// A box that paints its own white and leaves its text to the desktop shows white digits on
// white under a dark look; the program's number box, white or red, reads under every look,
// the one whose text and base are the same colour among them.
TEST(TextContrastCheck, FindsABoxThatPaintsOnlyItsBackgroundAndPassesTheNumberBoxes) {
  QDialog form;
  form.resize(300, 110);
  auto* halfDone = new QLineEdit("12.5", &form);
  halfDone->setObjectName("HalfDone");
  halfDone->setGeometry(10, 10, 120, 24);
  QPalette white = halfDone->palette();
  white.setColor(QPalette::Base, Qt::white);
  halfDone->setPalette(white);
  auto* taken = new TNumberEdit(&form);
  taken->setObjectName("Taken");
  taken->setGeometry(10, 40, 120, 24);
  taken->setText("7.25");
  auto* refused = new TNumberEdit(&form);
  refused->setObjectName("Refused");
  refused->setGeometry(10, 70, 120, 24);
  refused->setText("7.2x");
  form.show();
  ASSERT_EQ(refused->Background(), QColor(Qt::red));
  ASSERT_EQ(taken->Background(), QColor(Qt::white));
  EXPECT_EQ(Described(ContrastFaults(form)),
            (std::vector<std::string>{"dark: HalfDone", "high contrast: HalfDone", "text on its own base: HalfDone"}));
  // What the walks see is what the looks give: the box and its text under each, the
  // palette given back after.
  for (const testing_support::tDesktopLook& look : DesktopLooks()) {
    ScopedLook desktop(look.Palette);
    EXPECT_GE(ShownContrast(form, *taken), 15.0) << look.Name;
    EXPECT_GE(ShownContrast(form, *refused), 4.5) << look.Name;
    EXPECT_EQ(refused->Background(), QColor(Qt::red)) << look.Name;
    EXPECT_LT(ShownContrast(form, *halfDone), 4.5) << look.Name;
  }
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), form.palette().color(QPalette::Window));
}

TEST(ReadableColours, ABackgroundComesWithTheTextThatReadsOnItInEveryGroup) {
  for (const QColor& background : {QColor(Qt::white), QColor(Qt::red), QColor(Qt::yellow), QColor(Qt::cyan),
                                   QColor(192, 192, 192), QColor(Qt::black), QColor(Qt::blue), QColor(128, 128, 128)}) {
    QLabel label("1.25");
    platform::PaintBackground(label, background, QPalette::Window);
    EXPECT_TRUE(label.autoFillBackground());
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      EXPECT_EQ(label.palette().color(group, QPalette::Window), background);
      EXPECT_GE(platform::Contrast(label.palette().color(group, QPalette::WindowText), background), 4.5)
          << background.name().toStdString() << " group " << group;
    }
  }
  // A box's white and red keep black digits, as the designs show them.
  EXPECT_EQ(platform::TextColourOn(Qt::white), QColor(Qt::black));
  EXPECT_EQ(platform::TextColourOn(Qt::red), QColor(Qt::black));
  EXPECT_EQ(platform::TextColourOn(Qt::blue), QColor(Qt::white));
}

TEST(ReadableColours, AChosenTextColourIsKeptWhereItReadsAndShadedWhereItDoesNot) {
  const struct {
    QColor text, background;
    bool kept;
  } cases[] = {
      {Qt::blue, Qt::white, true},          {Qt::black, QColor(240, 240, 240), true},
      {Qt::red, QColor(53, 53, 53), false}, {Qt::black, QColor(53, 53, 53), false},
      {Qt::green, Qt::white, false},        {QColor(128, 128, 128), QColor(128, 128, 128), false},
  };
  for (const auto& c : cases) {
    const QColor shade = platform::ReadableShade(c.text, c.background);
    EXPECT_EQ(shade == c.text, c.kept) << c.text.name().toStdString() << " on " << c.background.name().toStdString();
    EXPECT_GE(platform::Contrast(shade, c.background), 4.5)
        << c.text.name().toStdString() << " on " << c.background.name().toStdString();
  }
  // A shade keeps its hue: a red warning stays red, only darker or lighter.
  const QColor red = platform::ReadableShade(Qt::red, QColor(240, 240, 240));
  EXPECT_GT(red.red(), 100);
  EXPECT_EQ(red.green(), red.blue());
  EXPECT_LT(red.green(), red.red());
}

// The warning colour follows the desktop: red on the form's own grey, a lighter red on a
// dark palette, and the palette's own text again when cleared.
TEST(ReadableColours, AChosenTextColourReadsThroughEveryChangeOfPalette) {
  QDialog form;
  form.resize(200, 60);
  auto* warning = new QLabel("The step did not converge", &form);
  warning->setObjectName("Warning");
  warning->setGeometry(5, 5, 190, 20);
  platform::PaintText(*warning, Qt::red);
  form.show();
  for (const testing_support::tDesktopLook& look : DesktopLooks()) {
    ScopedLook desktop(look.Palette);
    EXPECT_GE(ShownContrast(form, *warning), 4.5) << look.Name;
    const QColor shown = warning->palette().color(QPalette::WindowText);
    EXPECT_GE(shown.red(), shown.green()) << look.Name;
  }
  // A background painted later has the chosen colour read on it too.
  platform::PaintBackground(*warning, Qt::black, QPalette::Window);
  EXPECT_GE(platform::Contrast(warning->palette().color(QPalette::WindowText), Qt::black), 4.5);
  platform::ClearBackground(*warning, QPalette::Window);
  platform::ClearText(*warning);
  ScopedLook dark(DesktopLooks().front().Palette);
  EXPECT_EQ(warning->palette().color(QPalette::WindowText), DesktopLooks().front().Palette.color(QPalette::WindowText));
  EXPECT_EQ(warning->palette().color(QPalette::Window), DesktopLooks().front().Palette.color(QPalette::Window));
}

}  // namespace
