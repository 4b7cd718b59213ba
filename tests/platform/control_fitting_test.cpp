// The fitting of hand-placed forms to their fonts, on small forms that show each fault:
// a window that lays a column out from its edge grows by what a text there needs, if at
// all, and then stands (it never grows again from its own new layout), and a caption
// stays level with the box it names when the boxes grow taller and push the rows below
// them down.

#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QWidget>

#include "platform/qt/control_fitting.h"

namespace {

// A form as the analysis forms are drawn: a column laid out from the window's right edge
// at each resize, whose check box's caption is longer than the column's width, and a
// picture filling the rest of the width beside it.
class tColumnForm : public QWidget {
public:
  tColumnForm() {
    check = new QCheckBox(QString(20, 'W'), this);
    picture = new QWidget(this);
    resize(400, 300);
    LayOut();
  }
  QCheckBox* check;
  QWidget* picture;

protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    LayOut();
  }

private:
  void LayOut() {
    check->setGeometry(width() - 96, 8, 75, 20);
    picture->setGeometry(8, 8, width() - 112, height() - 16);
  }
};

TEST(ControlFitting, AWindowWithAColumnAtItsEdgeGrowsByWhatItsTextNeedsAndStands) {
  tColumnForm form;
  const int need = platform::TextControlNeed(*form.check).width();
  ASSERT_GT(need, 75 + 21) << "the caption fits the column";
  form.show();  // a form fits itself as it shows, and lays itself out at each resize then
  platform::FitControls(form, platform::tFitGrowth::GrowWindow);
  EXPECT_EQ(platform::SizeBeforeGrowing(form), QSize(400, 300));
  // The check box shows its caption whole, inside the window.
  EXPECT_GE(form.check->width(), need);
  EXPECT_TRUE(form.rect().contains(form.check->geometry())) << form.width();
  // Grown by no more than what the caption needs beyond the column: the column's own
  // layout at the window's new width does not feed the growth.
  EXPECT_LE(form.width(), 400 + need - 75) << "the column's own layout fed the growth";
  // Fitting again (a text set, a layout asked for) keeps the size the window has.
  const QSize opened = form.size();
  platform::FitControls(form);
  EXPECT_EQ(form.size(), opened);
}

// Rows of captions and boxes as the small input forms draw them, each box 14 px high
// where the style draws it taller: the box grows and pushes the next row's box down, and
// each caption goes with its box.
TEST(ControlFitting, ACaptionStaysLevelWithItsBoxAsTheBoxesGrowAndMoveDown) {
  QWidget form;
  form.resize(300, 200);
  struct tRow {
    QLabel* Caption;
    QLineEdit* Box;
  };
  std::vector<tRow> rows;
  for (int row = 0; row < 4; ++row) {
    auto* caption = new QLabel(QString("Row %1").arg(row), &form);
    caption->setGeometry(8, 10 + row * 16, 60, 12);
    auto* box = new QLineEdit("1000", &form);
    box->setGeometry(72, 8 + row * 16, 80, 14);
    rows.push_back({caption, box});
  }
  // A unit after the last box.
  auto* unit = new QLabel("mm", &form);
  unit->setGeometry(156, 10 + 3 * 16, 30, 12);
  platform::FitControls(form);
  const auto middle = [](const QWidget& w) { return w.y() + w.height() / 2; };
  ASSERT_GT(rows[0].Box->height(), 14) << "the style draws boxes no taller than the design";
  for (std::size_t row = 0; row < rows.size(); ++row) {
    SCOPED_TRACE(row);
    EXPECT_LE(std::abs(middle(*rows[row].Caption) - middle(*rows[row].Box)), 1);
    if (row > 0) {
      EXPECT_GT(rows[row].Box->y(), rows[row - 1].Box->geometry().bottom());
    }
  }
  EXPECT_LE(std::abs(middle(*unit) - middle(*rows[3].Box)), 1);
}

}  // namespace
