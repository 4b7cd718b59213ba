// The judge of the layout tests: it must report what a person sees wrong and only that.
// A box is cut when it cannot show its whole text with the cursor after it: Qt then
// scrolls the text, and its first characters go out of sight.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

#include "tests/support/layout_faults.h"

namespace {

bool Reported(const QWidget& form, const std::string& what) {
  for (const testing_support::tLayoutFault& fault : testing_support::LayoutFaults(form))
    if (fault.What.starts_with(what)) return true;
  return false;
}

// The narrowest width at which the judge takes the control's text as whole.
int NarrowestWhole(QWidget& form, QWidget& control) {
  int width = 400;
  control.resize(width, control.minimumSizeHint().height());
  while (width > 1 && !Reported(form, "cut")) control.resize(--width, control.height());
  return width + 1;
}

TEST(LayoutFaults, ABoxIsCutExactlyWhenItScrollsItsText) {
  for (const char* text : {"-888.888", "  27.651", "W", "Track at hub 55.302"}) {
    QWidget form;
    form.resize(600, 100);
    auto* box = new QLineEdit(text, &form);
    box->move(4, 4);
    // How far the text is scrolled once the box is drawn with the cursor after its end
    // (drawing scrolls a text that does not fit, to keep the cursor in sight).
    const auto scrolled = [box, text] {
      const auto cursor = [box] {
        box->grab();
        return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
      };
      box->setCursorPosition(0);
      const int first = cursor();
      box->end(false);
      return box->fontMetrics().horizontalAdvance(text) - (cursor() - first);
    };
    const int width = NarrowestWhole(form, *box);
    box->resize(width, box->height());
    EXPECT_FALSE(Reported(form, "cut")) << text;
    EXPECT_EQ(scrolled(), 0) << text << " at " << width;
    box->resize(width - 1, box->height());
    EXPECT_GT(scrolled(), 0) << text << " at " << width - 1;
  }
}

TEST(LayoutFaults, ReportsOverlapsControlsOutsideTheirPanelAndLiteralAmpersands) {
  QWidget form;
  form.resize(300, 100);
  auto* a = new QLabel("Left", &form);
  auto* b = new QLabel("Right", &form);
  a->setGeometry(4, 4, 60, 20);
  b->setGeometry(70, 4, 60, 20);
  EXPECT_TRUE(testing_support::LayoutFaults(form).empty()) << testing_support::Describe(testing_support::LayoutFaults(form));
  b->move(60, 4);
  EXPECT_TRUE(Reported(form, "overlaps"));
  b->move(280, 4);
  EXPECT_TRUE(Reported(form, "outside"));
  b->move(70, 4);
  auto* caption = new QLabel("&X fore-aft", &form);
  caption->setGeometry(4, 40, 100, 20);
  EXPECT_TRUE(Reported(form, "ampersand"));
  auto* box = new QLineEdit(&form);
  box->setGeometry(110, 40, 60, 22);
  caption->setBuddy(box);
  EXPECT_FALSE(Reported(form, "ampersand")) << "a caption with a box shows its key letter underlined";
  auto* choice = new QComboBox(&form);
  choice->addItems({"Hub LBJ angle", "Build Lower A-arm - LBJ angle"});
  choice->setGeometry(180, 40, 40, 22);
  EXPECT_TRUE(Reported(form, "cut")) << "a choice narrower than its shown text";
  choice->resize(choice->sizeHint());
  EXPECT_FALSE(Reported(form, "cut")) << testing_support::Describe(testing_support::LayoutFaults(form));
}

// A label's text is judged by the text, framed as the label frames it: a label held to a
// width narrower than its text (a status bar's cell) is cut, one a pixel wider is not.
TEST(LayoutFaults, ALabelIsCutByItsTextAlsoWhenItIsHeldToAWidth) {
  for (const QFrame::Shape shape : {QFrame::NoFrame, QFrame::Panel})
    for (const int margin : {0, 3}) {
      QWidget form;
      form.resize(600, 100);
      auto* label = new QLabel("Feature File #2 DemoRoadCourseRun", &form);
      label->setFrameShape(shape);
      label->setFrameShadow(QFrame::Sunken);
      label->setMargin(margin);
      label->move(4, 4);
      const QSize whole = label->sizeHint();
      label->resize(whole);
      EXPECT_FALSE(Reported(form, "cut")) << shape << " " << margin;
      label->setFixedWidth(whole.width() - 1);
      EXPECT_TRUE(Reported(form, "cut")) << shape << " " << margin;
      label->setFixedWidth(whole.width() + 40);
      EXPECT_FALSE(Reported(form, "cut")) << shape << " " << margin;
    }
}

// A group's caption and a tab's caption are texts of the form: whole, and with no control
// of the group over them.
TEST(LayoutFaults, ReportsACaptionUnderAControlOrCut) {
  QWidget form;
  form.resize(400, 200);
  auto* group = new QGroupBox("Rear", &form);
  group->setGeometry(4, 4, 200, 60);
  auto* label = new QLabel("Ride", group);
  label->setGeometry(8, 2, 40, label->sizeHint().height());
  EXPECT_TRUE(Reported(form, "caption under")) << "a label on the caption's line";
  label->move(8, 30);
  EXPECT_TRUE(testing_support::LayoutFaults(form).empty()) << testing_support::Describe(testing_support::LayoutFaults(form));
  group->setTitle("Vehicle dynamics and the caption past the edge");
  EXPECT_TRUE(Reported(form, "caption cut"));
  group->setTitle("Rear");

  auto* tabs = new QTabWidget(&form);
  tabs->setGeometry(4, 80, 390, 100);
  tabs->addTab(new QWidget, "Front view");
  tabs->addTab(new QWidget, "Side view");
  form.show();
  EXPECT_FALSE(Reported(form, "caption")) << testing_support::Describe(testing_support::LayoutFaults(form));
  tabs->tabBar()->setElideMode(Qt::ElideRight);
  tabs->tabBar()->setUsesScrollButtons(false);
  tabs->resize(60, 100);
  QApplication::sendPostedEvents();
  EXPECT_TRUE(Reported(form, "caption cut")) << "tabs narrower than their captions";
}

}  // namespace
