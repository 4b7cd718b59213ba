// The report's frame and the routines every section uses: the check method, the distance
// check of current positions, the hub and tire-contact block, the setup listing and the
// external solution.

#include "tables/verify_computations.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/geometry_math.h"
#include "geometry/geometry_record.h"
#include "geometry/point_names.h"
#include "platform/messages.h"

namespace {

constexpr double kSetupListed = 1e-4;       // a setup change at most this large is no change
constexpr double kDeflectionListed = 1e-4;  // nor is a tire deflection
constexpr double kVanishingAxis = 1e-5;     // a hub axis this short or this steep has no direction
constexpr std::size_t kSeparatorWidth = 92;

// The labels of the setup record's moved points and lengths, with the index of each.
struct tSetupItem {
  const char* Label;
  int Index;
};
// Each index is the first of three consecutive values, x, y and z, so the entries step by 3: C is
// read from values 3, 4 and 5.
constexpr std::array<tSetupItem, 5> kSetupVectors{{{"A Lower forward", 0},
                                                   {"C Lower rearward", 3},
                                                   {"D Upper forward", 6},
                                                   {"F Upper rearward", 9},
                                                   {"T Steering rack", 12}}};
// Lengths and the tire value take a single slot each; the four links stand in consecutive slots
// from kPartPositionLinks.
constexpr std::array<tSetupItem, 7> kSetupValues{{{"Tire Squash", kPartPositionTireRadius},
                                                  {"Tierod length", kPartPositionTieRod},
                                                  {"Rod length", kPartPositionPushPull},
                                                  {"Link 1 length", kPartPositionLinks},
                                                  {"Link 2 length", kPartPositionLinks + 1},
                                                  {"Link 3 length", kPartPositionLinks + 2},
                                                  {"Link 4 length", kPartPositionLinks + 3}}};

double At(const tPartPosition& record, int index) { return record.Values[static_cast<std::size_t>(index)]; }

}  // namespace

std::string NothingComputedText(const TSuspensionGeometryRecord& record) {
  return "GeoVerify  " + record.Suspension_File_Name + " has no computed position to verify: compute it first.";
}

t3Dpoint DefinedPoint(const TSuspensionGeometryRecord& record, int n) {
  // A number outside 0 to MaxPointNumber reads the nearest end of the array, while the returned
  // point keeps the number asked for.
  const tGeoPoint& p = record.Points[static_cast<std::size_t>(std::clamp(n, 0, MaxPointNumber))];
  return {p.X, n >= kLeftTwinOffset ? -p.Y : p.Y, p.Z, n};
}

// Both ends are unmirrored before measuring. A right point at Y = 20 and its left twin stored at Y
// = 20, with equal X and Z, come out 40 apart and not 0.
double DefinedDistance(const TSuspensionGeometryRecord& record, int a, int b) {
  return GeoMath::PointDistance(DefinedPoint(record, a), DefinedPoint(record, b));
}

// The not-applicable mark is itself a held value, so it is tested before the error is read as a
// number. Both flags stick until Start, whatever is taken afterwards. Errors of 0.02 and then
// -0.05 leave 0.05.
void tErrorMaximum::Take(const tMaybeValue& error) {
  if (IsNotApplicable(error)) {
    notApplicable_ = true;
  } else if (!error) {
    unknown_ = true;
  } else if (std::fabs(*error) > value_) {
    value_ = std::fabs(*error);
  }
}

tVerifyComputations::tVerifyComputations(const TSuspensionGeometryRecord& record)
    : g_(record), m_(record.Model.get()) {}

