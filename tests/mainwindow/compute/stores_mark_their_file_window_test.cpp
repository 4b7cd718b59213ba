// Every place that writes into an open file's record marks the file by its content: a
// store that changes the record marks the file changed, so that closing it asks, and the
// same store made again on the saved file marks nothing. The places come from the
// program's registries where it has them (the Analysis, Reports and Build openers whose
// dialogs hand a record back, the installed forces editor of the front and rear files)
// and, for the commands that copy back on their own, from the list below. Three front
// cars and a rear are open throughout, as copies that may be saved. Every design and build
// of the Design and Build menus, accepted, stores values its file holds as they are.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>
#include <QAction>
#include <QDialog>

#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "geometry/point_access.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "mainwindow/build_menu/fixture_form_opener.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/rear_compute.h"
#include "mainwindow/editing/current_file.h"
#include "mainwindow/editing/design_panel.h"
#include "mainwindow/editing/design_panel_state.h"
#include "mainwindow/editing/forces_editor_hook.h"
#include "mainwindow/editing/move_points.h"
#include "mainwindow/editing/rotation_point.h"
#include "mainwindow/files/rear_files.h"
#include "mainwindow/reports/report_openers.h"
#include "mainwindow/shell/menu_table.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "views/forms/render_form.h"

using testing_support::Click;
using testing_support::MainWindowTest;
using testing_support::ScopedFormScript;
using testing_support::Type;

namespace {

constexpr int kRideSweep = 2, kOnePosition = 1;
constexpr const char* kFronts[] = {"double_aarm_front.gem", "pushrod_front.gem", "demo88.gem"};
constexpr const char* kRear = "four_link_panhard_rear.gem";

// A place that writes into a file: how the user makes the store, and the file it changes
// (a front file's number, or a rear file's as a negative number).
struct tStore {
  std::string name;
  std::function<void(TMainForm&)> store;
  int file = 1;
  std::function<void()> prepare = {};  // before the store is first made
};

tGeometryUnit& FileOf(int n) { return n > 0 ? MainWindowState.GeoFile(n) : MainWindowState.RearFile(-n); }

std::vector<int> OpenFiles() {
  std::vector<int> files;
  for (int k = 1; k <= MainWindowState.nGeoFiles; ++k) files.push_back(k);
  for (int k = 1; k <= MainWindowState.nRearFiles; ++k) files.push_back(-k);
  return files;
}

std::string NameOf(int n) { return (n > 0 ? "front " : "rear ") + std::to_string(n > 0 ? n : -n); }

// The dialogs of the rows, each handing back its copy with a note of the row it was
// opened from, so that the next opening of the same row changes nothing more.
class FakeDialogs {
public:
  explicit FakeDialogs(const std::vector<const tAnalysisRow*>& rows) {
    for (const tAnalysisRow* row : rows) {
      if (kept_.contains(row->Dialog)) continue;
      kept_[row->Dialog] = InstallAnalysisDialog(row->Dialog, [this](tAnalysisRequest& request) {
        request.Record.Data_Description[1] = "stored by " + item;
        request.Accepted = true;
      });
    }
  }
  ~FakeDialogs() {
    for (auto& [dialog, opener] : kept_) InstallAnalysisDialog(dialog, std::move(opener));
  }
  std::string item;

private:
  std::map<std::string, tAnalysisDialog> kept_;
};

class StoresMarkTheirFileTest : public MainWindowTest {
protected:
  std::unique_ptr<TMainForm> OpenCars() {
    auto window = StartWindow();
    for (const char* car : kFronts) {
      const std::string copy = folder.File(car);
      testing_support::WriteWholeFile(copy, testing_support::ReadWholeFile(testing_support::TestCar(car)));
      RunWithFile(*window, "FilesOpenMenu", copy);
    }
    MainWindowState.CurrentFileName = folder.File(kRear);
    testing_support::WriteWholeFile(MainWindowState.CurrentFileName,
                                    testing_support::ReadWholeFile(testing_support::TestCar(kRear)));
    EXPECT_TRUE(LoadGeoRearFile(false, *window));
    EXPECT_EQ(MainWindowState.nGeoFiles, 3);
    EXPECT_EQ(MainWindowState.nRearFiles, 1);
    return window;
  }

