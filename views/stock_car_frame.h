#pragma once
// The tubular frame and roll cage of the closed cars (sedans, US stock cars, sports
// racers): a part of lines between fixed points in inches (millimetres for a file in
// millimetres), wrapped as box-section rails and round cage tubes.
//
// Lines 0 to 19 are the right frame rails and cross members, 20 to 39 their left twins;
// lines 40 to 123 the cage, the right side first. Everything but three diagonals on the
// passenger side is symmetric about Y = 0; a right-hand-drive car (vehicle 3) has those
// diagonals mirrored, so its whole frame is the mirror image of a left-hand-drive car's.

#include <cstdint>
#include <memory>

#include "body/rigid_part.h"
#include "views/decorative_solids.h"
#include "views/surface_store.h"

inline constexpr std::int32_t kVehicleSedanRightHandDrive = 3;

inline constexpr std::int32_t kStockCarFrameLastPoint = 130, kStockCarFrameLastLine = 123;
inline constexpr std::int32_t kStockCarFrameMirror = 25;  // frame point n + 25 is the left twin of point n (3..27)
inline constexpr std::int32_t kStockCarCageFirstLine = 40;

// Builds "StockCarFrame" anew for the vehicle type in the file's unit, every point's X less
// xShift. False, with one message and the part left empty, for an X shift that is not a
// number.
bool CreateStockCarFrame(std::int32_t Vehicle, std::unique_ptr<t3Dpart>& part, double xShift, tShellUnits units);

// What the frame surface draws.
struct tStockCarFrameSurface {
  bool Frame = false;  // the box-section rails and cross members
  std::int32_t FrameColor = 0;
  bool Cage = false;  // the round tubes of the roll cage
  std::int32_t CageColor = 0;
  double CageTubeDiameter = 0.0;
  std::int32_t DetailLevel = 0;  // the cage takes one level less above 1
  tShellUnits Units = tShellUnits::Inches;  // of the file: the rails' sections are in inches
};

// Appends the wanted tubes of the placed frame part. A cage tube diameter that is not a
// positive number leaves the cage out with one message; the frame is drawn all the same.
void CreateSurfaceStockCarFrame(const tStockCarFrameSurface& surface, const t3Dpart* part, t3DsurfaceDraw& store);
