/*
 * Loads the six points of a bell crank into rows, lets them be edited or put into jig coordinates,
 * tries a turn about the pivot axis and writes points back to the geometry. Activate and each
 * change of side, option or car run PerformAnalysis, which fills Rows, copies them to Loaded,
 * places BellCrankPart and passes the points to CrankArm. Edits go to Rows and CrankArm, while
 * Loaded keeps the axis and targets that Compute and Solve work with. Accept writes nothing unless
 * Compute has run since the last PerformAnalysis.
 */
#include "jigs/bell_crank_jig/bell_crank_jig.h"

#include <cmath>
#include <numbers>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/jig_part.h"
#include "jigs/jig_part_checks.h"
#include "jigs/jig_vector.h"
#include "platform/messages.h"
#include "platform/program_state.h"

using jig_vector::To3D;
using jig_vector::ToGeo;

tBellCrankJigState BellCrankJigState;
// Exists for its initializer, which registers the reset at program start; the state above it is
// initialized first.
[[maybe_unused]] const bool kBellCrankJigStateRegistered =
    platform::RegisterProgramState([] { BellCrankJigState.Reset(); });

namespace {

// One line per option, with the columns in row order A, C, B, W, V, U; the letter says which crank
// point fills that row. Options 0 to 3 put the pivots P and Q on the jig axis, the others an end
// of the rod or spring with its far end. Option 5, for example, has M and W on the axis and U as
// point B.
constexpr std::array<std::array<char, kCrankRows>, kCrankOptions> kOptionRows{{
    {'P', 'Q', 'M', 'W', 'V', 'U'},
    {'Q', 'P', 'M', 'W', 'V', 'U'},
    {'P', 'Q', 'V', 'U', 'M', 'W'},
    {'Q', 'P', 'V', 'U', 'M', 'W'},
    {'M', 'W', 'V', 'P', 'Q', 'U'},
    {'M', 'W', 'U', 'P', 'Q', 'V'},
    {'V', 'U', 'M', 'P', 'Q', 'W'},
    {'V', 'U', 'W', 'P', 'Q', 'M'},
}};
// The links of the auxiliary points (rows W, V, U): on the pivot options the rod's far
// end to the target and the spring's two ends together; otherwise the pivots together
// and the last row to the target.
constexpr std::array<int, 3> kPivotLinks{-3, 3, 0};
// The numbers are AuxLink codes. In option 5 the auxiliary points are P, Q and V: 2 joins P to Q,
// 0 draws nothing for Q, and -3 joins V to point B, which is U.
constexpr std::array<int, 3> kEndLinks{2, 0, -3};

const char* kUnknownOption = "GeoBellCrankJigUnit  PerformAnalysis";

double Dist(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }
std::string P10(const t3Dpoint& p) { return RealToText10(p.X) + RealToText10(p.Y) + RealToText10(p.Z); }
std::string UnknownOption(int option) {
  return platform::Lines({"Unknown Jig option " + std::to_string(option), kUnknownOption});
}
bool KnownOption(int option) { return option >= 0 && option < kCrankOptions; }

// The arc cosine in degrees of p / q, or -99 where it has none.
double AngleOrNotSet(double p, double q) {
  // The marker -99 can't be mistaken for a result, since an arc cosine lies between 0 and 180. The
  // NAN that Solve passes for a length of zero ends here as well. With p = 3 and q = 6 the result
  // is 60.
  if (q == 0.0 || !std::isfinite(p) || !std::isfinite(q)) return -99.0;
  const double c = p / q;
  if (c < -1.0 || c > 1.0) return -99.0;
  return std::acos(c) * 180.0 / std::numbers::pi;
}

}  // namespace

// An unknown option gets the rows of option 0, so callers may pass JigOption unchecked.
const std::array<char, kCrankRows>& CrankOptionRows(int option) {
  return kOptionRows[static_cast<std::size_t>(KnownOption(option) ? option : 0)];
}

