// While a design asks whether to implement its change, the panel beside the question shows
// the file the design runs on: its slider stands at that file's value, in its units, also
// after the same design ran on another file and was cancelled.

#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"

using testing_support::MainWindowTest;

namespace {

std::string Sample(const char* name) { return std::string(ZARIRIZ_PROGRAM_FOLDER) + "/" + name; }

double TieRodLength(const TSuspensionGeometryRecord& g) {
  const tGeoPoint &s = g.Points[8], &t = g.Points[9];
  return std::hypot(s.X - t.X, s.Y - t.Y, s.Z - t.Z);
}

// Reads the slider box as each design question is asked, then answers as the script does.
class tSliderAtQuestion : public platform::MessageHandler {
public:
  tSliderAtQuestion(TMainForm& window, platform::MessageHandler& script) : window_(window), script_(script) {}
  void Show(platform::MessageKind kind, const std::string& text) override { script_.Show(kind, text); }
  platform::Answer Ask(const std::string& text, platform::Buttons buttons, platform::Answer safe) override {
    if (text.starts_with("Do you want to implement the DESIGN change?"))
      if (auto* box = window_.ControlWidget("DesignPanel")->findChild<QLineEdit*>("DesignSliderEdit"))
        Shown.push_back(box->text().toStdString());
    return script_.Ask(text, buttons, safe);
  }
  std::vector<std::string> Shown;

private:
  TMainForm& window_;
  platform::MessageHandler& script_;
};

}  // namespace

TEST_F(MainWindowTest, TheSliderShowsTheCurrentFilesValueWhileTheDesignAsks) {
  auto window = StartWindow();
  tSliderAtQuestion reader(*window, *messages);
  const platform::ScopedMessageRoute route(reader);
  for (const char* file : {"MacDemos.gem", "CoilDemo.gem", "CoilDemoMetric.gem"}) {
    SCOPED_TRACE(file);
    RunWithFile(*window, "FilesOpenMenu", Sample(file));
    const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(MainWindowState.nGeoFeature).Geometry();
    for (const char* design : {"DesignSteeringTierodOutMenu", "DesignSteeringTierodInMenu"}) {
      SCOPED_TRACE(design);
      reader.Shown.clear();
      messages->answers = {platform::Answer::No};
      Run(*window, design);
      ASSERT_EQ(reader.Shown.size(), 1u);
      ASSERT_FALSE(reader.Shown[0].empty()) << "the slider box is not filled yet";
      EXPECT_NEAR(std::stod(reader.Shown[0]), TieRodLength(g), 5e-3) << reader.Shown[0];
      window->ControlWidget("DesignPanel")->findChild<QPushButton*>("CancelDesignButton")->click();
    }
  }
}
