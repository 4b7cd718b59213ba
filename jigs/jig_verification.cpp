/*
 * Holds a car's points against its stored assembly solutions, and rebuilds one side's jigs on a
 * copy to see whether they still fit. The first check walks a table of six points for the right
 * side and then the left, with a message for each mismatch. The second runs three jig calculations
 * and weighs their results by the assembly settings.
 */
#include "jigs/jig_verification.h"

#include <cmath>
#include <memory>

#include "core/formatting.h"
#include "geometry/geometry_record.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_part_jigs.h"
#include "platform/messages.h"

namespace {

// Number is the point of the right side; the left side's is found from it through LeftTwin.
struct tAssembledPoint {
  int Number;
  const char* Label;
};
// In the order the assembly solution keeps them.
constexpr tAssembledPoint kAssembled[6] = {{10, "H Hub center"}, {11, "K Hub extend"}, {12, "N Contact"},
                                           {5, "E Upper BJ"},    {2, "B Lower BJ"},    {8, "S Tierod"}};

std::string Text(const tGeoPoint& p) { return RealToText10(p.X) + RealToText10(p.Y) + RealToText10(p.Z); }

void VerifySide(const TSuspensionGeometryRecord& g, bool left) {
  const char* name = left ? "Left" : "Right";
  if (!(left ? g.Have_LeftAssemble : g.Have_RightAssemble))
    return platform::ShowMessage(std::string("There is no ") + name + " Assemble solution");
  const auto& solution = left ? g.LeftAssemble : g.RightAssemble;
  bool all = true;
  for (std::size_t k = 0; k < 6; ++k) {
    const int n = left ? LeftTwin(kAssembled[k].Number) : kAssembled[k].Number;
    const tGeoPoint& p = g.Points[n];
    const tGeoPoint& a = solution[k];
    const double d = std::sqrt((p.X - a.X) * (p.X - a.X) + (p.Y - a.Y) * (p.Y - a.Y) + (p.Z - a.Z) * (p.Z - a.Z));
    // A distance that is not a number fails this test too, so it is shown as a mismatch.
    if (d < 0.001) continue;
    all = false;
    platform::ShowMessage(std::string(kAssembled[k].Label) + "  Dist=" + RealToText10(d) + "\r\nPoints =" + Text(p) +
                          "\r\nAssemble" + Text(a));
  }
  if (all) platform::ShowMessage(std::string("there are NO problems with the ") + name + " Assemble solution.");
}

}  // namespace

void VerifyAssembleSolution(const TSuspensionGeometryRecord& g) {
  VerifySide(g, false);
  VerifySide(g, true);
}

std::string VerifyJigAssembly(const TSuspensionGeometryRecord& record, int side) {
  // The jigs are rebuilt on a copy: the caller's record keeps its jigs.
  auto copy = std::make_unique<TSuspensionGeometryRecord>(record);
  const tJigBuild check{.Verify = true, .ShowVerify = true, .Baseline = false};
  // All three run before the results are combined, so a failed lower arm does not keep the later
  // checks from running.
  const bool lowerOk = CalculateJigLower(*copy, side, check);
  const bool upperOk = CalculateJigUpper(*copy, side, check);
  const bool uprightOk = CalculateJigUpright(*copy, side, check);
  const tAssembleSettings& s = AssembleSettings;
  // The upright must pass, while an arm counts only where the settings constrain it: with a failed
  // lower arm, AssembleLowerConstrained false and the other two good, the answer is still
  // verified.
  const bool verified =
      uprightOk && (lowerOk || !s.AssembleLowerConstrained) && (upperOk || !s.AssembleUpperConstrained);
  return verified ? "All CONSTRAINED parts are verified" : "The parts are NOT verified";
}