// The numbers listed are those of the right side; LeftTwin turns them into the left ones. A letter
// that is no crank point gives 0 for either side.
int CrankPointNumber(char point, bool rightSide) {
  int n = 0;
  switch (point) {
    case 'U': n = 27; break;
    case 'V': n = 28; break;
    case 'P': n = 29; break;
    case 'Q': n = 30; break;
    case 'M': n = 31; break;
    case 'W': n = 32; break;
    default: return 0;
  }
  return rightSide ? n : LeftTwin(n);
}

std::string CrankRowCaption(char point) {
  switch (point) {
    case 'P': return "Pivot P";
    case 'Q': return "Pivot Q";
    case 'M': return "Rod M";
    case 'W': return "Rod W targ";
    case 'V': return "Spring V";
    case 'U': return "Spring U targ";
    default: return "";
  }
}

// Both jig parts must be initialized and CrankArmReady set before PerformAnalysis runs, because it
// places BellCrankPart and fills CrankArm only when the flag is set.
void tBellCrankJig::Activate() {
  DrawingReady = false;
  Computed = false;
  NeedCompute = false;
  RightSide = true;
  JigOption = 0;
  CurrentCar = false;
  DrawView = 0;
  CrankArmReady = true;
  CrankArm.Init(Geometry.Metric_Units);
  Init(BellCrankPart, "Bell Crank");
  RotationAngle = 0.0;
  PerformAnalysis();
}

void tBellCrankJig::Deactivate() {
  // Keeps the jig parts from being closed twice, or closed without an Activate.
  if (!CrankArmReady) return;
  Done(BellCrankPart);
  CrankArm.Done();
  CrankArmReady = false;
}

// Indexes the option table directly, so JigOption must be a known option; PerformAnalysis tests it
// before calling.
void tBellCrankJig::LoadRows() {
  const std::array<char, kCrankRows>& points = kOptionRows[static_cast<std::size_t>(JigOption)];
  // Current points are used only if the corner on this side has closed. Otherwise the design
  // points are loaded and a message says so, while CurrentCar stays on.
  const bool current = CurrentCar && Corners.Closed(RightSide);
  if (CurrentCar && !current) platform::ShowMessage(Corners.Line(RightSide) + " The design crank is shown.");
  const tPointTable& table = current ? Geometry.CurrentPoints : Geometry.Points;
  for (int r = 0; r < kCrankRows; ++r) {
    const int n = CrankPointNumber(points[r], RightSide);
    Captions[r] = CrankRowCaption(points[r]);
    Rows[r] = To3D(table[static_cast<std::size_t>(n)], n);
  }
}

// Starts afresh from the stored geometry, so edits in the rows are lost. With an unknown option
// the rows aren't loaded, and the steps below work on the values already there.
void tBellCrankJig::PerformAnalysis() {
  platform::InOneBox([&] {
    if (KnownOption(JigOption)) {
      LoadRows();
    } else {
      platform::ShowMessage(UnknownOption(JigOption));
    }
    // Kept apart from Rows because edits and Jig overwrite those, whereas solving still needs the
    // axis and the far ends as they were loaded.
    Loaded = Rows;
    RotateToJig(BellCrankPart, {Rows[kRowA], Rows[kRowC], Rows[kRowB]}, {0, 0}, 0);
    FixA = PointOnJig(BellCrankPart, Rows[kRowA]);
    FixC = PointOnJig(BellCrankPart, Rows[kRowC]);
    FixB = PointOnJig(BellCrankPart, Rows[kRowB]);
    // The three placing points are taken to the jig and back; the message below sets them beside
    // the originals if a row fails its check.
    TestA = MountOnBody(BellCrankPart, FixA);
    TestC = MountOnBody(BellCrankPart, FixC);
    TestB = MountOnBody(BellCrankPart, FixB);
    bool verified = true;
    // VerifyRotation stands left of the &&, so each row is checked even after one has failed.
    for (int r = 0; r < kCrankRows; ++r) verified = VerifyRotation(BellCrankPart, Rows[r], Captions[r]) && verified;
    if (!verified) {
      platform::ShowMessage(platform::Lines(
          {"PerformAnalysis with Option " + std::to_string(JigOption), "",
           "FixA  " + P10(FixA), "TestA " + P10(TestA), "OrigA " + P10(Rows[kRowA]), Captions[kRowA], "",
           "FixC  " + P10(FixC), "TestC " + P10(TestC), "OrigC " + P10(Rows[kRowC]), Captions[kRowC], "",
           "FixB  " + P10(FixB), "TestB " + P10(TestB), "OrigB " + P10(Rows[kRowB]), Captions[kRowB]}));
    }
    ShowBellCrankPoints();
    if (CrankArmReady) SetArmPoints(true);
  });
  // A crank computed before this load no longer counts, so Accept needs a new Compute.
  Computed = false;
  DrawingReady = true;
}

