// What a dialog's drawing finds is said after its paint, never in a box that opens inside
// it: a box opened there runs its own event loop in the middle of the paint, and the
// program dies when it closes. The dialogs are driven as a user at the desktop drives
// them: the desktop's own message boxes, each closed by its default button in its own
// modal loop, and the window painting between the keys typed. Each edit opens no box at a
// key and none inside a paint, and at most one box, once the box is left.
//   - The hub centre, whose tire drawing builds the hub from the camber and toe typed:
//     values a wheel cannot take and values at the edge of what it can.
//   - Every dialog the opener registry installs, on a car it serves: every number box it
//     shows typed with the largest and the smallest value the box accepts (and with 89
//     and -89 where it holds a wheel's angle), left, and the dialog painted again. What a
//     paint said is listed at the end of each dialog's walk.

#include <QPointer>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/forms/number_edit.h"
#include "core/forms/paint_box.h"
#include "mainwindow/forms/main_form.h"
#include "tests/forms_layout/program_window_fixture.h"
#include "tests/support/desktop_user.h"
#include "tests/support/form_driver.h"
#include "tests/support/installed_dialogs.h"
#include "tests/support/serving_cars.h"
#include "tests/support/typing.h"

using namespace installed_dialogs;
using testing_support::LetTheLoopComeRound;
using testing_support::ScopedDesktopMessageBoxes;
using testing_support::tShownBox;