  // Every file that differs from its file on disk is saved: none is marked changed after.
  void SaveAll() {
    for (int n : OpenFiles()) {
      tGeometryUnit& file = FileOf(n);
      if (!file.DiffersFromSavedFile()) continue;
      messages->answers = {platform::Answer::Yes};  // overwrite the copy
      ASSERT_TRUE(file.SaveGeometryFile("", false, false, false)) << NameOf(n);
      ASSERT_FALSE(file.Geometry().GeometryChanged) << NameOf(n);
    }
    messages->log.clear();
  }

  // The file of each row that suits its checks.
  static int SuitingFront(const tAnalysisRow& row) {
    for (int k = 1; k <= MainWindowState.nGeoFiles; ++k) {
      const TSuspensionGeometryRecord& g = MainWindowState.GeoFile(k).Geometry();
      if (AnalysisSuits(row.Checks[0], g) && AnalysisSuits(row.Checks[1], g)) return k;
    }
    return 0;
  }

  std::unique_ptr<FakeDialogs> fakes;
};

TEST_F(StoresMarkTheirFileTest, EveryStoreMarksItsFileByContent) {
  auto window = OpenCars();

  // The openers of the registries whose dialogs may hand a changed record back.
  std::vector<const tAnalysisRow*> rows;
  std::vector<tStore> stores;
  const auto addRows = [&](std::span<const tAnalysisRow> registry, bool reports) {
    for (const tAnalysisRow& row : registry) {
      if (!row.Accept) continue;
      rows.push_back(&row);
      const int k = SuitingFront(row);
      if (k == 0) {
        ADD_FAILURE() << "no open car suits " << row.Item;
        continue;
      }
      stores.push_back({row.Item,
                        [&row, k, reports, this](TMainForm& w) {
                          SetFeatureFile(k, w);
                          fakes->item = row.Item;
                          if (reports) OpenReportDialog(row.Item, w);
                          else OpenAnalysisRow(row, w);
                        },
                        k});
    }
  };
  addRows(AnalysisRows(), false);
  addRows(ReportOpenerRows(), true);
  addRows(FixtureOpenerRows(), false);
  fakes = std::make_unique<FakeDialogs>(rows);

  // The forces editor, installed by its layer; here one that sets the right spring.
  const tForcesEditorWindow keptEditor = InstallForcesEditor([](tForcesEditorRequest& request) {
    request.Record.RightSpring.SetSimpleRate(444.444);
    request.Accepted = true;
  });
  stores.push_back({"Edit > Forces", [](TMainForm& w) {
                      SetFeatureFile(1, w);
                      DoEditForces(0, w);
                    }});
  stores.push_back({"Rear > Forces", [](TMainForm& w) { GeoRearEditForces(w); }, -1});

  // The commands that copy back on their own.
  stores.push_back({"Compute > Ride iteration: the limits dialog", [](TMainForm& w) {
                      ScopedFormScript script([](QDialog& form) {
                        if (form.objectName() != "GetIterForm") return;
                        Type(form, "RideStartEdit", "-1");
                        Type(form, "RideFinishEdit", "1");
                        Type(form, "RideDeltaEdit", "1");
                        Click(form, "ComputeButton");
                      });
                      w.Command("ComputeRideMenu")->trigger();
                      EXPECT_EQ(script.Shown().size(), 1u);
                    }});
  // A sweep gives every shown file the program's ranges: file 2 had its own.
  stores.push_back({"a sweep's copy of the ranges into each file",
                    [](TMainForm& w) {
                      auto& c = MainWindowState.Compute;
                      c.CurrentCompute = kRideSweep;
                      c.PreviousCompute = kOnePosition;
                      GEOiterateCompute(false, w);
                    },
                    2, [] { MainWindowState.GeoFile(2).Geometry().Ride_Start = -0.5; }});
  stores.push_back({"the rear compute's copy of the ranges",
                    [](TMainForm& w) {
                      auto& c = MainWindowState.Compute;
                      c.CurrentCompute = kRideSweep;
                      SolveCarInForce("StoresMarkTheirFile", w);
                      c.CurrentCompute = kOnePosition;
                    },
                    -1, [] { MainWindowState.RearFile(1).Geometry().Ride_Start = -0.25; }});
  stores.push_back({"Accept in the shaded 3-D window", [](TMainForm& w) {
                      SetFeatureFile(1, w);
                      // The window opens on a file that draws its solid model (a switch of
                      // the run, not of the file).
                      bool& solid = MainWindowState.GeoFile(1).Geometry().Prime3D_Wanted;
                      solid = true;
                      ScopedFormScript script([](QDialog& dialog) {
                        if (dialog.objectName() != "DavOraviv3aForm") return;
                        auto& form = dynamic_cast<TDavOraviv3aForm&>(dialog);
                        form.Geometry.SKP[1][1] = 2.5;  // a part's size
                        Click(form, "AcceptButton");
                      });
                      w.Command("AnalysisRender3D")->trigger();
                      EXPECT_EQ(script.Shown().size(), 1u);
                      solid = false;
                    }});
  stores.push_back({"Parts > Chassis frame to Mounts", [this](TMainForm& w) {
                      SetFeatureFile(1, w);
                      MainWindowState.Display.EditSides = 0;
                      messages->answers = {platform::Answer::Yes};  // Do you ACCEPT these points?
                      w.Command("EditPartsChassisAdjacent")->trigger();
                      // The command's own question only: no internal state is reported.
                      EXPECT_EQ(messages->Messages(), std::vector<std::string>{});
                      EXPECT_EQ(MainWindowState.Compute.CurrentCompute, kOnePosition);
                    }});
  stores.push_back({"Edit > Wheel calculator", [this](TMainForm& w) {
                      SetFeatureFile(1, w);
                      messages->answers = {platform::Answer::Yes};  // calculate the fixture points
                      ScopedFormScript script([](QDialog& form) {
                        Type(form, "OffsetEdit", "1.5");
                        Type(form, "SpacerEdit", "0.75");
                        Click(form, "AcceptButton");
                      });
                      w.Command("EditWheelCalculatorBoth")->trigger();
                      EXPECT_EQ(script.Shown().size(), 1u);
                    }});
  stores.push_back({"Build > Move points", [](TMainForm& w) {
                      SetFeatureFile(1, w);
                      BuildMovePointsClick(w, [](TSuspensionGeometryRecord& copy) {
                        copy.Points[1].X = 10.125;
                        return true;
                      });
                    }});
  stores.push_back({"Compute > Rotation Point", [](TMainForm& w) {
                      SetFeatureFile(1, w);
                      ComputeRotationPointMenuClick(w, [](TSuspensionGeometryRecord& copy, double, double, double) {
                        copy.Points[97] = {1.5, 0.0, 10.0};
                        return true;
                      });
                    }});

  for (const tStore& s : stores) {
    SCOPED_TRACE(s.name);
    if (s.prepare) s.prepare();
    SaveAll();
    s.store(*window);
    tGeometryUnit& target = FileOf(s.file);
    EXPECT_TRUE(target.DiffersFromSavedFile()) << "the store changed nothing in " << NameOf(s.file);
    for (int n : OpenFiles())
      EXPECT_EQ(FileOf(n).Geometry().GeometryChanged, FileOf(n).DiffersFromSavedFile()) << NameOf(n);
    // The same store on the saved files changes nothing and marks nothing.
    SaveAll();
    s.store(*window);
    for (int n : OpenFiles()) EXPECT_FALSE(FileOf(n).Geometry().GeometryChanged) << NameOf(n);
  }
  InstallForcesEditor(keptEditor);
}

// Every design and build target of the Design and Build menus on a car it suits, started
// from its menu with Yes to each of its questions and accepted with Implement, its shown
// values moved by a step that is not a value of the file: what the design stores marks its
// file by content, and holds what the file will hold, at the file's precision.
TEST_F(StoresMarkTheirFileTest, EveryDesignAndBuildStoresSettledValuesAndMarksItsFile) {
  auto window = StartWindow();
  // A double A-arm, one with halfshafts, a strut and a solid rear axle.
  const char* const cars[] = {"double_aarm_front.gem", "pushrod_front.gem", "macpherson_front.gem", kRear};
  for (const char* car : cars) {
    const std::string copy = folder.File(car);
    testing_support::WriteWholeFile(copy, testing_support::ReadWholeFile(testing_support::TestCar(car)));
    RunWithFile(*window, "FilesOpenMenu", copy);
  }
  ASSERT_EQ(MainWindowState.nGeoFiles, 4);
  MainWindowState.GeoFile(2).Geometry().Want_Halfshaft = true;
  MainWindowState.GeoFile(2).AcceptEdit();

  std::vector<std::string> menuItems;
  for (const tMenuEntry& entry : MainMenuTable()) menuItems.push_back(entry.Name);
  int walked = 0;
  for (const tDesignCommand& command : DesignCommands()) {
    SCOPED_TRACE(command.Item);
    ASSERT_NE(std::ranges::find(menuItems, command.Item), menuItems.end()) << "not an item of the menus";
    int k = 0;
    for (int n = 1; n <= MainWindowState.nGeoFiles && k == 0; ++n) {
      SetFeatureFile(n, *window);
      if (CurrentFileSuits(command.Suits, nullptr)) k = n;
    }
    ASSERT_NE(k, 0) << "no open car suits it";
    SetFeatureFile(k, *window);
    SaveAll();
    tGeometryUnit& file = MainWindowState.GeoFile(k);
    // The points as opened (those the program places itself after a read among them).
    const tPointTable opened = file.Geometry().Points;
    const auto markFollowsTheContent = [&](const char* when) {
      for (int n : OpenFiles())
        EXPECT_EQ(FileOf(n).Geometry().GeometryChanged, FileOf(n).DiffersFromSavedFile()) << NameOf(n) << " " << when;
      // The values settled; the hub points, which the program places from the wheel
      // values, may also stand where it places them from the settled values.
      TSuspensionGeometryRecord settled = file.Geometry();
      SettleFileValues(settled);
      TSuspensionGeometryRecord placed = settled;
      SetHubPoints(placed);
      for (std::size_t p = 0; p < settled.Points.size(); ++p) {
        const tGeoPoint &held = file.Geometry().Points[p], &saved = settled.Points[p], &was = opened[p];
        const auto same = [&held](const tGeoPoint& other) {
          return held.X == other.X && held.Y == other.Y && held.Z == other.Z;
        };
        if (same(was) || same(placed.Points[p])) continue;
        EXPECT_TRUE(same(saved))
            << "point " << p << " holds " << held.Y << ", " << held.Z << " where its file holds " << saved.Y << ", "
            << saved.Z << " " << when;
      }
    };
    messages->answers.assign(20, platform::Answer::Yes);
    ChooseMenuItem(*window, command.Item);
    ASSERT_EQ(MainWindowState.Display.DesignNumber, command.Design);
    markFollowsTheContent("once the design opened");
    for (int line = 1; line <= kDesignValueLines; ++line) {
      const auto i = static_cast<std::size_t>(line);
      if (DesignPanelState.EditShown[i]) DesignPanelState.DesignValue[i] += 0.0123456789;
    }
    Click(*window, "ImplementButton");
    markFollowsTheContent("once implemented");
    ++walked;
  }
  EXPECT_EQ(walked, static_cast<int>(DesignCommands().size()));
}

}  // namespace
