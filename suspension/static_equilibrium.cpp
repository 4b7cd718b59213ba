#include "suspension/static_equilibrium.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <type_traits>

#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/numeric_text.h"
#include "geometry/display_options.h"
#include "platform/messages.h"

namespace {

constexpr std::size_t kNameLength = 15;
constexpr std::size_t kLinkNameLength = 10;
constexpr double kSameLine = 0.001;  // two points closer than this define no line

std::string Cut(std::string_view text, std::size_t length) { return std::string(text.substr(0, length)); }

double Distance(const t3Dpoint& a, const t3Dpoint& b) { return GeoMath::PointDistance(a, b); }

t3Dpoint Offset(const t3Dpoint& p, double dx, double dy, double dz) { return {p.X + dx, p.Y + dy, p.Z + dz, 0}; }

std::string PointText15(const t3Dpoint& p) { return VectorToText15(p); }

void ReportNoLine(std::string_view routine, double length, const t3Dpoint& attach, const t3Dpoint& direct) {
  platform::ShowMessage(platform::Lines({"ERROR in " + std::string(routine) + " with length " + RealToText15(length),
                                         "Two identical points do NOT define a line",
                                         "Attach " + PointText15(attach), "Direct " + PointText15(direct),
                                         "O_Forces  t3Dforces." + std::string(routine)}),
                        platform::MessageKind::Error);
}

void ClearBlock(tMatrix9x9& matrix, int columns) {
  for (int e = 1; e <= kForceLinks; ++e) std::fill_n(&matrix(e, 1), columns, 0.0);
}

}  // namespace

void t3Dforces::Init(int numberProbs, std::string_view name) {
  if (numberProbs < 1 || numberProbs > kForceProblems)
    platform::ShowMessage(platform::Lines({"O_Forces  t3Dforces.Init  ERROR", "NumberProbs is " +
                                                                                   std::to_string(numberProbs) +
                                                                                   " should be 1, 2 or 3."}),
                          platform::MessageKind::Error);
  Reset(std::clamp(numberProbs, 1, kForceProblems), name);
}

void t3Dforces::Reset(int numberProbs, std::string_view name) {
  // Field by field rather than from a fresh object: the names keep their buffers and no
  // temporary of the three matrices is built, as a problem is started at every solved pass.
  Name.assign(name.substr(0, kNameLength));
  for (tLinkName& link : LinkNames.items) link.clear();
  // The tables hold the zeros of construction until a link, a load or a solve writes them.
  if (tablesWritten_) {
    // All bits 0 is every point, amount and term 0: the links are cleared as one block.
    static_assert(std::is_trivially_copyable_v<decltype(Links)>);
    std::memset(static_cast<void*>(&Links), 0, sizeof(Links));
    // Only the blocks of six links and three load cases: nothing here writes beyond them.
    ClearBlock(ForceMatrix, kForceLinks);
    ClearBlock(RightSides, kForceProblems);
    ClearBlock(WorkMatrix, kForceLinks);
    linkTorques_ = {};
    tablesWritten_ = false;
  }
  InputForce = {};
  Center = {};
  Solved = false;
  NumberProbs = numberProbs;
  Determinant = 0.0;
  Coefficients = {};
  CenterDefined = false;
  LinkDefined = {};
  InputDefined = false;
}

void t3Dforces::DefineCenter(const t3Dpoint& point) {
  Center = point;
  CenterDefined = true;
  for (tLinkTorques& link : linkTorques_.items) link.Known = false;
}

tForceTerms t3Dforces::TermsAboutCenter(const t3DforceLine& line) const {
  return LineCoefficients(line.Attach, line.Direct, Center, DisplayOptions.ShowForces_SAEunits);
}