// Only in option 0 do rows A, C and B hold P, Q and M, with V in its own row, as the
// perpendiculars and the rod and spring lengths require. In the other options just the A-C
// distance is given.
void tBellCrankJig::ShowBellCrankPoints() {
  DistanceAC = Dist(Rows[kRowA], Rows[kRowC]);
  ACText = BoxText(DistanceAC);
  LengthsShown = JigOption == 0;
  if (!LengthsShown) {
    MPerpShown = VPerpShown = false;
    return;
  }
  auto perpendicular = [&](const t3Dpoint& apex, double& perp, t3Dpoint& foot, std::string& text) {
    double length = 0.0, offset = 0.0, proportion = 0.0;
    // With the pivots on one spot there is no axis to drop a perpendicular on, and the division
    // below would be by zero.
    if (!GeoMath::DetermineAarmLength(true, Rows[kRowA], Rows[kRowC], apex, length, offset, proportion) ||
        DistanceAC == 0.0)
      return false;
    perp = length;
    // Turns the distance along the axis into a fraction of A-C. With A at the origin, C at (10, 0,
    // 0) and a proportion of 4, k is 0.4 and the foot is (4, 0, 0).
    const double k = proportion / DistanceAC;
    const t3Dpoint& a = Rows[kRowA];
    const t3Dpoint& c = Rows[kRowC];
    foot = {a.X + k * (c.X - a.X), a.Y + k * (c.Y - a.Y), a.Z + k * (c.Z - a.Z), 0};
    text = BoxText(perp);
    return true;
  };
  MPerpShown = perpendicular(Rows[kRowB], MPerp, FootM, MPerpText);
  VPerpShown = perpendicular(Rows[kRowV], VPerp, FootV, VPerpText);
  DistanceMW = Dist(Rows[kRowB], Rows[kRowW]);
  DistanceUV = Dist(Rows[kRowU], Rows[kRowV]);
  MWText = BoxText(DistanceMW);
  UVText = BoxText(DistanceUV);
}

void tBellCrankJig::SetArmPoints(bool setOriginal) {
  const t3Dpoint zero{};
  // SetPoints takes A, B, C although the rows run A, C, B. Of the six auxiliary points the first
  // three carry W, V and U; the rest are zero and never shown here.
  CrankArm.SetPoints(Rows[kRowA], Rows[kRowB], Rows[kRowC], {Rows[kRowW], Rows[kRowV], Rows[kRowU], zero, zero, zero},
                     {zero, zero, zero}, "", setOriginal);
  // Read through CrankOptionRows because PerformAnalysis comes here with an unknown option too.
  const std::array<char, kCrankRows>& points = CrankOptionRows(JigOption);
  const std::array<int, 3>& links = JigOption >= 4 ? kEndLinks : kPivotLinks;
  for (int n = 0; n < 3; ++n) CrankArm.SetAuxiliary(n + 1, true, points[kRowW + n], links[n]);
}

// Passes false so that the starting triangle stays that of the last load and the drawing shows
// edits against it.
void tBellCrankJig::UpdateCrankArm() {
  if (CrankArmReady) SetArmPoints(false);
}

