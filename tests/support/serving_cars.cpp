#include "tests/support/serving_cars.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <algorithm>
#include <filesystem>
#include <map>

#include "core/data_array.h"
#include "geometry/display_options.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"
#include "tests/support/form_driver.h"

namespace installed_dialogs {

namespace {

// A point of the right corner and its left twin.
void SetBoth(TSuspensionGeometryRecord& g, int n, const tGeoPoint& p) {
  g.Points[static_cast<std::size_t>(n)] = g.Points[static_cast<std::size_t>(n + 100)] = p;
}

}  // namespace

void HalfShafts(TSuspensionGeometryRecord& g) {
  g.Want_Halfshaft = true;
  SetBoth(g, 37, {g.Points[10].X, 8.0, g.Points[10].Z});  // in-board joint
  SetBoth(g, 38, g.Points[10]);                            // at the hub
}

void DriveShaft(TSuspensionGeometryRecord& g) {
  g.Want_Halfshaft = true;
  g.Points[37] = {-40.0, 0.0, 12.0};          // on the chassis
  g.Points[38] = {0.0, 0.0, g.Points[10].Z};  // at the axle's centre
}

void BendingBar(TSuspensionGeometryRecord& g) {
  g.Want_Data_Pot = true;
  g.Attach_Poten = 4;                 // the pots on the bell cranks carry the bar
  SetBoth(g, 64, {-2.0, 7.5, 18.0});  // on the crank
  SetBoth(g, 63, {-2.0, 7.5, 24.0});  // the bar's end
}

void SpringOnLowerLink(TSuspensionGeometryRecord& g) {
  g.Attach_Spring = 7;
  const tGeoPoint a = g.Points[1], e = g.Points[5];
  SetBoth(g, 28, {(a.X + e.X) / 2, (a.Y + e.Y) / 2, (a.Z + e.Z) / 2});
}

void SteeringAxle(TSuspensionGeometryRecord& g) { g.SolidAxle_Steer = true; }
// A U-bar across the car ahead of the axle, its blades running back to drop links on
// the axle.
void AxleBar(TSuspensionGeometryRecord& g) {
  g.Want_Swaybar = true;
  SetBoth(g, 33, {-12.0, 14.0, 10.0});  // the bar's axis
  SetBoth(g, 34, {-12.0, 0.0, 10.0});   // its middle
  SetBoth(g, 35, {-2.0, 14.0, 10.0});   // the blade
  SetBoth(g, 36, {-2.0, 14.5, 4.7});    // the drop link's end on the axle
}
void ChassisTubesAtTheArms(TSuspensionGeometryRecord& g) {
  g.Want_Chassis_Tubes = true;
  // Each tube from the point beyond a pivot to the point beyond its twin pivot.
  const auto beyond = [&g](int a, int b) {
    const tGeoPoint &p = g.Points[static_cast<std::size_t>(a)], &q = g.Points[static_cast<std::size_t>(b)];
    return tGeoPoint{2.0 * p.X - q.X, 2.0 * p.Y - q.Y - 1.0, 2.0 * p.Z - q.Z};
  };
  const tGeoPoint tubes[4] = {beyond(1, 3), beyond(3, 1), beyond(4, 6), beyond(6, 4)};
  for (int k = 0; k < 4; ++k) SetBoth(g, 81 + k, tubes[k]);
  for (int k = 4; k < 8; ++k) SetBoth(g, 81 + k, {});
}
void SolidModels() { DisplayOptions.GeoDisplayOptions.SkPrime = 1; }

std::string TestCarPath(const std::string& name) { return std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name; }
std::string SamplePath(const std::string& name) { return std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + name; }

std::string EditedCopy(const std::string& path, const tCarEdit& edit, const std::string& folder, tCarFiles files) {
  if (!edit && files == tCarFiles::EditedInTheFolder) return path;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::string copy = folder + "/" + path.substr(path.find_last_of('/') + 1);
  if (!edit) {
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, error);
    return error ? std::string() : copy;
  }
  TSuspensionGeometryRecord g;
  if (!ReadNewGeometryFile(g, false, path)) return {};
  edit(g);
  return SaveNewGeometryFile(g, copy, false, true, false, false) ? copy : std::string();
}

const std::vector<tServingCar>& ServingCars() {
  const std::string fourLink = SamplePath("FourLinkNoLatDemo.gem");
  static const std::vector<tServingCar> cars = {
      {TestCarPath("double_aarm_front.gem")},
      {TestCarPath("pushrod_front.gem")},
      {TestCarPath("macpherson_front.gem")},
      {TestCarPath("four_link_panhard_rear.gem")},
      {SamplePath("FiveLinkIndepDemo.gem")},
      {SamplePath("DemoTbar.GEM")},
      {SamplePath("DemoUbar.GEM")},
      {SamplePath("FourLinkBendAxleDemo.gem")},
      {SamplePath("DragDemo.gem")},
      {SamplePath("PitmanArmDemo.gem")},
      {SamplePath("MultiMacDemo.gem")},
      {TestCarPath("watts_link_rear.gem")},
      {fourLink},
      {SamplePath("PushDemo.gem")},
      {SamplePath("TorqueArmDemo.gem")},
      {SamplePath("SteerLinkLowerForwardDemo.gem")},
      {SamplePath("CoilDemo.gem"), HalfShafts},
      {fourLink, DriveShaft},
      {SamplePath("PushDemo.gem"), BendingBar},
      {fourLink, SpringOnLowerLink},
      {fourLink, SteeringAxle},
      {fourLink, AxleBar},
      {TestCarPath("double_aarm_front.gem"), {}, fourLink},
      {TestCarPath("double_aarm_front.gem"), ChassisTubesAtTheArms, {}, SolidModels},
  };
  return cars;
}