void t3Dforces::DefineLink(int n, const t3Dpoint& attach, const t3Dpoint& direct, std::string_view name) {
  if (n < 1 || n > kForceLinks) {
    platform::ShowMessage(platform::Lines({"The Force calculation for " + Name + " has an invalid array value of " +
                                               std::to_string(n),
                                           "O_Forces  DefineLink"}),
                          platform::MessageKind::Error);
    return;
  }
  tablesWritten_ = true;
  LinkNames[n].assign(name.substr(0, kLinkNameLength));
  const bool sae = DisplayOptions.ShowForces_SAEunits;
  Coefficients = LineCoefficients(attach, direct, Center, sae);
  linkTorques_[n] = {Coefficients[4], Coefficients[5], true, sae};
  // The unit vector is all 0 only for points within kSameLine (or beyond the reals): only
  // then is the distance measured for the report.
  if (Coefficients[0] == 0.0 && Coefficients[1] == 0.0 && Coefficients[2] == 0.0) {
    const double length = Distance(attach, direct);
    if (length < kSameLine) ReportNoLine("DefineLink", length, attach, direct);
  }
  for (int e = 1; e <= kForceLinks; ++e) ForceMatrix(e, n) = Coefficients[static_cast<std::size_t>(e - 1)];
  for (int m = 1; m <= NumberProbs; ++m) Links[n][m] = {attach, direct, 0.0};
  LinkDefined[n] = true;
}

void t3Dforces::DefineAxisLinks(int n, const t3Dpoint& point, std::string_view name) {
  const std::string base(name);
  DefineLink(n, point, Offset(point, 1, 0, 0), Cut(base + "-X", kLinkNameLength));
  DefineLink(n + 1, point, Offset(point, 0, 1, 0), Cut(base + "-Y", kLinkNameLength));
  DefineLink(n + 2, point, Offset(point, 0, 0, 1), Cut(base + "-Z", kLinkNameLength));
}

t3Dpoint t3Dforces::PerpendicularPoint(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& R) {
  // The normal by the cross product: the same line as the plane z = Ax + By + C gives,
  // and still defined when the plane stands vertical.
  const double ax = Q.X - P.X, ay = Q.Y - P.Y, az = Q.Z - P.Z;
  const double bx = R.X - P.X, by = R.Y - P.Y, bz = R.Z - P.Z;
  double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
  const double norm = std::sqrt(nx * nx + ny * ny + nz * nz);
  const double legs = std::sqrt(ax * ax + ay * ay + az * az) * std::sqrt(bx * bx + by * by + bz * bz);
  // Collinear (or not numbers): the sine of the angle at P is below 1e-9.
  if (!(norm > 1e-9 * legs)) {
    platform::ShowMessage(platform::Lines({"ERROR in PerpendicularPoint: three points on one line do NOT define a plane",
                                           "P " + PointText15(P), "Q " + PointText15(Q), "R " + PointText15(R),
                                           "O_Forces  t3Dforces.PerpendicularPoint"}),
                          platform::MessageKind::Error);
    return P;
  }
  const double tiny = 1e-12 * norm;
  const bool flip = nz < -tiny || (std::fabs(nz) <= tiny && (ny < -tiny || (std::fabs(ny) <= tiny && nx < 0.0)));
  const double scale = (flip ? -1.0 : 1.0) / norm;
  nx *= scale, ny *= scale, nz *= scale;
  return Offset(P, nx, ny, nz);
}

void t3Dforces::DefineLinkByPoints(int n, const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& R,
                                   std::string_view name) {
  DefineLink(n, P, PerpendicularPoint(P, Q, R), name);
}

void t3Dforces::DefineInputForces(int m, const tForceTerms& terms) {
  if (m < 1 || m > NumberProbs) {
    platform::ShowMessage(platform::Lines({"O_Forces  DefineInputForces( " + std::to_string(m) + " error",
                                           "Must be between 1 and " + std::to_string(NumberProbs)}),
                          platform::MessageKind::Error);
    return;
  }
  tablesWritten_ = true;
  for (int e = 1; e <= kForceLinks; ++e) RightSides(e, m) = terms[static_cast<std::size_t>(e - 1)];
  InputDefined = true;
}

void t3Dforces::DefineForceVector(const t3Dpoint& attach, const t3Dpoint& direct, double amount) {
  InputForce = {attach, direct, amount};
  // A load without a line would silently load nothing.
  const double length = Distance(attach, direct);
  if (length < kSameLine) ReportNoLine("DefineForceVector", length, attach, direct);
  Coefficients = TermsAboutCenter(InputForce);
  tForceTerms terms;
  for (std::size_t e = 0; e < terms.size(); ++e) terms[e] = amount * Coefficients[e];
  DefineInputForces(1, terms);
}

void t3Dforces::DefinePerpendicularForce(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& R, double amount) {
  DefineForceVector(P, PerpendicularPoint(P, Q, R), amount);
}