// A row out of range changes nothing; an axis other than 0 or 1 means Z. Loaded isn't touched, so
// solving keeps the loaded axis and targets.
void tBellCrankJig::SetRowValue(int row, int axis, double value) {
  if (row < 0 || row >= kCrankRows) return;
  t3Dpoint& p = Rows[static_cast<std::size_t>(row)];
  (axis == 0 ? p.X : axis == 1 ? p.Y : p.Z) = value;
  NeedCompute = true;
  UpdateCrankArm();
}

void tBellCrankJig::SetRotationAngle(double degrees) {
  RotationAngle = degrees;
  NeedCompute = true;
  UpdateCrankArm();
}

void tBellCrankJig::SetSide(bool right) {
  RightSide = right;
  PerformAnalysis();
}
void tBellCrankJig::SetOption(int option) {
  JigOption = option;
  PerformAnalysis();
}
void tBellCrankJig::SetCurrentCar(bool on) {
  CurrentCar = on;
  PerformAnalysis();
}

// Replaces the body coordinates in the rows by jig coordinates. CrankArm is then placed again on
// the new values, so that it agrees with the rows.
void tBellCrankJig::Jig() {
  if (!CrankArmReady) return;
  platform::InOneBox([&] {
    const tAArmData::tJigPoints jig = CrankArm.GetJigPoints(0, 0, 0);
    // The result has named members A, C, B, which must go in row order, followed by the auxiliary
    // points as W, V and U.
    Rows = {jig.A, jig.C, jig.B, jig.Aux[0], jig.Aux[1], jig.Aux[2]};
    ShowBellCrankPoints();
    UpdateCrankArm();
  });
}

// The mounted points are dropped: what lasts is Computed, which Accept asks for, and any messages
// from the mounting. Without a crank arm Computed is left as it was.
void tBellCrankJig::Compute() {
  NeedCompute = false;
  if (!CrankArmReady) return;
  platform::InOneBox([&] {
    (void)CrankArm.MountOnAxis(Loaded[kRowA], Loaded[kRowC], Loaded[kRowB], 0.0);
  });
  Computed = true;
}