std::vector<std::string> tVerifyComputations::VerifyComputations(int editNumber) {
  lines_.clear();
  checks_.clear();
  maxima_.clear();
  steerLinkSaid_ = false;
  // Read again for each report, because the record may have been given another model since the
  // constructor ran. The pointer does not own the model.
  m_ = g_.Model.get();
  if (!m_) {
    platform::ShowMessage(NothingComputedText(g_));
    return {};
  }
  // The warning does not stop the report; it goes on with the record as it stands.
  if (editNumber > 0)
    platform::ShowMessage(
        platform::Lines({"WARNING  You are Editing the data with EditNumber " + std::to_string(editNumber),
                         "For some suspension types this will invalidate this verification.",
                         "If you click the COMPUTE button or leave the Editing form then this Verification",
                         "will be correct."}),
        platform::MessageKind::Warning);
  Line("Verify Computations: " + g_.Suspension_File_Name);
  Empty();
  // Has to be set before any path runs: Solved, OnOpenCorner and Current decide by it whether a
  // figure is shown or marked N/A.
  closed_ = {CornerClosed(g_, true), CornerClosed(g_, false)};
  if (!closed_[0] || !closed_[1]) {
    // Said once: the axle, or each corner, that did not close.
    if (g_.RearAxle_Type || !closed_[0]) Line(NotClosedLine(g_, true));
    if (!g_.RearAxle_Type && !closed_[1]) Line(NotClosedLine(g_, false));
    Empty();
  }
  // Two separate calls kept in variables: joined directly with ||, the left side's changes would
  // go unlisted whenever the right side had some.
  const bool right = ListSetupRecord(g_.PartPositionRight, "Right");
  const bool left = ListSetupRecord(g_.PartPositionLeft, "Left");
  if (right || left) {
    Line("The Verification may not work properly with Setup values.");
    Empty();
  }
  MaxError.Start();
  // The solid axle is asked first and so wins over the strut flag. The optional sections are
  // called here for a double A-arm car only.
  if (g_.RearAxle_Type) {
    SolidAxlePath();
  } else if (g_.MacPherson_Type) {
    StrutPath();
  } else {
    DoubleAarmPath();
    OptionalSections();
  }
  return lines_;
}

// A and B give the solved distance, while a and b give the names and the defined distance, so each
// number must belong to its point. MaxDistanceError is not started here and gathers over
// successive calls until Start.
void tVerifyComputations::DoDist3(int a, int b, const tMaybePoint& A, const tMaybePoint& B) {
  Point(GetPointDescription(a), A);
  Point(GetPointDescription(b), B);
  Check("Verify Distance", A, B, a, b, {&MaxDistanceError});
  Empty();
}

// Finds the contact N from the hub axis H-K, taken as the wheel's spin axis: s is the sine of its
// slope and c the cosine. With H = (0, 30, 10), K = (0, 34, 13), a diameter of 20 and no
// deflection, d = 5, s = 0.6, c = 0.8, R = 10, Nz = 10 - 8 = 2 and t = 4, so N = (0, 36, 2), which
// is 10 from H.
void tVerifyComputations::ReportHubContact(bool counted, const tMaybePoint& H, const tMaybePoint& K,
                                           double deflection) {
  Point("H  Center of Hub", H);
  Point("K  Hub extension", K);
  // A wheel the model does not hold has no contact: every figure is the mark.
  const tMaybeValue d = DistanceOf(H, K);
  tMaybeValue R, Nz, t;
  tMaybePoint N;
  if (d) {
    // An axis too short to divide by counts as level: s = 0 and c = 1.
    const double s = *d > kVanishingAxis ? (K->Z - H->Z) / *d : 0.0;
    // Rounding can carry s * s just past 1 on an upright axis; the max keeps the root from
    // becoming NaN.
    const double c = std::sqrt(std::max(0.0, 1.0 - s * s));
    // The side is read from the sign of the hub's Y: zero or positive takes Tire_Diameter_Loaded,
    // negative takes Tire_Diameter_Unload.
    R = 0.5 * (H->Y >= 0.0 ? g_.Tire_Diameter_Loaded : g_.Tire_Diameter_Unload);
    Nz = H->Z - (*R + deflection) * c;
    t = std::hypot(K->X - H->X, K->Y - H->Y);
    // A hub axis standing upright gives the contact no direction in plan.
    if (*t > kVanishingAxis)
      N = t3Dpoint{H->X + (K->X - H->X) * s * *R / *t, H->Y + (K->Y - H->Y) * s * *R / *t, *Nz, 0};
    // A wheel of a corner that did not close has no contact either.
    if (IsNotApplicable(d)) N = t3Dpoint{*d, *d, *d, 0};
  }
  if (std::fabs(deflection) > kDeflectionListed) {
    Line("Tire Deflection: deltaSLR" + VerifyField(deflection));
    Line("SLR and Distance solution" + VerifyField(R) + "  " + VerifyField(Nz));
  }
  Line(PointLine("N  Ground contact", N) + "  " + (counted ? FreeFormat(Nz) : std::string("ignore")));
  // A block that is not counted prints its points but enters no maximum and adds no entry to
  // checks_.
  if (counted) {
    MaxError.Take(Nz);
    MaxWattsError.Take(Nz);
    Line("Static Loaded Radius     " + VerifyField(R));
    // These two show how the block found the contact; they are no member of the car.
    CheckValues("H-N static loaded radius", DistanceOf(H, N), R.value_or(kNotComputed), {});
    // Sets the full length H-K against its length in plan, which agree only while the axis is
    // level; in the example above 5 stands against 4. The empty list keeps this difference out of
    // the maxima.
    CheckValues("Dist_HK vs Dist_HK2", d, t.value_or(kNotComputed), {});
  }
  Empty();
}

