#pragma once
// Static equilibrium of one rigid member (an upright, an A-arm, a bell crank, an axle,
// a truck arm) held by six links: the force along X, Y, Z and the torque in the XY, YZ
// and XZ planes about a chosen centre give six equations in the six link forces, solved
// for up to three load cases at once with full pivoting.
//
// A link is a line of action through the member: a rod, a spring, one axis of a ball
// joint. Its positive force points from its Direct point towards its Attach point; a
// load is expressed the same way, so the six link forces, each along its line, add up to
// the load. Every problem is reported in a message box and the object stays usable; a
// solve that fails (missing definitions, a singular layout, a value that is not a
// number) leaves Solved false and every link force 0, never a partial result.
// The object owns its matrices in place: a solve allocates nothing. Its links, loads and
// matrices are written only through its members; other code reads them.

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/gauss_jordan.h"
#include "core/geometry_math.h"
#include "core/one_based.h"
#include "core/point3d.h"

struct t3Dbody;  // body/vehicle_assembly.h
namespace platform {
class Canvas;
}

inline constexpr int kForceLinks = 6;
inline constexpr int kForceProblems = 3;

// Six values in equation order: X, Y, Z force, XY, YZ, XZ torque.
using tForceTerms = std::array<double, kForceLinks>;
inline constexpr std::array<const char*, kForceLinks> kForceEquationNames{"X force", "Y force",   "Z force",
                                                                          "XY torque", "YZ torque", "XZ torque"};

struct t3DforceLine {
  t3Dpoint Attach;     // point of action (and of the torque)
  t3Dpoint Direct;     // a second point on the line
  double Amount = 0.0;  // positive from Direct towards Attach
};

// The coefficients of a line in the six equations about a centre: the unit vector u from
// Direct to Attach and u x (Attach - centre) as (z, x, y). All 0 for points within 0.001.
// With sae (the force option "SAE units") X and Z of the three points are negated first.
// Inline, and formed in locals: the terms are read as soon as they are formed, at every
// link of every pass, and terms written one by one and read back in pairs would wait.
[[gnu::always_inline]] inline tForceTerms LineCoefficients(const t3Dpoint& attach, const t3Dpoint& direct, const t3Dpoint& centre, bool sae) {
  double ux, uy, uz, mz, mx, my;
  GeoMath::UnitVectorAndMoment(attach, direct, centre, sae, ux, uy, uz, mz, mx, my);
  return {ux, uy, uz, mz, mx, my};
}

// What a solve yields besides the link forces: the inverse of the equations in
// ForceMatrix and the equations in WorkMatrix (for the listings), or nothing more, for
// callers that read only the forces.
enum class tForceSolve { WithInverse, LinkForcesOnly };

// A link's name, at most 10 characters, kept in place: a problem is set up, and its
// links named, at every solved pass. Reads as a string.
class tLinkName {
public:
  static constexpr std::size_t Capacity = 10;
  void assign(std::string_view text) {
    size_ = text.size() < Capacity ? text.size() : Capacity;
    for (std::size_t i = 0; i < size_; ++i) text_[i] = text[i];
  }
  void clear() { size_ = 0; }
  bool empty() const { return size_ == 0; }
  std::string_view view() const { return {text_, size_}; }
  operator std::string() const { return std::string(view()); }
  friend bool operator==(const tLinkName& name, std::string_view text) { return name.view() == text; }
  friend std::ostream& operator<<(std::ostream& out, const tLinkName& name);

private:
  char text_[Capacity] = {};
  std::size_t size_ = 0;
};

struct t3Dforces {
  std::string Name;                            // at most 15 characters
  OneBased<tLinkName, kForceLinks> LinkNames;  // at most 10 characters each
  OneBasedTable<t3DforceLine, kForceLinks, kForceProblems> Links;  // [link][problem]
  t3DforceLine InputForce;  // the load given by DefineForceVector
  t3Dpoint Center;
  bool Solved = false;
  int NumberProbs = 1;
  tMatrix9x9 ForceMatrix;  // [equation][link]; its inverse after a solve WithInverse
  tMatrix9x9 RightSides;   // [equation][problem]; the link forces [link][problem] after a solve
  tMatrix9x9 WorkMatrix;   // ForceMatrix as it was solved WithInverse, for VerifyResult
  double Determinant = 0.0;
  tForceTerms Coefficients{};  // of the last line worked on
  bool CenterDefined = false;
  OneBased<bool, kForceLinks> LinkDefined{};
  bool InputDefined = false;

