#pragma once
// The fore-aft swap: the inner pivots of the links exchanged in one step. For an
// independent suspension, per side, the forward and rearward inner points of the upper
// and of the lower A-arm (and of a five-link corner also its two ball joints of each
// pair); for a solid rear axle, per side, the upper link with the lower link. Sixteen
// slots hold the points as the record stores them (S) and as swapped (W); only the
// write-back touches a record.

#include <array>

#include "geometry/geo_point.h"
#include "geometry/geometry_record.h"

// The six check boxes of the form.
struct tSwapChoice {
  bool Upper = false, UpperLeft = false, UpperRight = false;
  bool Lower = false, LowerLeft = false, LowerRight = false;
};

class tSwapForeAft {
public:
  static constexpr int kSlots = 16;

  bool RearAxle = false, FiveLink = false;
  std::array<tGeoPoint, kSlots + 1> S{}, W{};  // slots 1 to 16

  // The record's point behind slot n (1 to 16; 0 for a slot a solid axle does not use).
  int PointOfSlot(int n) const;
  // Takes the options and the static points of the record; the swapped points equal them.
  void Load(const TSuspensionGeometryRecord& record);
  // The swapped points for the boxes ticked.
  void Swap(const tSwapChoice& choice);
  // The swapped points into the record (a solid axle is then told its swap is untested).
  void WriteBack(TSuspensionGeometryRecord& record) const;
  // Pairs of ball joints swap too: a solid axle or a five-link corner.
  bool Pairs() const { return RearAxle || FiveLink; }
};
