#include "jigs/jig_double_aa_preparation.h"

#include <cstddef>

#include "geometry/geometry_record.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_part_jigs.h"

bool CalculateJigDoubleAA(TSuspensionGeometryRecord& g, int side) {
  const bool left = side == 2;
  bool made = true;
  if (!(left ? g.Have_LeftLower : g.Have_RightLower)) made = CalculateJigLower(g, side, {}) && made;
  if (!(left ? g.Have_LeftUpper : g.Have_RightUpper)) made = CalculateJigUpper(g, side, {}) && made;
  if (!(left ? g.Have_LeftFix : g.Have_RightFix)) made = CalculateJigUpright(g, side, {}) && made;
  // The targets start from the car as it stands: its settings, the caster of its last
  // solution and where its tire meets the ground.
  SetAssembleCamber(left ? g.Camber_Setting_Unload : g.Camber_Setting_Loaded);
  SetAssembleCaster(left ? g.tSuspenLeft.Caster : g.tSuspenRight.Caster);
  SetAssembleToesteer(left ? g.Toe_Setting_Unload : g.Toe_Setting_Loaded);
  SetAssembleHalftrack((left ? g.Track_Unload : g.Track_Loaded) * 0.5);
  SetAssembleForeaft(g.Points[static_cast<std::size_t>(left ? LeftTwin(13) : 13)].X);
  return made;
}