namespace {

std::string Listed(const std::vector<tShownBox>& shown, std::size_t from, std::size_t to) {
  std::string listed;
  for (std::size_t k = from; k < to; ++k) listed += "\n  \"" + shown[k].Text + "\"";
  return listed;
}

void ExpectNoBoxInsideAPaint(const std::vector<tShownBox>& shown, std::size_t first, const std::string& when) {
  for (std::size_t k = first; k < shown.size(); ++k)
    EXPECT_FALSE(shown[k].InPaint) << when << ": a box opened inside a paint: \"" << shown[k].Text << "\"";
}

// The boxes an edit opened from its first key on (`first`): none at a key (`left`: the
// count when the box was left), none inside a paint, and at most one in all.
void ExpectAtMostOneBoxOnceLeft(const std::vector<tShownBox>& shown, std::size_t first, std::size_t left,
                                const std::string& edit) {
  ExpectNoBoxInsideAPaint(shown, first, edit);
  EXPECT_EQ(left, first) << edit << ": boxes opened at a key:" << Listed(shown, first, left);
  EXPECT_LE(shown.size() - first, 1u) << edit << ": more than one box:" << Listed(shown, first, shown.size());
}

// Puts the text back that the box showed, as a user types it over, and leaves the box.
void PutBack(QLineEdit& box, const QString& text) {
  box.setFocus(Qt::MouseFocusReason);
  box.selectAll();
  box.insert(text);
  testing_support::LeaveWithTabPainting(box);
}

using PaintMessages = ProgramWindowTest;

TEST_F(PaintMessages, TheHubCentreSaysWhatItsTireDrawingFoundOnceTheBoxIsLeft) {
  auto window = StartMainWindow(folder.Path().string());
  ASSERT_TRUE(OpenCar(*window, SamplePath("CoilDemo.gem")));
  const tInstalledDialog* hub = FindInstalledDialog("TGeoHubCenterForm");
  ASSERT_NE(hub, nullptr);
  ScopedDesktopMessageBoxes boxes;
  int edits = 0;
  const bool shown = OpenInstalledDialog(*hub, *window, [&](QDialog& form) {
    if (boxes.Close(form) || form.metaObject()->className() != hub->Class) return;
    LetTheLoopComeRound();
    EXPECT_EQ(boxes.Shown().size(), 0u) << "opening:" << Listed(boxes.Shown(), 0, boxes.Shown().size());
    // A wheel past flat and a figure beyond every number cannot be drawn: that is said, in
    // one box. A wheel nearly flat either way may be.
    const struct {
      const char* typed;
      std::size_t opens;  // boxes once the box is left; 0: at most one
    } cases[] = {{"100", 1}, {"1e400", 1}, {"89", 0}, {"-89", 0}};
    for (const char* name : {"CamberEdit", "ToesteerDegreesEdit"}) {
      auto& box = testing_support::Child<TNumberEdit>(form, name);
      const QString before = box.text();
      for (const auto& c : cases) {
        const std::string edit = std::string(name) + " typed " + c.typed;
        const std::size_t first = boxes.Shown().size();
        testing_support::TypeKeyByKeyPainting(box, c.typed);
        const std::size_t left = boxes.Shown().size();
        testing_support::LeaveWithTabPainting(box);
        ExpectAtMostOneBoxOnceLeft(boxes.Shown(), first, left, edit);
        if (c.opens > 0) {
          EXPECT_EQ(boxes.Shown().size() - first, c.opens) << edit << ": what went wrong is said";
        }
        ++edits;
        // Back at the car's own value the tire is drawn whole, without a word.
        const std::size_t back = boxes.Shown().size();
        PutBack(box, before);
        EXPECT_EQ(boxes.Shown().size(), back) << edit << ", then put back:" << Listed(boxes.Shown(), back, boxes.Shown().size());
      }
    }
  });
  EXPECT_TRUE(shown);
  EXPECT_EQ(edits, 8);
}

// The figure in the fewest keys: 1000000 as 1e6.
QString ShortestText(double value) {
  const QString plain = QString::number(value, 'g', 10);
  const QString scientific = QString::number(value, 'e', 9);  // 1.000000000e+06
  const qsizetype e = scientific.indexOf('e');
  QString mantissa = scientific.left(e);
  while (mantissa.endsWith('0')) mantissa.chop(1);
  if (mantissa.endsWith('.')) mantissa.chop(1);
  const QString sign = scientific[e + 1] == '-' ? "-" : "";
  QString power = scientific.mid(e + 2);
  while (power.size() > 1 && power.startsWith('0')) power.remove(0, 1);
  const QString shortest = mantissa + "e" + sign + power;
  return shortest.size() < plain.size() ? shortest : plain;
}

// What the box is typed with: the largest and the smallest value it accepts (a little
// inside an end the range refuses; a box of whole numbers takes its whole range, which may
// pass kLargestNumber), and 89 and -89 in a box of a wheel's angle.
std::vector<double> EndsOfRange(const TNumberEdit& box) {
  const tNumberRange& range = box.Range();
  const auto inside = [](double end, double towards) { return end + towards * std::max(1.0, std::fabs(end)) * 1e-3; };
  std::vector<double> ends = {range.BelowMaximum ? inside(range.Maximum, -1.0) : range.Maximum,
                              range.AboveMinimum ? inside(range.Minimum, 1.0) : range.Minimum};
  if (IsWheelAngle(range)) ends.insert(ends.end(), {89.0, -89.0});
  std::vector<double> once;
  for (const double end : ends)
    if (std::ranges::find(once, end) == once.end()) once.push_back(end);
  return once;
}

// Types the figure key by key in its fewest keys, and in full where the box takes whole
// numbers only and read no exponent.
QString TypeFigure(TNumberEdit& box, double value) {
  const QString shortest = ShortestText(value);
  testing_support::TypeKeyByKeyPainting(box, shortest);
  if (box.HoldsNumber() || !shortest.contains('e') || value != std::trunc(value)) return shortest;
  const QString full = QString::number(value, 'f', 0);
  testing_support::TypeKeyByKeyPainting(box, full);
  return full;
}

// Lets every picture of the form paint again, as a window that is uncovered does.
void PaintAgain(QWidget& form) {
  for (TPaintBox* picture : form.findChildren<TPaintBox*>())
    if (picture->isVisible()) picture->update();
  LetTheLoopComeRound();
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// A text a paint said: the dialog, the box being typed in, the figure typed.
struct tPaintText {
  std::string Dialog, Box, Typed, Text;
  bool operator==(const tPaintText&) const = default;
};

class EveryDialogsNumberBoxes : public ProgramWindowTest, public testing::WithParamInterface<std::string> {
protected:
  // Every number box the form shows, typed with the ends of its range and left, the form
  // painted again after each; then the box is put back.
  void WalkBoxes(QDialog& form, ScopedDesktopMessageBoxes& boxes) {
    const std::string dialog = GetParam();
    LetTheLoopComeRound();
    ExpectNoBoxInsideAPaint(boxes.Shown(), 0, dialog + " opening");
    KeepSaidInPaints(boxes, dialog, "(opening)", "");
    std::vector<QPointer<TNumberEdit>> shown;
    for (TNumberEdit* box : form.findChildren<TNumberEdit*>())
      if (box->isVisible() && box->isEnabled() && !box->isReadOnly()) shown.emplace_back(box);
    const auto typable = [&](const QPointer<TNumberEdit>& box) {
      return form.isVisible() && box && box->isVisible() && box->isEnabled();
    };
    for (const QPointer<TNumberEdit>& box : shown) {
      if (!typable(box)) continue;
      const std::string name = box->objectName().toStdString();
      const QString before = box->text();
      for (const double end : EndsOfRange(*box)) {
        if (!typable(box)) break;
        const std::size_t first = boxes.Shown().size();
        const std::string typed = TypeFigure(*box, end).toStdString();
        const std::size_t left = boxes.Shown().size();
        // Left, and the window paints again before the loop comes round (uncovered as the
        // focus moves): what the edit and its pictures found is one box.
        testing_support::LeaveWithTab(*box);
        PaintAgain(form);
        ExpectAtMostOneBoxOnceLeft(boxes.Shown(), first, left, dialog + " " + name + " typed " + typed);
        KeepSaidInPaints(boxes, dialog, name, typed);
        ++edits;
      }
      if (!typable(box)) continue;
      const std::size_t first = boxes.Shown().size();
      PutBack(*box, before);
      PaintAgain(form);
      ExpectAtMostOneBoxOnceLeft(boxes.Shown(), first, first, dialog + " " + name + " put back to " +
                                                                  before.toStdString());
      KeepSaidInPaints(boxes, dialog, name, "put back " + before.toStdString());
    }
  }

  void KeepSaidInPaints(const ScopedDesktopMessageBoxes& boxes, const std::string& dialog, const std::string& box,
                        const std::string& typed) {
    const std::vector<std::string>& said = boxes.SaidInPaints();
    for (; kept_ < said.size(); ++kept_) {
      tPaintText text{dialog, box, typed, FirstLine(said[kept_])};
      // A redraw says again what its picture says: once is enough for the list.
      if (std::ranges::find(paintTexts, text) == paintTexts.end()) paintTexts.push_back(std::move(text));
    }
  }

  int edits = 0;
  std::vector<tPaintText> paintTexts;

private:
  std::size_t kept_ = 0;
};

TEST_P(EveryDialogsNumberBoxes, AtTheEndsOfTheirRangesSayWhatThePaintsFoundOnceLeft) {
  const tInstalledDialog* dialog = FindInstalledDialog(GetParam());
  ASSERT_NE(dialog, nullptr);
  const bool shown = OnAServingCar(dialog->Class, folder.Path().string(), [&](TMainForm& window, const tServingCar&) {
    ScopedDesktopMessageBoxes boxes;
    return OpenInstalledDialog(*dialog, window, [&](QDialog& form) {
      if (boxes.Close(form) || form.metaObject()->className() != dialog->Class) return;
      WalkBoxes(form, boxes);
    });
  });
  EXPECT_TRUE(shown) << "no car serves it";
  // The list the walk found, for whoever mends what a drawing says.
  std::ostringstream listed;
  for (const tPaintText& said : paintTexts)
    listed << "said in a paint: " << said.Dialog << " | " << said.Box << " | " << said.Typed << " | " << said.Text
           << "\n";
  std::cout << listed.str() << GetParam() << ": " << edits << " edits\n";
}

INSTANTIATE_TEST_SUITE_P(EveryInstalledDialog, EveryDialogsNumberBoxes, testing::ValuesIn(InstalledDialogClasses()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
