#pragma once
// The ride and roll stiffness dialog without its window. It reads the stiffness blocks
// that its command measured on the file (rates per unit of ride and per degree of roll),
// lets the user try another spring rate on either side, balances the spring's force in
// the front view of each side (an independent corner, or the axle of a solid rear axle)
// and, on request, runs the three-dimensional spring-stiffness runs on one side. It works
// on its own copy of the file's record and hands nothing back. A block value of -99 (a
// failed measure) is shown as -99, and so is everything made from it; no balance is
// drawn for such a side.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "analyses/forces/force_balance_2d.h"
#include "geometry/geometry_record.h"
#include "platform/canvas.h"

struct tStiffnessSide {
  // From the stiffness block.
  double DynSpring = -99, DynLoad = -99, LoadRideRate = -99, SpringRideRate = -99, LoadRollRate = -99,
         SpringRollRate = -99;
  double SpringRate = 0, SpringRate0 = 0;  // in use; the spring's own
  double RideMotionRatio = -99, RollMotionRatio = -99, LoadRollRate0 = -99;
  double SpringLateral = 0, ContactLateral = 0;
  double HubRatio = 0, AxleFactor = 0, DirectLoad = 0, OppositeLoad = 0;
  double SpringForce = -99;  // the force balanced in the front view (-99: no balance)
  bool Balanced = false;
};

class tStiffnessAnalysis {
public:
  static constexpr double kMark = -99.0;

  TSuspensionGeometryRecord Record;  // the dialog's copy of the file's record
  std::string FileName;
  bool SolidAxle = false;
  int ShowSide = 0;  // 0 right, 1 left
  int MoveMode = 0;  // 0 ride, 1 roll
  std::array<tStiffnessSide, 2> Sides;  // right, left
  bool Show3dResults = false;
  std::array<std::string, 4> Text3d;
  // "Spring Right", "Spring Left" and "Lateral Force" (made and ended with the others).
  std::array<t2Dforces, 3> Balances;
  std::vector<std::string> Memo;
  // The texts of the dialog's labels and spring-rate boxes, by control name; the unit
  // captions beside the lengths, loads and rates follow the record's units.
  std::map<std::string, std::string> Labels;
  bool ShowCalcSquare = false;  // the calc-square labels (hidden for an independent car)

  // Opening: the side and move reset, the blocks read, both balances computed.
  void Activate();
  void Deactivate();
  void FillValues();
  void UpdateCalculations();
  void Calculate_2d(int side, t2Dforces& balance, double springForce);
  void Calculate_2dSolidAxle(int side, t2Dforces& balance, double springForce);
  // The three-dimensional runs for the shown side into the memo; refused, with one
  // message, when the memo is not visible.
  void ComputeDetail3d(bool memoVisible);

  // The commands of the window.
  void SetShowSide(int side);
  void SetMoveMode(int mode);
  void SetSpringRate(int side, double rate);

  // The paint box: the shown side's balance, its texts, the span block and the 3-D summary.
  void RedrawPaintBox(platform::Canvas& canvas, int width, int height);

  // The spring span ratio and the spring travel per degree of body roll at the springs.
  double SpanRatio() const;
  double SpringTravelPerDegree() const;

private:
  void DrawStiffnessPanel(platform::Canvas& canvas, int left, int top, int right, int bottom);
  void Detail3dIndependent(int side, std::vector<std::string>& list);
  void Detail3dSolidAxle(std::vector<std::string>& list);
  void ShowAxleLoads();
};

// "Right" or "Left" before a control name.
std::string StiffnessLabelName(int side, const std::string& name);
