#pragma once
// The static balance of one rigid body in a plane: three two-force links hold it and one
// known input force acts on it. Balancing the forces along both axes and the torques about
// a centre gives three linear equations in the three link forces, solved by Gauss-Jordan
// (which also inverts the matrix and gives its determinant). Up to three input cases are
// solved together. The object owns its buffers between Init and Done; a failed solve
// leaves Solved false and its forces meaningless, and every misuse is reported, never fatal.

#include <array>
#include <string>
#include <vector>

#include "core/gauss_jordan.h"
#include "platform/canvas.h"

// A plane point: in the stiffness views X is the lateral and Y the vertical coordinate.
struct t2Dpoint {
  double X = 0.0, Y = 0.0;
};

// What Draw and DrawForceTexts show: P0, P1 reference points, P2-P3 the input line
// (attach, direct), P4-P5, P6-P7, P8-P9 links 1 to 3 (body end, chassis end).
struct t2DdrawData {
  std::array<t2Dpoint, 10> P{};
  double Amount = 0.0, F1 = 0.0, F2 = 0.0, F3 = 0.0, Multiplier = 1.0;
};

class t2Dforces {
public:
  static constexpr int kMaxProblems = 3;

  t2Dforces() = default;
  ~t2Dforces() { Done(); }
  // The buffers are owned: a balance is neither copied nor moved.
  t2Dforces(const t2Dforces&) = delete;
  t2Dforces& operator=(const t2Dforces&) = delete;

  std::string Name;
  std::array<std::string, 3> LinkName;
  // [link 0..2][problem 0..2]
  std::array<std::array<t2Dpoint, kMaxProblems>, 3> LinkAttach{}, LinkDirect{};
  std::array<std::array<double, kMaxProblems>, 3> LinkForce{};
  t2Dpoint Center, ResultPoint;
  bool Solved = false;
  int NumberProbs = 1;
  double Determinant = 0.0, InputAmount = 0.0;
  double UnitX = 0.0, UnitY = 0.0, MomentArm = 0.0;
  bool CenterDefined = false, InputDefined = false;
  std::array<bool, 3> EquationDefined{};
  double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0, Scale = 0, ViewCenterX = 0, ViewCenterY = 0;
  t2DdrawData DrawData;
  double Force1 = 0.0, Force2 = 0.0, Force3 = 0.0;

  // A number of problems outside 1 to 3 is reported; the object then takes no input.
  void Init(int numberProbs, const std::string& name);
  void Done();
  bool Initialised() const { return matrix_ != nullptr; }

  void DefineCenter(t2Dpoint p);
  void DefineResultPoint(t2Dpoint p) { ResultPoint = p; }
  // The unit vector from direct to attach and the line's torque factor about the centre;
  // all three 0 for points within 0.001 of each other.
  static void LineCoefficients(t2Dpoint attach, t2Dpoint direct, t2Dpoint centre, double& unitX, double& unitY,
                               double& momentArm);
  void DefineLink(int link, t2Dpoint attach, t2Dpoint direct, const std::string& name);
  void DefineInputForces(int problem, double forceX, double forceY, double torque);
  // Problem 1's input: `amount` along direct to attach, applied at attach.
  void DefineInputForce(t2Dpoint attach, t2Dpoint direct, double amount);
  void ComputeForces();
  double GetForce(int problem, int link) const;
  double GetLinkForce(int link) const;
  // Torque of links 1 and 2 about ResultPoint per unit input; -99.9 without input.
  double MomentRatio() const;

  void ShowMatrix(std::vector<std::string>& list) const;
  void ShowInverse(std::vector<std::string>& list) const;
  void ShowForces(std::vector<std::string>& list) const;
  void ShowForceVectors(std::vector<std::string>& list) const;
  void ShowResults(int first, int last, const std::string& title, bool full, std::vector<std::string>& list) const;
  void ShowMoment(const std::string& title, double& ratio, std::vector<std::string>& list) const;

  // type 1: one tire standing on P1; type 2: tires on P6 and P8.
  void Draw(const t2DdrawData& data, int type, bool showText, int left, int top, int right, int bottom,
            platform::Canvas& canvas);
  void DrawForceTexts(const t2DdrawData& data, const std::string& title, const std::array<std::string, 3>& names,
                      int left, int top, int right, int bottom, platform::Canvas& canvas) const;

private:
  tGaussJordan solver_;
  tMatrix9x9* matrix_ = nullptr;
  tMatrix9x9* rightSides_ = nullptr;
};

// A value with three decimals right-aligned in `width` characters.
std::string FixedText(double value, int width);
