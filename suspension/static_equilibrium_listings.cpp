// The listings of a member's equilibrium: its equations before the solve, the inverse,
// the link forces, the vectors, the check of the solution and the sum tables. Reals are
// ten characters wide, names padded to ten; the results shown are those of problem 1.

#include <algorithm>

#include "core/formatting.h"
#include "core/general_text.h"
#include "core/text_routines.h"
#include "geometry/display_options.h"
#include "suspension/static_equilibrium.h"

namespace {

std::string Name10(const std::string& name) { return PadToWidth(name, 10); }

// Reals of a row, each after a single blank.
template <typename Values>
std::string Row(const Values& values) {
  // The blank goes in front of each value, so a row can be joined straight onto a name padded to
  // ten; six values of ten characters then take 66 characters.
  std::string text;
  for (double value : values) text += " " + RealToText10(value);
  return text;
}

std::string PointFields(const t3Dpoint& p) {
  return RealToText10(p.X) + " " + RealToText10(p.Y) + " " + RealToText10(p.Z);
}

std::string VariableLine(const t3Dforces& forces) {
  std::string line = "Variable     ";
  for (int n = 1; n <= kForceLinks; ++n) line += " " + Name10(forces.LinkNames[n]);
  return line;
}

// Takes the first six columns of a one-based 9x9 matrix row into a zero-based array, so column 6
// lands in values[5]. Columns 7 to 9 play no part in a six-link problem.
std::array<double, kForceLinks> MatrixRow(const tMatrix9x9& matrix, int row) {
  std::array<double, kForceLinks> values{};
  for (int c = 1; c <= kForceLinks; ++c) values[static_cast<std::size_t>(c - 1)] = matrix(row, c);
  return values;
}

void AddVector(std::vector<std::string>& list, const t3DforceLine& line) {
  list.push_back("   Attach " + PointFields(line.Attach));
  list.push_back("   Direct " + PointFields(line.Direct));
  list.push_back("   Amount " + RealToText10(line.Amount));
}

}  // namespace

// Reads ForceMatrix and RightSides as they stand, so it has to run after the definitions and
// before VerifyDefinitions: a solve puts the link forces in RightSides and, when asked for the
// inverse, overwrites ForceMatrix as well.
void t3Dforces::ListEquations(std::vector<std::string>& list) const {
  list.push_back("");
  list.push_back("t3Dforces: " + Name);
  list.push_back(VariableLine(*this));
  for (int e = 1; e <= kForceLinks; ++e)
    list.push_back(Name10(kForceEquationNames[static_cast<std::size_t>(e - 1)]) + Row(MatrixRow(ForceMatrix, e)) +
                   " = " + RealToText10(RightSides(e, 1)));
}

// Reads the same ForceMatrix as ListEquations. The rows are the inverse only after a solve
// WithInverse, and a row then belongs to a link instead of an equation, hence the numbered
// captions.
void t3Dforces::ShowInverseMatrix(std::vector<std::string>& list) const {
  list.push_back("");
  list.push_back("Inverse of force matrix:");
  for (int r = 1; r <= kForceLinks; ++r)
    list.push_back("Force " + std::to_string(r) + ": " + Row(MatrixRow(ForceMatrix, r)) + " * " +
                   RealToText10(RightSides(r, 1)));
}

void t3Dforces::ListResults(std::vector<std::string>& list) const {
  for (int n = 1; n <= kForceLinks; ++n) list.push_back(Name10(LinkNames[n]) + RealToText10(Links[n][1].Amount));
}

// The centre is left out until DefineCenter has set it. The load shown is InputForce, the line
// given to DefineForceVector, not the six terms held in RightSides.
void t3Dforces::ShowInputVectors(std::vector<std::string>& list) const {
  list.push_back("Show input vectors:");
  if (CenterDefined) list.push_back("   Center " + PointFields(Center));
  list.push_back("   Force  " + RealToText10(InputForce.Amount));
  AddVector(list, InputForce);
}

void t3Dforces::ShowForceVectors(std::vector<std::string>& list) const {
  list.push_back("Show force vectors:");
  for (int n = 1; n <= kForceLinks; ++n) {
    list.push_back(Name10(LinkNames[n]) + RealToText10(Links[n][1].Amount));
    AddVector(list, Links[n][1]);
  }
}

// Multiplies the equations kept in WorkMatrix by the solved link forces; each Check value should
// come back as the load term of that equation, apart from rounding. It needs a solve WithInverse,
// because that is what leaves the equations in WorkMatrix.
void t3Dforces::VerifyResult(std::vector<std::string>& list) const {
  list.push_back("");
  list.push_back("t3Dforces: Verify Result: " + Name);
  list.push_back(VariableLine(*this));
  std::string results = "Results  ";
  for (int n = 1; n <= kForceLinks; ++n) results += " " + PadToWidth(RealToText10(Links[n][1].Amount), 10);
  list.push_back(results);
  for (int e = 1; e <= kForceLinks; ++e) {
    // With coefficients 0.6 and 0.8 on two links carrying 100 and 50, and 0 on the others, the
    // check is 60 + 40 = 100.
    double check = 0.0;
    for (int n = 1; n <= kForceLinks; ++n) check += WorkMatrix(e, n) * Links[n][1].Amount;
    list.push_back(Name10(kForceEquationNames[static_cast<std::size_t>(e - 1)]) + Row(MatrixRow(WorkMatrix, e)) +
                   " = Check " + RealToText10(check));
  }
}

void t3Dforces::ShowDeterminant(std::vector<std::string>& list) const {
  list.push_back("Show Determinant: " + RealToText15(Determinant) + " " + GeneralText(Determinant));
}

// Both forms list the name and force of each chosen link; the detailed one adds its force
// components and torques about the present centre, and closes with their totals.
void t3Dforces::ShowSumResults(int first, int last, std::string_view caption, bool detailed,
                               std::vector<std::string>& list) const {
  const std::string centre = RealToText10(Center.X) + RealToText10(Center.Y) + RealToText10(Center.Z);
  if (detailed) list.push_back("");
  list.push_back(std::string(caption));
  list.push_back("Center pt" + centre);
  if (detailed) {
    list.push_back("");
    list.push_back("Results:       Force    Force-X    Force-Y    Force-Z  Torque-XY  Torque-YZ  Torque-ZX");
  }
  tForceTerms totals{};
  // The range is cut to the links that exist: 0 to 9 lists links 1 to 6. When last is below first
  // no link is listed and the detailed totals stay 0.
  for (int n = std::max(first, 1); n <= std::min(last, kForceLinks); ++n) {
    const t3DforceLine& link = Links[n][1];
    std::string line = Name10(LinkNames[n]) + RealToText10(link.Amount);
    if (detailed) {
      // The coefficients are formed anew, with the centre and SAE option in force now. Without SAE
      // units, a link from Direct (0, 0, 0) to Attach (0, 3, 4) has direction (0, 0.6, 0.8), so an
      // amount of 100 gives force components 0, 60 and 80.
      tForceTerms products = LineCoefficients(link.Attach, link.Direct, Center, DisplayOptions.ShowForces_SAEunits);
      for (std::size_t e = 0; e < products.size(); ++e) {
        products[e] *= link.Amount;
        totals[e] += products[e];
      }
      line += Row(products);
    }
    list.push_back(line);
  }
  if (!detailed) return;
  // Twenty characters, the width of a link's name and amount together, so that the totals stand
  // under the component columns. The amounts themselves are not added, since they act along
  // different lines.
  std::string totalsLine = "Totals              ";
  list.push_back(totalsLine + Row(totals));
  list.push_back("Center point " + PointFields(Center));
}
