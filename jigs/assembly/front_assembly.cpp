#include "jigs/assembly/front_assembly.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <memory>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "jigs/assembly/arm_slide.h"
#include "jigs/assembly/assembly_hooks.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_assembly_settings.h"
#include "jigs/jig_part_jigs.h"
#include "jigs/jig_pitman_arm.h"
#include "jigs/jig_upright.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"

using jig_vector::To3D;
using jig_vector::ToGeo;
using R = TSuspensionGeometryRecord;

// The side's jigs as the corner was built from them, so that the new points can be
// held against the parts' shapes once the jigs are rebuilt.
struct tBuiltJigs {
  tJigAarmData Lower, Upper;
  tJigUprightData Fix;
  bool HaveLower = false, HaveUpper = false, HaveFix = false;
};
namespace {

const std::string kBreak = platform::kLineBreak;
const std::string kCaller = "GeoEditJigUnit  AssembleDoubleAAcompute";
constexpr double kHubTolerance = 0.001;

t3Dpoint Plus(const t3Dpoint& p, const t3Dpoint& a, const t3Dpoint& b) {
  return {p.X + a.X - b.X, p.Y + a.Y - b.Y, p.Z + a.Z - b.Z, 0};
}

// The upper arm's inner mounts by the upper option; what went wrong is said once, and an
// arm that could not be slid to its ball joint has no mounts to write (false).
bool InnerMounts(const tFrontAssemblyInputs& in, const tFrontAssemblySolution& x, int option, t3Dpoint& D,
                 t3Dpoint& F) {
  D = in.UpperD;
  F = in.UpperF;
  switch (option) {
    case 0:
    case 1: return true;
    case 2:
      // The arm moved as a whole with its ball joint.
      D = Plus(in.JigD, x.E, in.JigE);
      F = Plus(in.JigF, x.E, in.JigE);
      return true;
    case 3: {
      std::string failure;
      if (SlideAarm(in.JigE, x.E, in.JigD, in.JigF, D, F, failure)) return true;
      platform::ShowMessage(failure);
      return false;
    }
    default:
      platform::ShowMessage("UpperItem " + std::to_string(option) + " is not defined" + kBreak + kCaller);
      return true;
  }
}

tAssemblyAcceptRequest AcceptRequest(const R& g, const tFrontAssemblyInputs& in, const tFrontAssemblyOutcome& o,
                                     const std::array<t3Dpoint, 6>& aux) {
  const bool left = in.Side == 2;
  const tFrontAssemblySolution& x = o.Solution;
  tAssemblyAcceptRequest r;
  r.Strut = g.MacPherson_Type;
  r.Camber = {left ? g.Camber_Setting_Unload : g.Camber_Setting_Loaded, x.Camber};
  r.Caster = {left ? g.tSuspenLeft.Caster : g.tSuspenRight.Caster, x.Caster};
  r.Toe = {left ? g.Toe_Setting_Unload : g.Toe_Setting_Loaded, x.Toe};
  using P = tAssemblyAcceptRequest;
  r.Points[P::B] = {in.B, x.B};
  r.Points[P::E] = {in.E, x.E};
  r.Points[P::S] = {in.S, x.S};
  r.Points[P::N] = {in.Contact, x.Contact};
  r.Points[P::H] = {in.H, x.H};
  r.Points[P::A] = {in.LowerA, in.LowerA};
  r.Points[P::C] = {in.LowerC, in.LowerC};
  r.Points[P::D] = {in.UpperD, o.SolvedD};
  r.Points[P::F] = {in.UpperF, o.SolvedF};
  r.Points[P::T] = {in.T, in.T};
  r.AuxOriginal = in.Aux;
  r.AuxSolution = aux;
  return r;
}

void SetPoint(R& g, int n, bool left, const t3Dpoint& p) {
  g.Points[static_cast<std::size_t>(left ? LeftTwin(n) : n)] = ToGeo(p);
}

// The solution into one side's points and values.
void WriteSide(R& g, bool left, const tFrontAssemblyInputs& in, const tFrontAssemblyOutcome& o,
               const tWheelDims* dims) {
  const tFrontAssemblySolution& x = o.Solution;
  SetPoint(g, 1, left, in.LowerA);
  SetPoint(g, 3, left, in.LowerC);
  SetPoint(g, 2, left, x.B);
  SetPoint(g, 5, left, x.E);
  SetPoint(g, 8, left, x.S);
  SetPoint(g, 10, left, x.H);
  SetPoint(g, 11, left, x.K);
  SetPoint(g, 4, left, o.SolvedD);
  SetPoint(g, 6, left, o.SolvedF);
  SetPoint(g, 13, left, x.Contact);
  // N is the contact the upright carries: the verification of the stored solution
  // measures it against the solved contact.
  SetPoint(g, 12, left, x.Contact);
  if (g.FiveLink_Type) {
    SetPoint(g, 73, left, x.P);
    SetPoint(g, 74, left, x.Q);
  }
  if (g.MacPherson_Type) {
    SetPoint(g, 7, left, x.G);
    // A strut's top is its D, E and F alike.
    for (int n : {4, 5, 6}) SetPoint(g, n, left, x.E);
  }
  if (g.Want_Halfshaft) SetPoint(g, 38, left, x.J);
  auto& solution = left ? g.LeftAssemble : g.RightAssemble;
  solution = {ToGeo(x.H), ToGeo(x.K), ToGeo(x.Contact), ToGeo(x.E), ToGeo(x.B), ToGeo(x.S)};
  (left ? g.Have_LeftAssemble : g.Have_RightAssemble) = true;
  if (left) {
    g.Wheelbase_Offset = x.Contact.X;
    g.Track_Unload = 2.0 * x.Contact.Y;
    g.Camber_Setting_Unload = x.Camber;
    g.Toe_Setting_Unload = x.Toe;
  } else {
    g.Wheelbase_Loaded = x.Contact.X;
    g.Track_Loaded = 2.0 * x.Contact.Y;
    g.Camber_Setting_Loaded = x.Camber;
    g.Toe_Setting_Loaded = x.Toe;
  }
  if (!dims) {
    platform::ShowMessage(std::string("Have_") + (left ? "Left" : "Right") + "Fix is FALSE for solved points");
    return;
  }
  (left ? g.Wheel_Offset_Unload : g.Wheel_Offset_Loaded) = dims->WheelOffset;
  (left ? g.Wheel_Spacer_Unload : g.Wheel_Spacer_Loaded) = dims->WheelSpacer;
  (left ? g.Tire_Diameter_Unload : g.Tire_Diameter_Loaded) = dims->TireDiameter;
  CopyWheelValuesToFixture(g);
}

// Where the side's values just written place the hub centre and extension; the tire is
// the one of the upright jig the rebuild made (side 2 the left one, else the right).
void HubFromValues(const R& g, int side, bool left, const tFrontAssemblyOptions& options, t3Dpoint& hub,
                   t3Dpoint& ext) {
  const bool fixLeft = side == 2;
  const double diameter = (fixLeft ? g.Have_LeftFix : g.Have_RightFix)
                              ? GetWheelDims(fixLeft ? g.LeftFix : g.RightFix).TireDiameter
                              : (left ? g.Tire_Diameter_Unload : g.Tire_Diameter_Loaded);
  const double foreaft = left ? g.Wheelbase_Offset : g.Wheelbase_Loaded;
  GeoMath::DetermineHubPoints(options.UseNewSteer, left ? g.Track_Unload : g.Track_Loaded, diameter,
                              left ? g.Camber_Setting_Unload : g.Camber_Setting_Loaded,
                              left ? g.Toe_Setting_Unload : g.Toe_Setting_Loaded, foreaft, hub.X, hub.Y, hub.Z,
                              ext.X, ext.Y, ext.Z);
}

t3Dpoint Stored(const R& g, int n, bool left) {
  const tGeoPoint& p = g.Points[static_cast<std::size_t>(left ? LeftTwin(n) : n)];
  return {p.X, p.Y, p.Z, 0};
}

tBuiltJigs BuiltJigs(const R& g, bool leftJigs) {
  tBuiltJigs b;
  b.HaveLower = leftJigs ? g.Have_LeftLower : g.Have_RightLower;
  b.HaveUpper = leftJigs ? g.Have_LeftUpper : g.Have_RightUpper;
  b.HaveFix = leftJigs ? g.Have_LeftFix : g.Have_RightFix;
  if (b.HaveLower) b.Lower = leftJigs ? g.LeftLowerJig : g.RightLowerJig;
  if (b.HaveUpper) b.Upper = leftJigs ? g.LeftUpperJig : g.RightUpperJig;
  if (b.HaveFix) b.Fix = leftJigs ? g.LeftFix : g.RightFix;
  return b;
}

// Whether each part as built fits the written corner; show lists what an arm's check
// compared.
void CheckParts(const R& g, bool leftJigs, const tBuiltJigs& built, tFrontAssemblyVerdict& v, bool lower, bool upper,
                bool show) {
  const tJigShow listing = show ? tJigShow::Show : tJigShow::Quiet;
  const auto constrained = [](bool flag) { return flag ? tConstrained::Yes : tConstrained::No; };
  if (lower && built.HaveLower)
    v.LowerOk = VerifyJigAarm(built.Lower, {Stored(g, 1, leftJigs), Stored(g, 2, leftJigs), Stored(g, 3, leftJigs)},
                              listing, constrained(AssembleSettings.AssembleLowerConstrained));
  if (upper && built.HaveUpper && !g.MacPherson_Type)
    v.UpperOk = VerifyJigAarm(built.Upper, {Stored(g, 4, leftJigs), Stored(g, 5, leftJigs), Stored(g, 6, leftJigs)},
                              listing, constrained(AssembleSettings.AssembleUpperConstrained));
}

// Rebuilds the jigs of the side from the new points and checks the parts as they were
// built, and the hub, against the written corner.
tFrontAssemblyVerdict RebuildAndCheck(R& g, int side, bool left, const tFrontAssemblySolution& x,
                                      const tFrontAssemblyOptions& options) {
  const bool leftJigs = side == 2;
  const tBuiltJigs built = BuiltJigs(g, leftJigs);
  tFrontAssemblyVerdict v;
  CheckParts(g, leftJigs, built, v, true, true, false);
  if (built.HaveFix) {
    const tUprightBodyPoints points{Stored(g, 10, leftJigs), Stored(g, 11, leftJigs), Stored(g, 5, leftJigs),
                                    Stored(g, 2, leftJigs), Stored(g, 8, leftJigs)};
    v.UprightOk = VerifyJigUpright(built.Fix, points, built.Fix.WheelOffset, built.Fix.WheelSpacer);
  }
  const tJigBuild rebuild{false, false, false};
  CalculateJigLower(g, side, rebuild);
  StoreAuxLower(g, side);
  // A strut has no upper arm to rebuild: its top is a point of the corner.
  if (!g.MacPherson_Type) {
    CalculateJigUpper(g, side, rebuild);
    StoreAuxUpper(g, side);
  }
  CalculateJigUpright(g, side, rebuild);
  t3Dpoint hub, ext;
  HubFromValues(g, side, left, options, hub, ext);
  v.HubError = GeoMath::PointDistance(hub, x.H) + GeoMath::PointDistance(ext, x.K);
  v.HubOk = std::fabs(v.HubError) < kHubTolerance;
  const bool armsFit = (v.LowerOk || !AssembleSettings.AssembleLowerConstrained) &&
                       (v.UpperOk || !AssembleSettings.AssembleUpperConstrained);
  const bool all = v.LowerOk && v.UpperOk && v.UprightOk && v.HubOk;
  if (all && !left) v.Verdict = "All parts are VERIFIED";
  else if (armsFit && v.UprightOk && v.HubOk) v.Verdict = "All CONSTRAINED parts are verified";
  else v.Verdict = "The parts are NOT verified";
  v.Problem = "Problem with ";
  if (!v.LowerOk) v.Problem += "Lower ";
  if (!v.UpperOk) v.Problem += "Upper ";
  if (!v.UprightOk) v.Problem += "Upright ";
  if (!v.HubOk) v.Problem += "Hub ";
  v.Built = std::make_shared<tBuiltJigs>(built);
  return v;
}

// The failed arms' checks once more with their listings, and the hub's error.
void ListFailures(const R& g, int side, bool left, const tFrontAssemblyVerdict& v, const tFrontAssemblySolution& x,
                  const tFrontAssemblyOptions& options, bool wide) {
  tFrontAssemblyVerdict again = v;
  CheckParts(g, side == 2, *v.Built, again, !v.LowerOk, !v.UpperOk, true);
  if (v.HubOk) return;
  t3Dpoint hub, ext;
  HubFromValues(g, side, left, options, hub, ext);
  const auto text = [wide](const t3Dpoint& p) { return wide ? VectorToText15(p) : VectorToText10(p); };
  platform::ShowMessage("Hub calculation has an error of" + R10(v.HubError) + kBreak + "SolveH" +
                        VectorToText10(x.H) + kBreak + "Hub = " + text(hub) + kBreak + "SolveK" +
                        VectorToText10(x.K) + kBreak + "Ext = " + text(ext) + kBreak +
                        "GeoEditJig  procedure SolveDoubleAAassemble");
}

}  // namespace

