// The label classifier: a value's label begins with the name of its kind, and each
// kind has one display option (hidden, shown at its place, or shown at a location
// code). Kinds whose labels differ share an option where they show the same thing.

#include <array>

#include "body/values_store.h"
#include "geometry/display_options.h"
#include "platform/messages.h"

namespace {

using tValueOption = int TGeoDisplayOptionsRecord::*;

struct tValueKind {
  std::string_view prefix;
  tValueOption option;
};

// In test order: the first prefix that begins the label decides ("Steer-X" before
// "Steer", "Jack-Mot" before "Jack-CG", ...).
constexpr std::array kValueKinds{
    tValueKind{"Camber", &TGeoDisplayOptionsRecord::vCamber},
    tValueKind{"Steer-X", &TGeoDisplayOptionsRecord::vSterX},
    tValueKind{"Steer", &TGeoDisplayOptionsRecord::vSteer},
    tValueKind{"NetSt", &TGeoDisplayOptionsRecord::vNetSt},
    tValueKind{"Scrub", &TGeoDisplayOptionsRecord::vScrub},
    tValueKind{"NetScr", &TGeoDisplayOptionsRecord::vNetSc},
    tValueKind{"Rake", &TGeoDisplayOptionsRecord::vHubRake},
    tValueKind{"Ins.", &TGeoDisplayOptionsRecord::vIC},
    tValueKind{"Ins-Cen", &TGeoDisplayOptionsRecord::vRCscrub},
    tValueKind{"Tan.", &TGeoDisplayOptionsRecord::vTC},
    tValueKind{"Roll C", &TGeoDisplayOptionsRecord::vRC},
    tValueKind{"Jack-Mot", &TGeoDisplayOptionsRecord::vRCscrub},
    tValueKind{"Dudi R", &TGeoDisplayOptionsRecord::vRC},
    tValueKind{"Mnt.", &TGeoDisplayOptionsRecord::vMA},
    tValueKind{"Jack-CG", &TGeoDisplayOptionsRecord::vJack},
    tValueKind{"Jack-In", &TGeoDisplayOptionsRecord::vJaIn},
    tValueKind{"Jacking", &TGeoDisplayOptionsRecord::vChassis},
    tValueKind{"Moment", &TGeoDisplayOptionsRecord::vChassis},
    tValueKind{"Traj", &TGeoDisplayOptionsRecord::vTraj},
    tValueKind{"SVSA", &TGeoDisplayOptionsRecord::vSVSA},
    tValueKind{"SV-Mot", &TGeoDisplayOptionsRecord::vMot2IC},
    tValueKind{"M-SVSA", &TGeoDisplayOptionsRecord::vRCscrub},
    tValueKind{"Pitch", &TGeoDisplayOptionsRecord::vPitch},
    tValueKind{"AntiO", &TGeoDisplayOptionsRecord::vAntiO},
    tValueKind{"AntiI", &TGeoDisplayOptionsRecord::vAntiI},
    tValueKind{"Drive", &TGeoDisplayOptionsRecord::vDrive},
    tValueKind{"Spring", &TGeoDisplayOptionsRecord::vSpring},
    tValueKind{"Shock", &TGeoDisplayOptionsRecord::vShock},
    tValueKind{"2shock", &TGeoDisplayOptionsRecord::vData},
    tValueKind{"Poten", &TGeoDisplayOptionsRecord::vData},
    tValueKind{"Twist", &TGeoDisplayOptionsRecord::vBar},
    tValueKind{"ARBrat", &TGeoDisplayOptionsRecord::vBratio},
    tValueKind{"3rd", &TGeoDisplayOptionsRecord::vThird},
    tValueKind{"Cross", &TGeoDisplayOptionsRecord::vThird},
    tValueKind{"Rotate", &TGeoDisplayOptionsRecord::vPivRot},
    tValueKind{"Caster", &TGeoDisplayOptionsRecord::vCaster},
    tValueKind{"King", &TGeoDisplayOptionsRecord::vKingpin},
    tValueKind{"T-Spin", &TGeoDisplayOptionsRecord::vTspin},
    tValueKind{"C-Split", &TGeoDisplayOptionsRecord::vCsplit},
    tValueKind{"Index", &TGeoDisplayOptionsRecord::vIndex},
    tValueKind{"Plunge", &TGeoDisplayOptionsRecord::vPlunge},
    tValueKind{"Pinion", &TGeoDisplayOptionsRecord::vPlunge},
    tValueKind{"Clear1", &TGeoDisplayOptionsRecord::vClear},
    tValueKind{"Clear2", &TGeoDisplayOptionsRecord::vCler2},
    tValueKind{"Clear3", &TGeoDisplayOptionsRecord::vCler3},
    tValueKind{"Clear4", &TGeoDisplayOptionsRecord::vCler4},
    tValueKind{"Travel", &TGeoDisplayOptionsRecord::vTravl},
    tValueKind{"Point", &TGeoDisplayOptionsRecord::vPoint},
    tValueKind{"F.A.P.", &TGeoDisplayOptionsRecord::vPiSim},
    tValueKind{"FAP-SV", &TGeoDisplayOptionsRecord::vFAS},
    tValueKind{"Anti-O", &TGeoDisplayOptionsRecord::vAntiO},
    tValueKind{"Anti-I", &TGeoDisplayOptionsRecord::vAntiI},
    tValueKind{"Acker", &TGeoDisplayOptionsRecord::vAcker},
    tValueKind{"Load", &TGeoDisplayOptionsRecord::vLoads},
    tValueKind{"Tire", &TGeoDisplayOptionsRecord::vTires},
    tValueKind{"dIClng", &TGeoDisplayOptionsRecord::vIClen},
};

// A position value: ride, roll (the bare label) and steering.
bool IsPositionValue(std::string_view label) {
  return label.starts_with("Ride") || (label.starts_with("Roll") && label.size() <= 4) ||
         label.starts_with("Steering");
}

// Option 0 or less hides, 1 shows in place, 2 and more moves to its location code
// (the column keeps the side of the present place).
bool ApplyValueOption(int option, double& locateY, double& locateZ) {
  if (option <= 0) return false;
  if (option == 1) return true;
  int column = 0, row = 0;
  DecodeValueLocation(option, column, row);
  locateY = locateY >= 0.0 ? column : -column;
  locateZ = row;
  return true;
}

}  // namespace

bool ProcessValueByName(std::string_view label, double& locateY, double& locateZ) {
  const TGeoDisplayOptionsRecord& options = DisplayOptions.GeoDisplayOptions;
  if (IsPositionValue(label)) return options.vRide;
  for (const tValueKind& kind : kValueKinds)
    if (label.starts_with(kind.prefix)) return ApplyValueOption(options.*kind.option, locateY, locateZ);
  if (label.starts_with("Roll")) return true;
  if (label.starts_with("HubZ")) return false;
  platform::ShowMessage("O_3body  ProcessValueByName:  Name is \"" + std::string(label) + "\"",
                        platform::MessageKind::Warning);
  return true;
}