// Turns the crank by RotationAngle and measures rod and spring against the loaded far ends. It
// changes neither the rows nor the geometry; the figures and texts go back to the caller, at their
// defaults if there is no crank arm.
tCrankSolve tBellCrankJig::Solve() {
  tCrankSolve s;
  if (!CrankArmReady) return s;
  platform::GatheredMessages said;
  {
    platform::ScopedMessageRoute route(said);
    // The roll at which the loaded point B lies about the loaded axis. The turn is added to it, so
    // a RotationAngle of 0 mounts B at its loaded roll.
    const double roll0 = tAArmData::AngleAboutAxis(Loaded[kRowA], Loaded[kRowC], Loaded[kRowB]);
    const tAArmData::tMounted m = CrankArm.RotateOnAxis(Loaded[kRowA], Loaded[kRowC], roll0 + RotationAngle, 0.0);
    s.A = m.A, s.C = m.C, s.B = m.B, s.Aux1 = m.Aux[0], s.Aux2 = m.Aux[1], s.Aux3 = m.Aux[2];
  }
  // The fixed length joins two points that turn together, so the turn doesn't alter it; the new
  // one runs from the turned point to the loaded far end. With 300 fixed and 290 new, the rod's
  // difference is 10.
  s.RodFixed = Dist(s.B, s.Aux1);
  s.RodNew = Dist(s.B, Loaded[kRowW]);
  s.SpringFixed = Dist(s.Aux2, s.Aux3);
  s.SpringNew = Dist(s.Aux2, Loaded[kRowU]);
  s.Texts.push_back(platform::Lines({"AttachAA " + P10(s.A), "AttachCC " + P10(s.C), "Solve BJ " + P10(s.B)}));
  s.Texts.push_back(platform::Lines(
      {"Attach 1 " + P10(s.Aux1), "Attach 2 " + P10(s.Aux2), "Attach 3 " + P10(s.Aux3), "Solve BJ " + P10(s.B),
       "Dist M-W " + R10(s.RodNew) + R10(s.RodFixed) + R10(s.RodFixed - s.RodNew),
       "Dist U-V " + R10(s.SpringNew) + R10(s.SpringFixed) + R10(s.SpringFixed - s.SpringNew)}));
  if (JigOption == 0) {
    // The triangle of each turned crank point, its far end and the foot of its
    // perpendicular on the pivot axis: the angle at the crank point.
    s.CheckM = Dist(s.B, FootM);
    s.DiagM = Dist(s.Aux1, FootM);
    // By the cosine rule this is MPerp times the cosine, and AngleOrNotSet divides MPerp out. For
    // RodNew 4, DiagM 5 and MPerp 3 it is (16 - 25 + 9) / 8 = 0, which gives 90 degrees.
    const double cosM = s.RodNew == 0.0 ? NAN : (s.RodNew * s.RodNew - s.DiagM * s.DiagM + MPerp * MPerp) / (2 * s.RodNew);
    s.AngleM = AngleOrNotSet(cosM, MPerp);
    s.CheckV = Dist(s.Aux2, FootV);
    s.DiagV = Dist(s.Aux3, FootV);
    const double cosV =
        s.SpringNew == 0.0 ? NAN : (s.SpringNew * s.SpringNew - s.DiagV * s.DiagV + VPerp * VPerp) / (2 * s.SpringNew);
    s.AngleV = AngleOrNotSet(cosV, VPerp);
    const double springTravel = s.SpringFixed - s.SpringNew;
    // A spring that hardly changes length would make the ratio meaninglessly large, so up to 0.001
    // it is marked -99. A rod difference of 10 over a spring difference of 5 gives 2.
    s.TravelRatio = std::fabs(springTravel) <= 0.001 ? -99.0 : (s.RodFixed - s.RodNew) / springTravel;
    s.PerpRatio = VPerp == 0.0 ? -99.0 : MPerp / VPerp;
    s.Texts.push_back(platform::Lines(
        {"Ratio of travel:" + R10(s.TravelRatio), "Ratio of Perpendicular lengths:" + R10(s.PerpRatio),
         "DistMW=" + R15(MPerp) + "  Check " + R15(s.CheckM), "DiagM =" + R10(s.DiagM) + "  Angle " + R10(s.AngleM),
         "DistUV=" + R15(VPerp) + "  Check " + R15(s.CheckV), "DiagV =" + R10(s.DiagV) + "  Angle " + R10(s.AngleV)}));
  }
  {
    // Routed into the same collection as the mounting above, so its messages and these texts are
    // shown together by ShowGathered.
    platform::ScopedMessageRoute route(said);
    for (const std::string& text : s.Texts) platform::ShowMessage(text);
  }
  said.ShowGathered();
  return s;
}

void tBellCrankJig::ShowAngles() {
  platform::InOneBox([&] { ShowAnalysis(BellCrankPart); });
}