bool tVerifyComputations::ListSetupRecord(const tPartPosition& record, const std::string& side) {
  bool listed = false;
  // Writes the side's heading just before its first item, so a side without changes adds no line.
  const auto item = [&](const char* label, const std::string& fields) {
    if (!listed) Line("Setup " + side);
    listed = true;
    Line(VerifyLabel(label) + fields);
  };
  for (const tSetupItem& vector : kSetupVectors) {
    // One coordinate past the limit lists all three, so the whole shift can be read.
    const double x = At(record, vector.Index), y = At(record, vector.Index + 1), z = At(record, vector.Index + 2);
    if (std::fabs(x) > kSetupListed || std::fabs(y) > kSetupListed || std::fabs(z) > kSetupListed)
      item(vector.Label, VerifyField(x) + "  " + VerifyField(y) + "  " + VerifyField(z));
  }
  for (const tSetupItem& value : kSetupValues)
    if (std::fabs(At(record, value.Index)) > kSetupListed) item(value.Label, VerifyField(At(record, value.Index)));
  return listed;
}

// Two kinds of failure stay apart: no value when the model lacks the part or the point, and N/A
// coordinates when the part's corner did not close. The lack is tested first, so it also wins on
// an open corner. A local number equal to NumberPoints is accepted.
tMaybePoint tVerifyComputations::Solved(const tPartSlot& part, int local) const {
  if (!part || !part->HaveLocalPoints || local < 0 || local > part->NumberPoints) return std::nullopt;
  if (OnOpenCorner(part)) {
    const double na = *NotApplicable();
    return t3Dpoint{na, na, na, local};
  }
  t3Dpoint p;
  part->GetPointLocation3(local, p);
  return p;
}

// Slots are told apart by address, so the argument must be the model's own slot; a copy of it
// would match nothing and count as hanging on both corners.
bool tVerifyComputations::OnOpenCorner(const tPartSlot& part) const {
  if (!m_ || (closed_[0] && closed_[1])) return false;
  const tKinematicModel& m = *m_;
  // The chassis, the steering rack and the origin move with the body and the steering
  // input, which close whatever the corners do.
  for (const tPartSlot* body : {&m.pOrigin, &m.pChassisR, &m.pChassisL, &m.pSteeringRackR, &m.pSteeringRackL})
    if (&part == body) return false;
  // A slot in neither this list nor the left one falls through to the final return and turns N/A
  // when either corner is open. A new one-sided part therefore has to be entered here.
  const tPartSlot* right[] = {&m.pUprightR, &m.pUpperR,     &m.pLowerR,      &m.pSteerR,     &m.pSpringR,
                              &m.pShockR,   &m.pPotenR,     &m.pHalfsR,      &m.pAntirollR,  &m.pARBshadowR,
                              &m.pThirdR,   &m.pPivotR,     &m.pRodR,        &m.pLinksR,     &m.pTubesR,
                              &m.pKingpinR, &m.pRearaxleR,  &m.pSolidUprightR, &m.pTruckarmR};
  const tPartSlot* left[] = {&m.pUprightL, &m.pUpperL,     &m.pLowerL,      &m.pSteerL,     &m.pSpringL,
                             &m.pShockL,   &m.pPotenL,     &m.pHalfsL,      &m.pAntirollL,  &m.pARBshadowL,
                             &m.pThirdL,   &m.pPivotL,     &m.pRodL,        &m.pLinksL,     &m.pTubesL,
                             &m.pKingpinL, &m.pRearaxleL,  &m.pSolidUprightL, &m.pTruckarmL};
  for (const tPartSlot* slot : right)
    if (&part == slot) return !closed_[0];
  for (const tPartSlot* slot : left)
    if (&part == slot) return !closed_[1];
  // What hangs on both corners (bars, the monoshock, the third spring, the drag link,
  // the axle's lateral location) follows either.
  return true;
}