const std::vector<tServingCar>& CarsServing(const std::string& dialogClass) {
  const std::string doubleAarm = TestCarPath("double_aarm_front.gem");
  // A solid rear axle located by a Panhard rod, its lower links meeting ahead of it in
  // plan view: where the roll axis starts and the axle's steer per sideways shift comes
  // from (parallel links meet nowhere).
  static const std::vector<tServingCar> solidAxle = {
      {TestCarPath("four_link_panhard_rear.gem"), [](TSuspensionGeometryRecord& g) {
         SetBoth(g, 1, {g.Points[1].X, g.Points[1].Y - 4.0, g.Points[1].Z});
       }}};
  // A position off the design height: what the roll-centre movement and the N-line
  // analyses compare with the design.
  static const std::vector<tServingCar> ridden = {{doubleAarm, {}, {}, {}, {.Ride = 0.5}}};
  // A ride sweep, whose positions the estimates and the stability demonstration read.
  static const std::vector<tServingCar> rideSweep = {{doubleAarm, {}, {}, {}, {}, "ComputeRideMenu"}};
  // A solid axle that steers at both ends.
  static const std::vector<tServingCar> steeringAxle = {{TestCarPath("demo88.gem")}};
  // The solid model drawn, which the origin dialog measures on; its chassis tubes half placed.
  static const std::vector<tServingCar> solidModel = {{doubleAarm, ChassisTubesAtTheArms, {}, SolidModels}};
  static const std::map<std::string, const std::vector<tServingCar>*> own = {
      {"TGeoRollAxisForm", &solidAxle},     {"TGeoRearAxleForcesForm", &solidAxle},
      {"TRearaxleForm", &solidAxle},        {"TZorurozeForm", &ridden},
      {"TGeoRCmovementForm", &ridden},      {"TGeoRCstableGeometryForm", &ridden},
      {"TGeoRCfundamentalForm", &ridden},   {"TGeoRCestimateForm", &rideSweep},
      {"TGeoRCstableDemoForm", &rideSweep}, {"TGeoSolidSteerForm", &steeringAxle},
      {"TGeoOriginForm", &solidModel},
  };
  const auto found = own.find(dialogClass);
  return found == own.end() ? ServingCars() : *found->second;
}

bool OpenServingCar(TMainForm& window, const tServingCar& car, const std::string& folder, tCarFiles files) {
  if (car.Options) car.Options();
  if (!OpenCar(window, EditedCopy(car.File, car.Edit, folder + "/cars", files), car.At)) return false;
  if (!car.Rear.empty() && !OpenRearCar(window, EditedCopy(car.Rear, {}, folder + "/cars", files))) return false;
  if (car.Sweep.empty()) return true;
  QAction* sweep = window.Command(car.Sweep.c_str());
  if (!sweep) return false;
  // The sweep's limits as the file gives them; any other form the item shows first (the
  // compute mode an item before chose asks for its own) closes unanswered, and nothing is swept.
  testing_support::ScopedFormScript limits([](QDialog& form) {
    if (auto* compute = form.findChild<QAbstractButton*>("ComputeButton")) compute->click();
  });
  sweep->trigger();
  auto& st = MainWindowState;
  return st.GeoFile(st.nGeoFeature).Geometry().tResults->GetNumberPoints() > 1;
}

bool OnAServingCar(const std::string& dialogClass, const std::string& folder,
                   const std::function<bool(TMainForm& window, const tServingCar& car)>& open, tCarFiles files) {
  return OnTheirServingCars(
             {dialogClass}, folder,
             [&](TMainForm& window, const tServingCar& car, const std::string&) { return open(window, car); },
             tCarWindowEnd::Dropped, files)
      .empty();
}

std::vector<std::string> OnTheirServingCars(
    const std::vector<std::string>& dialogClasses, const std::string& folder,
    const std::function<bool(TMainForm& window, const tServingCar& car, const std::string& dialogClass)>& open,
    tCarWindowEnd end, tCarFiles files) {
  // The dialogs waiting for a car, by the cars that serve them.
  std::vector<std::pair<const std::vector<tServingCar>*, std::vector<std::string>>> waiting;
  for (const std::string& dialogClass : dialogClasses) {
    const std::vector<tServingCar>* cars = &CarsServing(dialogClass);
    const auto kind = std::ranges::find(waiting, cars, &decltype(waiting)::value_type::first);
    if (kind == waiting.end())
      waiting.push_back({cars, {dialogClass}});
    else
      kind->second.push_back(dialogClass);
  }
  std::vector<std::string> unserved;
  for (auto& [cars, dialogs] : waiting) {
    for (auto car = cars->begin(); car != cars->end() && !dialogs.empty(); ++car) {
      const tDisplayOptions kept = DisplayOptions;
      auto window = StartMainWindow(folder);
      if (OpenServingCar(*window, *car, folder, files))
        std::erase_if(dialogs, [&](const std::string& dialogClass) { return open(*window, *car, dialogClass); });
      if (end == tCarWindowEnd::ClosedAsTheUserCloses) window->close();
      window.reset();
      DisplayOptions = kept;
    }
    unserved.insert(unserved.end(), dialogs.begin(), dialogs.end());
  }
  return unserved;
}

}  // namespace installed_dialogs