// Lists the six rows taken to the body in three ways, for comparison. Without a crank arm one
// listing of zero points appears and the rest is left out.
void tBellCrankJig::Body() {
  platform::InOneBox([&] {
    auto listing = [&](const std::string& head, const std::array<t3Dpoint, kCrankRows>& body) {
      static constexpr const char* kNames[kCrankRows] = {"BodyA", "BodyC", "BodyB", "BodyW", "BodyV", "BodyU"};
      std::vector<std::string> lines{head};
      for (int r = 0; r < kCrankRows; ++r) lines.push_back(kNames[r] + P10(body[r]) + "  " + Captions[r]);
      platform::ShowMessage(platform::Lines(lines));
    };
    std::array<t3Dpoint, kCrankRows> body{};
    if (CrankArmReady) {
      for (int r = 0; r < kCrankRows; ++r)
        body[r] = AttachToBody(BellCrankPart, Rows[r], Rows[kRowA], {0.0, 0.0, 0.0}, 0.0);
      const tJigAxes axes = GetAxisNumbers(BellCrankPart);
      platform::ShowMessage(platform::Lines({"GeoBellCrankJigUnit  BellCrankPart is a tJigPart",
                                             "Major axis " + std::to_string(axes.Major),
                                             "Minor axis " + std::to_string(axes.Minor)}));
      platform::ShowMessage(platform::Lines(
          {"Body Button command uses AttachToBody procedure from BellCrankPart", "BellCrankPart is a tJigPart",
           "BodyU := AttachToBody( OrigU, OrigA )", "OrigA is" + VectorToText10(Rows[kRowA]),
           "OrigU is" + VectorToText10(Rows[kRowU]), "BodyU is" + VectorToText10(body[kRowU]),
           "undefined Dummy1 angle is " + R10(0.0), "undefined Dummy2 angle is " + R10(0.0),
           "undefined Dummy3 angle is " + R10(0.0), "GeoBellCrankJigUnit  BodyButtonClick"}));
    }
    listing("AttachToBody", body);
    if (!CrankArmReady) return;
    for (int r = 0; r < kCrankRows; ++r) body[r] = MountOnBody(BellCrankPart, Rows[r]);
    listing("MountOnBody", body);
    // This places BellCrankPart on the rows as they are now and leaves it so; later MountOnBody
    // calls, those of ImplementJigChanges included, use that placement.
    RotateToJig(BellCrankPart, {Rows[kRowA], Rows[kRowC], Rows[kRowB]}, {0, 0}, 0);
    for (int r = 0; r < kCrankRows; ++r) body[r] = MountOnBody(BellCrankPart, PointOnJig(BellCrankPart, Rows[r]));
    listing("RotateToJig then MountOnBody", body);
  });
}

bool tBellCrankJig::ImplementJigChanges() {
  bool done = false;
  if (CurrentCar) {
    platform::ShowMessage("You can not ACCEPT points with the CurrentCar option");
  } else if (!KnownOption(JigOption)) {
    platform::ShowMessage(UnknownOption(JigOption));
  } else if (CrankArmReady && JigOption >= 5) {
    const std::array<char, kCrankRows>& points = kOptionRows[static_cast<std::size_t>(JigOption)];
    std::array<t3Dpoint, kCrankRows> body{};
    // All points are converted before any is stored, reading the rows as jig coordinates of
    // BellCrankPart.
    for (int r = 0; r < kCrankRows; ++r) body[r] = MountOnBody(BellCrankPart, Rows[r]);
    for (bool right : {true, false}) {
      // With an asymmetric car only the side shown is written. Otherwise both sides get the same
      // coordinates, each under its own point numbers.
      if (Geometry.Want_Asymmetric && right != RightSide) continue;
      for (int r = 0; r < kCrankRows; ++r)
        Geometry.Points[static_cast<std::size_t>(CrankPointNumber(points[r], right))] = ToGeo(body[r]);
    }
    done = true;
  }
  // The flag is raised only after points were really stored, so a refusal doesn't mark the
  // geometry as changed.
  if (done) Geometry.GeometryChanged = true;
  platform::ShowMessage(done ? "Implementation done" : "NO Implementation of changes");
  return done;
}

void tBellCrankJig::Accept() {
  platform::InOneBox([&] {
    if (Computed) {
      Accepted = ImplementJigChanges();
    } else {
      // Closing without a word would leave the designer believing the crank written.
      Accepted = false;
      platform::ShowMessage("NO Implementation of changes");
    }
  });
}

void tBellCrankJig::DrawBellCrank(int width, int height, platform::Canvas& canvas) {
  canvas.brush = {platform::colors::White, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, width, height});
  // The canvas is cleared before this test, so without a crank arm an empty white area remains
  // instead of an old picture.
  if (!CrankArmReady) return;
  // Set before each drawing because the title is shared by all arms; left empty, it would give way
  // to the A-arm title chosen by ArmNumber.
  tAArmData::SetDrawTitle("Bell Crank");
  CrankArm.DrawAArm(true, true, 0.0, 0.0, DrawView, width, height, canvas);
}
