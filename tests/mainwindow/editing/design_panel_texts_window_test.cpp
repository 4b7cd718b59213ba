// The design panel of the edit screen as a designer meets it on every template and
// demonstration in a wide window and in a narrow one, plain and with every design command of the Design and
// Build menus (and the design's slider where it has one): drawn on a recording canvas (by that canvas's own text
// metrics, so no font of the machine counts), no two of its texts or boxes cover each
// other and no caption or value is wider than its box or cut by the panel's edge.

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "geometry/sample_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/recording_canvas.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::MainWindowTest;

namespace {

struct tTextBox {
  platform::CanvasRect rect;
  std::string name, text;
};

bool Overlap(const platform::CanvasRect& a, const platform::CanvasRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

platform::CanvasRect RectIn(const QWidget& widget, const QWidget& panel) {
  const QPoint at = widget.mapTo(&panel, QPoint(0, 0));
  return {at.x(), at.y(), at.x() + widget.width(), at.y() + widget.height()};
}

std::string Shown(QString text) { return text.remove('&').toStdString(); }

// Draws the panel's texts as the panel places them: a caption takes the width of its
// text, a box (value box, button, up-down, bar) its whole place. Every failure names
// where it was met.
class tPanelDrawing {
public:
  tPanelDrawing(const QWidget& panel, std::string where) : panel_(panel), where_(std::move(where)) {}

  void Draw() {
    const platform::CanvasRect whole{0, 0, panel_.width(), panel_.height()};
    for (QWidget* w : panel_.findChildren<QWidget*>()) {
      if (!w->isVisibleTo(&panel_) || w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
      // An up-down is one box; its two arrows are its own.
      if (w->parentWidget() != &panel_ && w->parentWidget()->objectName().endsWith("UpDown")) continue;
      const platform::CanvasRect place = RectIn(*w, panel_);
      const std::string name = w->objectName().toStdString();
      // Inside its own panel, and that inside the design panel: nothing is cut.
      const QWidget* parent = w->parentWidget();
      const platform::CanvasRect room = parent == &panel_ ? whole : RectIn(*parent, panel_);
      EXPECT_TRUE(place.left >= room.left && place.top >= room.top && place.right <= room.right &&
                  place.bottom <= room.bottom)
          << where_ << ": " << name << " is cut by " << parent->objectName().toStdString();
      if (auto* label = qobject_cast<QLabel*>(w)) {
        Text(name, place, Shown(label->text()), false);
      } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        Text(name, place, edit->text().toStdString(), true);
      } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        Text(name, place, Shown(button->text()), true);
      } else if (w->objectName().endsWith("UpDown") || w->findChildren<QWidget*>().isEmpty()) {
        boxes_.push_back({place, name, ""});  // an up-down or a bar
      }
    }
    for (std::size_t i = 0; i < boxes_.size(); ++i)
      for (std::size_t j = i + 1; j < boxes_.size(); ++j)
        EXPECT_FALSE(Overlap(boxes_[i].rect, boxes_[j].rect))
            << where_ << ": " << boxes_[i].name << " '" << boxes_[i].text << "' and " << boxes_[j].name << " '"
            << boxes_[j].text << "'";
  }

  int Texts() const { return texts_; }

private:
  void Text(const std::string& name, const platform::CanvasRect& place, const std::string& text, bool box) {
    canvas_.TextOut(place.left, place.top, text);
    const int width = canvas_.TextWidth(text), height = canvas_.TextHeight(text);
    // A value box keeps a few pixels of its frame on each side.
    const int room = place.right - place.left - (box ? 4 : 0);
    EXPECT_LE(width, room) << where_ << ": " << name << " '" << text << "' is cut";
    if (!text.empty()) {
      EXPECT_LE(height, place.bottom - place.top) << where_ << ": " << name << " '" << text << "'";
    }
    if (!text.empty()) ++texts_;
    if (box || !text.empty())
      boxes_.push_back({box ? place : platform::CanvasRect{place.left, place.top, place.left + width, place.bottom},
                        name, text});
  }

  const QWidget& panel_;
  std::string where_;
  platform::RecordingCanvas canvas_{800, 400};
  std::vector<tTextBox> boxes_;
  int texts_ = 0;
};

std::string ItemOf(std::string handler) {
  if (handler.ends_with("Click")) handler.resize(handler.size() - 5);
  return handler;
}

// The items that show the design panel: plain editing, then each design and build target.
const char* const kDesignItems[] = {
    "FilesEditOneMenu",        "DesignExtendUpperMenu",       "DesignExtendLowerMenu",
    "DesignFitUpperMenu",      "DesignFitLowerMenu",          "DesignKingpinMenu",
    "DesignAckermannMenu",     "DesignSteeringTierodOutMenu", "DesignSteeringTierodInMenu",
    "DesignHalfshaftMenu",     "DesignInstantCenterMenu",     "DesignRollCenterMenu",
    "DesignSideViewMenu",      "DesignSolidRearaxleMenu",     "DesignSolidRearLowerAxleMenu",
    "DesignSolidRearLowerLinkMenu", "DesignSolidRearUpperAxleMenu", "DesignSolidRearUpperLinkMenu",
    "DesignSolidRearPanhardAxleMenu", "DesignSolidRearPanhardRodMenu", "BuildTireDiameterMenu",
    "BuildTrackWidthMenu",     "BuildCamberMenu",             "BuildKingpinMenu",
    "BuildCasterAngle",        "BuildKingpinCasterMenu",
};

// A set that also shows graphs, a table, a sweep or a map (or front and rear together)
// opens cars that other sets open too; what it shows besides would be computed again at
// every design and add nothing to the panel's texts.
bool ShowsMoreThanItsCars(const tDemoSet& set) {
  using K = tSampleStepKind;
  return std::any_of(set.Steps.begin(), set.Steps.end(), [](const tSampleStep& step) {
    return step.Kind == K::RollCentreGraphs || step.Kind == K::AckermannTable || step.Kind == K::RideIteration ||
           step.Kind == K::Map || step.Kind == K::MapReplayWrap || step.Kind == K::FrontRearLayout;
  });
}

// One window width a case: a wide window; a narrow one whose edit screen leaves the panel
// a narrow column; and the narrowest window with the wide edit screen, whose panel is as
// narrow.
class DesignPanelTexts : public MainWindowTest, public ::testing::WithParamInterface<int> {};

}  // namespace

