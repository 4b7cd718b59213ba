// The loads and saves of a loaded file other than its own geometry file: the built-in
// demonstrations, old .geo files, setup-points files, the current-car file and the
// steering-program file. The loads run the same checks as a geometry-file load.

#include <string>
#include <vector>

#include "core/trace.h"
#include "geometry/current_car_file.h"
#include "geometry/demo_geometry.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/old_geometry_file.h"
#include "geometry/setup_points_file.h"
#include "platform/messages.h"

using platform::Lines;

bool tGeometryUnit::LoadGeometryDemoFile(int number, bool metric) {
  const std::string caller = "LoadGeometryDemoFile( " + std::to_string(number) + " )";
  Trace("O_GEOMTY  tGeometryUnit." + caller);
  auto& g = *record_;
  g.GeometryChanged = false;
  const bool loaded = number == kDemoSolidAxleRack || number == kDemoSolidAxlePitmanArm;
  if (loaded)
    DemoSolidAxleSteer(g, number == kDemoSolidAxlePitmanArm);
  else
    platform::ShowMessage(Lines({"ERROR in Demo file number " + std::to_string(number), "O_Geomty  LoadGeometryDemoFile"}),
                          platform::MessageKind::Error);
  SetSuspensionTypeFlags();
  // The demonstrations are built in inches.
  if (loaded && metric) {
    ConvertUnits(true);
    g.Description += " - Metric units";
  } else {
    g.Description += " - Standard units";
  }
  CheckSymmetryAfterLoad(Lines({"ERROR: Reading a DEMO file marked symmetric which is not symmetric ", caller}),
                         Lines({"The file has been marked Asymmetric", caller}));
  CheckAttachments("O_Geomty  " + caller);
  if (loaded) BackupPoints("LoadGeometryDemoFile");
  return loaded;
}

bool tGeometryUnit::ReadOldGeoFile(const std::string& fileName) {
  const bool read = LoadPellowFile(*record_, fileName);
  record_->GeometryChanged = false;
  return read;
}

bool tGeometryUnit::ReadSetupPointsFile(const std::string& fileName, std::vector<std::string>& memo) {
  return ::ReadSetupPointsFile(*record_, memo, fileName);
}

void tGeometryUnit::SaveGeometryCar(const std::string& fileName) {
  platform::ShowMessage("O_Geomty  tGeometryUnit.SaveGeometryCar( " + fileName + " )");
  const bool asymmetric = record_->Want_Asymmetric || VerifySymmetric(false, false);
  SaveCurrentCarFile(*record_, fileName, asymmetric);
}

bool tGeometryUnit::SaveSteeringProgramFile(const std::string& fileName) {
  return SaveTorvaneFile(*record_, fileName);
}