  // Starts afresh for 1 to 3 load cases; another count is reported and limited to 1..3.
  void Init(int numberProbs, std::string_view name);
  // Torques of the links and loads defined later are taken about this point.
  void DefineCenter(const t3Dpoint& point);
  // Link n (1..6) along the line from direct to attach.
  void DefineLink(int n, const t3Dpoint& attach, const t3Dpoint& direct, std::string_view name);
  // A ball joint: links n, n+1, n+2 through the point along +X, +Y, +Z ("name-X", ...).
  void DefineAxisLinks(int n, const t3Dpoint& point, std::string_view name);
  // Link n at P along the normal of the plane through P, Q and R.
  void DefineLinkByPoints(int n, const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& R, std::string_view name);
  // One unit from P along the normal of the plane P, Q, R that points up (for a vertical
  // plane: towards +Y, else +X). Three points on one line are reported and give P.
  static t3Dpoint PerpendicularPoint(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& R);
  // The load terms of problem m (1..NumberProbs), in equation order.
  void DefineInputForces(int m, const tForceTerms& terms);
  // A force of the amount on the line from direct to attach, as the load of problem 1.
  void DefineForceVector(const t3Dpoint& attach, const t3Dpoint& direct, double amount);
  // The same on the normal of the plane P, Q, R at P.
  void DefinePerpendicularForce(const t3Dpoint& P, const t3Dpoint& Q, const t3Dpoint& R, double amount);
  // Reports every missing definition; when all are there, solves. The link forces,
  // messages and determinant are the same whatever is asked for besides them.
  void VerifyDefinitions(tForceSolve solve = tForceSolve::WithInverse);

  bool GetSolved(double& determinant) const;
  // F(n, m); 0 for a link or problem out of range.
  double GetLinkForce(int m, int n) const;
  // Sum over links first..last of F(n, m) x the YZ (respectively XZ) torque coefficient of
  // the link about the present centre; 0 when last < first.
  double SumLinkTorqueYZ(int m, int first, int last) const;
  double SumLinkTorque(int m, int first, int last) const;

  // Listings (problem 1), ten-character reals.
  void ListEquations(std::vector<std::string>& list) const;
  void ShowInverseMatrix(std::vector<std::string>& list) const;
  void ListResults(std::vector<std::string>& list) const;
  void ShowInputVectors(std::vector<std::string>& list) const;
  void ShowForceVectors(std::vector<std::string>& list) const;
  void VerifyResult(std::vector<std::string>& list) const;
  void ShowDeterminant(std::vector<std::string>& list) const;
  void ShowSumResults(int first, int last, std::string_view caption, bool detailed,
                      std::vector<std::string>& list) const;

  // The forces of links 1 to 6 (problem 1) as vectors on the assembly's plot, in the
  // colour number given, with their amounts written when showAmount is set.
  void DrawForceVectors(t3Dbody& vehicle, int colour, bool showAmount, platform::Canvas& canvas) const;

  void Done();

private:
  // A link's torque coefficients as DefineLink took them, for the torque sums: valid while
  // the centre and the SAE option are those they were taken with (DefineCenter and Init
  // drop them; a changed option is checked at the sum). Links are written only by DefineLink.
  struct tLinkTorques {
    double YZ = 0.0, XZ = 0.0;
    bool Known = false, Sae = false;
  };
  OneBased<tLinkTorques, kForceLinks> linkTorques_{};
  // Links, the three matrices or linkTorques_ hold anything but zeros: set by DefineLink,
  // DefineInputForces and VerifyDefinitions (the only writers), cleared by Reset.
  bool tablesWritten_ = false;
  template <bool YZ>
  double SumTorque(int m, int first, int last) const;

  // Every field back to its start value, for numberProbs load cases (1..3).
  void Reset(int numberProbs, std::string_view name);
  tForceTerms TermsAboutCenter(const t3DforceLine& line) const;
  void ClearForces();
  // The link forces (and, with the matrix, the equations or their inverse) are numbers.
  bool AllFinite(bool withMatrix) const;
};