t3Dpoint tVerifyComputations::Current(int n) const {
  // The current points of a side whose corner did not close are its solvers' last trials
  // (the centre of gravity, 199, is the body's).
  const bool side = n >= 1 && n < 199;
  // Numbers below kLeftTwinOffset ask for the right corner, the others for the left: 2 looks at
  // closed_[0], 102 at closed_[1].
  if (side && !closed_[n < kLeftTwinOffset ? 0 : 1]) {
    const double na = *NotApplicable();
    return {na, na, na, n};
  }
  // Unlike in DefinedPoint, Y is taken as stored, with no change of sign for left points.
  const tGeoPoint& p = g_.CurrentPoints[static_cast<std::size_t>(std::clamp(n, 0, MaxPointNumber))];
  return {p.X, p.Y, p.Z, n};
}

double tVerifyComputations::DeflectionOf(bool right) const {
  // With the option off the result is 0, which also makes ReportHubContact leave out its
  // deflection lines.
  if (!g_.Tire_Deflection_Option) return 0.0;
  return right ? g_.Tire_Deflection_1 : g_.Tire_Deflection_2;
}

void tVerifyComputations::Separator() { Line(std::string(kSeparatorWidth, '=')); }

void tVerifyComputations::Section(std::string_view heading) {
  Separator();
  Line(std::string(heading));
  Empty();
}

// The change is added to the solved distance, never to the defined one: 10.5 solved with a change
// of -0.5 is checked as 10.0.
tMaybeValue tVerifyComputations::Check(std::string_view label, const tMaybePoint& P, const tMaybePoint& Q, int p, int q,
                                       tMaxima maxima, double change, tCheckForm form) {
  return CheckValues(label, Sum(DistanceOf(P, Q), change), DefinedDistance(p, q), maxima, form);
}

// Check ends here too, so the printed line, the maxima and the entry in checks_ share one error.
tMaybeValue tVerifyComputations::CheckValues(std::string_view label, const tMaybeValue& solved, double defined,
                                             tMaxima maxima, tCheckForm form) {
  const tMaybeValue error = Difference(solved, defined);
  bool counted = false;
  // Unused places in the list are null and are skipped. The comma keeps both actions under the if,
  // so counted turns true once a maximum was offered the error, even an unknown one.
  for (tErrorMaximum* maximum : maxima)
    if (maximum) maximum->Take(error), counted = true;
  switch (form) {
    case tCheckForm::Full: Line(CheckLine(label, solved, defined, error)); break;
    case tCheckForm::Short: Line(ShortCheckLine(label, solved, defined, error)); break;
    case tCheckForm::Packed: Line(PackedCheckLine(label, solved, defined, error)); break;
  }
  checks_.push_back({VerifyLabel(label), solved, defined, error, counted});
  return error;
}

void tVerifyComputations::MaximumLine(const tErrorMaximum& maximum, std::string_view label) {
  Line(VerifyLabel(label) + FreeFormat(maximum.Value()));
  maxima_.push_back({VerifyLabel(label), maximum.Value()});
}

void tVerifyComputations::ExternalSolution() {
  if (!g_.HaveSolverExternal) return;
  const tDifferenceMatrix& solver = g_.tSolverExternal;
  Separator();
  Line("External Solution of " + g_.ExternalSolutionName);
  // Goals are numbered from 1 in the text and from 0 in the arrays. The error is goal minus
  // result: a goal of 2 with a result of 1.5 shows 0.5. These errors enter none of the report's
  // own maxima.
  for (int i = 0; i < solver.NumberOfVariables(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    Line("Goal #" + std::to_string(i + 1) + " is " + VerifyField(solver.Goals[k]) + "   Result is " +
         VerifyField(solver.Results[k]) + "   Error is  " + FreeFormat(solver.Goals[k] - solver.Results[k]));
  }
  Empty();
  Line("Accuracy is " + FreeFormat(solver.MaximumError()));
  Empty();
}
