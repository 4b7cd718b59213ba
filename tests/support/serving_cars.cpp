#include "tests/support/serving_cars.h"

#include <filesystem>

#include "geometry/display_options.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"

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
void AxleBar(TSuspensionGeometryRecord& g) { g.Want_Swaybar = true; }
void SolidModels() { DisplayOptions.GeoDisplayOptions.SkPrime = 1; }

std::string TestCarPath(const std::string& name) { return std::string(ZARIRIZ_TEST_DATA) + "/geometry/" + name; }
std::string SamplePath(const std::string& name) { return std::string(ZARIRIZ_SAMPLES_SOURCE) + "/" + name; }

std::string EditedCopy(const std::string& path, const tCarEdit& edit, const std::string& folder) {
  if (!edit) return path;
  TSuspensionGeometryRecord g;
  if (!ReadNewGeometryFile(g, false, path)) return {};
  edit(g);
  std::filesystem::create_directories(folder);
  const std::string copy = folder + "/" + path.substr(path.find_last_of('/') + 1);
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
      {TestCarPath("double_aarm_front.gem"), {}, {}, SolidModels},
  };
  return cars;
}

bool OpenServingCar(TMainForm& window, const tServingCar& car, const std::string& folder) {
  if (car.Options) car.Options();
  if (!OpenCar(window, EditedCopy(car.File, car.Edit, folder + "/cars"))) return false;
  return car.Rear.empty() || OpenRearCar(window, car.Rear);
}

}  // namespace installed_dialogs