TEST_P(DesignPanelTexts, NeverCoverEachOtherNorAreCut) {
  const int width = GetParam();
  const std::string programFolder = std::string(ZARIRIZ_PROGRAM_FOLDER) + "/";
  std::vector<std::string> openers;
  for (const tNewTemplate& entry : NewTemplates()) openers.push_back(ItemOf(entry.Handler));
  for (const tDemoSet& set : DemoSets())
    if (!set.Hidden && !ShowsMoreThanItsCars(set)) openers.push_back(ItemOf(set.Handler));
  auto& st = MainWindowState;
  int panels = 0, texts = 0;
  std::set<std::string> designsShown;
  for (const std::string& opener : openers) {
    auto window = StartWindow();
    window->resize(width, 760);
    st.ProgramDir = programFolder;
    // Questions and dialogs of the designs are declined: the panel is judged as shown.
    testing_support::ScopedFormScript decline{[](QDialog& dialog) { dialog.reject(); }};
    if (QAction* open = window->Command(opener.c_str()); open && open->isEnabled()) open->trigger();
    if (st.nGeoFiles < 1) continue;
    for (const char* item : kDesignItems) {
      QAction* action = window->Command(item);
      if (!action || !action->isEnabled()) continue;
      action->trigger();
      // As the command leaves it (with Implement and Cancel), then laid out anew (as a
      // resize does), which shows the design's slider too.
      for (const bool relaid : {false, true}) {
        if (relaid) {
          window->resize(width, 761);
          window->resize(width, 760);
        }
        QWidget* panel = window->ControlWidget("DesignPanel");
        if (!panel || !panel->isVisibleTo(window.get())) continue;
        tPanelDrawing drawing(*panel, opener + ", " + item + ", " + std::to_string(width) + " wide" +
                                          (relaid ? ", laid out anew" : ""));
        drawing.Draw();
        ++panels;
        texts += drawing.Texts();
        designsShown.insert(item);
        if (HasFailure()) return;  // one case tells what is wrong; the rest would repeat it
      }
    }
    messages->log.clear();
  }
  EXPECT_GT(panels, 50);
  // Captions, values and buttons: a panel laid out anew after its design has ended shows
  // the steering axis, track and arms without the design's lines.
  EXPECT_GT(texts, 8 * panels);
  EXPECT_GE(designsShown.size(), 15u);
}

INSTANTIATE_TEST_SUITE_P(Widths, DesignPanelTexts, ::testing::Values(1280, 900, 1000),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param) + "Wide"; });