bool AssembleDoubleAAcompute(R& g, bool applyAtOnce, int side, const tFrontAssemblyOptions& options,
                             tFrontAssemblyOutcome* outcome) {
  tFrontAssemblyOutcome local;
  tFrontAssemblyOutcome& o = outcome ? *outcome : local;
  o = {};
  tAssembleSettingsValues& s = AssembleSettings;
  tFrontAssemblyGoals goals;
  if (!ChooseFrontGoals(g, s, options, goals)) return false;
  tFrontAssemblyInputs in;
  if (!GatherFrontAssembly(g, side, in)) return false;
  o.Solution = SolveDoubleAAassemble(g, in, goals, s, options);
  const tFrontAssemblySolution& x = o.Solution;
  // A placement the solver did not close is neither offered nor written: the targets the
  // user typed and the corner as it stands stay.
  if (!x.Converged) return false;
  // Worked out once: the write-back of both sides takes these.
  if (!InnerMounts(in, x, goals.UpperOption, o.SolvedD, o.SolvedF)) return false;

  // The carried points go with the arms as they will be rebuilt: the upper one on its
  // new inner mounts.
  std::array<t3Dpoint, 6> aux = in.Aux;
  CalculateAuxLower(g, in.Side, in.LowerA, in.LowerC, x.B, aux);
  if (!g.MacPherson_Type) CalculateAuxUpper(g, in.Side, o.SolvedD, o.SolvedF, x.E, aux);

  if (!applyAtOnce) {
    const auto& ask = InstalledAssemblyHooks().Accept;
    if (!ask) {
      platform::ShowMessage("Not available: the dialog to accept an assembled corner is not built.");
      return false;
    }
    tAssemblyAcceptRequest request = AcceptRequest(g, in, o, aux);
    ask(request);
    o.VerifyRequested = request.VerifyRequested;
    if (!request.Accepted) return false;
  }

  s.AssembleCamber = x.Camber;
  s.AssembleCaster = x.Caster;
  s.AssembleToesteer = x.Toe;
  s.AssembleHalftrack = options.TrackHeightHub ? x.H.Y : x.Contact.Y;
  s.AssembleForeaft = x.Contact.X;
  g.GeometryChanged = true;

  const auto dimsOf = [&g](bool left) -> const tJigUprightData* {
    if (left ? g.Have_LeftFix : g.Have_RightFix) return left ? &g.LeftFix : &g.RightFix;
    return nullptr;
  };
  // The solved side's upright gives the wheel: on side 0 the right one serves both.
  const tJigUprightData* fix = dimsOf(side == 2);
  const tWheelDims dims = fix ? GetWheelDims(*fix) : tWheelDims{};
  if (side <= 1) {
    WriteSide(g, false, in, o, fix ? &dims : nullptr);
    o.Right = RebuildAndCheck(g, side, false, x, options);
    // Only parts that fail where the assembly holds them make the listing unasked.
    o.VerifyRequested = o.VerifyRequested || o.Right.Verdict == "The parts are NOT verified";
    if (o.VerifyRequested) ListFailures(g, side, false, o.Right, x, options, false);
    if (side == 1) return true;
  }
  WriteSide(g, true, in, o, fix ? &dims : nullptr);
  o.Left = RebuildAndCheck(g, side, true, x, options);
  if (side == 2 && o.VerifyRequested) {
    platform::ShowMessage("There is a PROBLEM with the JIG routines/Left side" + kBreak + "SeeVerify is TRUE because " +
                          o.Left.Verdict + kBreak + "strError " + o.Left.Problem + kBreak +
                          "GeoEditJig  procedure SolveDoubleAAassemble");
    ListFailures(g, side, true, o.Left, x, options, true);
  }
  return true;
}
