#pragma once
// The H-beam (WTCC) analysis of a copy of the file: its links held at their lengths
// between the chassis points A and C and the points of the axle or upright. For a solid
// rear axle C is the middle of the hub centres and the design position is set beside the
// solved one. For an independent suspension C is the central rear pivot of the beam: a
// "dynamic C" is placed at a chosen height (first the mean height of the solved hub
// centres) at the design A-to-C distance from the solved A points, and every link's
// length is tabulated static and dynamic. Each upright can then be solved on its own
// rigid part with its own goal solver, its links held at their design lengths from the
// solved A, the dynamic C and the solved tie-rod end, its tire on the ground; and the
// height of C searched at which the upper ball joints stay their design distance apart.
//
// Everything works on the copy; nothing reaches the file. What cannot be computed (A
// points level across the car, a height out of reach, a spindle standing upright) is
// said once and reads -99; a failed solve says why and the report goes on with the
// points of its last evaluation. A corner that did not close at the last solved position
// is said once and its dynamic figures, with those that need both corners (the first
// height of C among them), are N/A.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/drawing_unit.h"
#include "core/point3d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

// The points of one side (A, B, C, E, S, T, H, K, N as the file numbers them).
struct tWtccSide {
  t3Dpoint A, B, C, E, S, T, H, K, N;
};

// One upright solved against the links: its points, the contact point, camber, fore-aft
// angle and toe steer (degrees), and the design lengths held.
struct tUprightSolution {
  bool Solved = false;
  t3Dpoint B, E, S, N, H, K, Contact;
  double Camber = 0.0, ForeAft = 0.0, ToeSteer = 0.0;
  double LAB = 0.0, LCB = 0.0, LAE = 0.0, LCE = 0.0, LTS = 0.0;
};

// The point P at height z that stands dA from A and dB from B, of the two the one nearer
// ref; false, after saying why, when there is none.
bool SolveDistanceHeight(const t3Dpoint& A, const t3Dpoint& B, double dA, double dB, double z, const t3Dpoint& ref,
                         t3Dpoint& P);

class tWtccAnalysis {
public:
  // Takes a copy of the file with the settings of an opening and analyses it.
  void Activate(const TSuspensionGeometryRecord& record);
  void AnalyseSolidAxle();
  void AnalyseIndependent();
  // A typed height, and the scroll bar's position (thousandths above the base height).
  void SetHeight(double z);
  void ScrollTo(int position);
  // Both uprights solved at the present height, their section added to the report.
  void ComputeBothSides();
  // The height search; true when it converged.
  bool SolveCHeight();

  bool Solid() const { return record_.RearAxle_Type; }
  const TSuspensionGeometryRecord& Record() const { return record_; }

  std::vector<std::string> Lines;  // the memo
  double ScalePercent = 100.0;
  double Height = 0.0, BaseHeight = 0.0;
  bool FirstHeight = true;
  // The height the height edit is to show after an action, when it changes.
  std::optional<double> ShownHeight;
  double StaticEE = 0.0;  // the design distance of the upper ball joints
  bool Converged = false;
  std::array<tWtccSide, 2> Static, Dynamic;  // 0 right, 1 left
  // Whether each corner (0 right, 1 left) closed at the last solved position: the solved
  // points of one that did not are the solvers' last trials, read by nothing here.
  std::array<bool, 2> Closed{true, true};
  t3Dpoint Cmid, DynamicC;
  bool DynamicCValid = false;
  std::array<tUprightSolution, 2> Uprights;
  double TireDiameter = 0.0, RimWidth = 0.0;

private:
  void LoadPoints();
  void SolveUpright(int side);
  // The static length |P1 - P2|, the dynamic |Q1 - Q2| (-99 when not known) and the change.
  // A link of a corner that did not close (closed false) shows N/A for both.
  void AddLinkLine(const std::string& label, const t3Dpoint& P1, const t3Dpoint& Q2, const t3Dpoint& Q1,
                   const t3Dpoint& P2, bool known = true, bool closed = true);

  TSuspensionGeometryRecord record_;
};

// The static links in black and the solved ones in red in four views over W x H with
// both tires, and the table of the solved uprights when the height search converged.
void DrawWTCCViews(const tWtccAnalysis& analysis, tDrawingUnit& unit, platform::Canvas& canvas, int W, int H);

inline constexpr const char* kWtccIndependentOnly = "Z height only works for Independent suspensions";