void t3Dforces::ClearForces() {
  for (int n = 1; n <= kForceLinks; ++n)
    for (int m = 1; m <= kForceProblems; ++m) Links[n][m].Amount = 0.0;
}

bool t3Dforces::AllFinite(bool withMatrix) const {
  // Leaves at the first value that is not a number. In a solve every value is one, so
  // each test goes the same way every time: measured, this is faster than a branch-free
  // sum of products with zero over the tables.
  for (int e = 1; e <= kForceLinks; ++e) {
    if (withMatrix)
      for (int n = 1; n <= kForceLinks; ++n)
        if (!std::isfinite(ForceMatrix(e, n))) return false;
    for (int m = 1; m <= NumberProbs; ++m)
      if (!std::isfinite(RightSides(e, m))) return false;
  }
  return true;
}

void t3Dforces::VerifyDefinitions(tForceSolve solve) {
  // Built only for a message: a solve allocates nothing.
  const auto prefix = [this] { return CutText("O_Forces " + Name, 24); };
  bool complete = true;
  if (!CenterDefined) {
    platform::ShowMessage(prefix() + " needs to define the Center point.", platform::MessageKind::Error);
    complete = false;
  }
  for (int n = 1; n <= kForceLinks; ++n) {
    if (LinkDefined[n]) continue;
    platform::ShowMessage(prefix() + " needs to define the Equation " + std::to_string(n) + ".",
                          platform::MessageKind::Error);
    complete = false;
  }
  Solved = false;
  tablesWritten_ = true;
  ClearForces();
  if (!complete) return;

  if (!AllFinite(true)) {
    // A point or load that is not a number has no equilibrium to find.
    platform::ShowMessage(prefix() + " can not be solved: a link or load holds a value that is not a number.",
                          platform::MessageKind::Error);
    Determinant = 0.0;
    return;
  }
  const bool inverse = solve == tForceSolve::WithInverse;
  bool singular = false;
  if (inverse) WorkMatrix = ForceMatrix;
  Solved = (inverse ? GaussJordanInvert : GaussJordanSolve)(ForceMatrix, RightSides, Determinant, kForceLinks,
                                                            NumberProbs, singular, true, false, Name,
                                                            tGaussJordanStyle{});
  if (Solved && !AllFinite(inverse)) {
    platform::ShowMessage(prefix() + " can not be solved: the link forces overflow.", platform::MessageKind::Error);
    Solved = false;
  }
  if (!Solved) {
    Determinant = 0.0;
    return;
  }
  for (int n = 1; n <= kForceLinks; ++n)
    for (int m = 1; m <= NumberProbs; ++m) Links[n][m].Amount = RightSides(n, m);
}

std::ostream& operator<<(std::ostream& out, const tLinkName& name) { return out << name.view(); }

bool t3Dforces::GetSolved(double& determinant) const {
  determinant = Determinant;
  return Solved;
}

double t3Dforces::GetLinkForce(int m, int n) const {
  if (n < 1 || n > kForceLinks || m < 1 || m > NumberProbs) return 0.0;
  return Links[n][m].Amount;
}

template <bool YZ>
double t3Dforces::SumTorque(int m, int first, int last) const {
  if (m < 1 || m > NumberProbs) return 0.0;
  const bool sae = DisplayOptions.ShowForces_SAEunits;
  double sum = 0.0;
  for (int n = std::max(first, 1); n <= std::min(last, kForceLinks); ++n) {
    const t3DforceLine& link = Links[n][m];
    // A link without force adds nothing, whatever its points (even points that are not numbers).
    if (link.Amount == 0.0) continue;
    const tLinkTorques& kept = linkTorques_[n];
    double term = 0.0;
    if (kept.Known && kept.Sae == sae) {
      term = YZ ? kept.YZ : kept.XZ;
    } else {
      const tForceTerms c = LineCoefficients(link.Attach, link.Direct, Center, sae);
      term = YZ ? c[4] : c[5];
    }
    sum += link.Amount * term;
  }
  return sum;
}

double t3Dforces::SumLinkTorqueYZ(int m, int first, int last) const { return SumTorque<true>(m, first, last); }

double t3Dforces::SumLinkTorque(int m, int first, int last) const { return SumTorque<false>(m, first, last); }

void t3Dforces::Done() { Reset(1, {}); }
