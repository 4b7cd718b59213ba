#pragma once
// The frame a rotating part carries its points from (its own axis through points 0 and
// 1) with the points laid in it, kept across attachments: the turned members go back
// to their design places before every pass, so the same points come back each time
// (and the frame of the last axis a part was carried onto).
// An entry serves only points bit for bit those it was taken from; anything else is
// worked out afresh, so a moved or redefined part gives what a first call would.

#include <array>
#include <cstdint>

#include "body/rotation_axis.h"
#include "core/point3d.h"

class tOwnFrameMemo {
 public:
  // The frame of the axis from p0 to p1 and the points laid in it.
  class tEntry {
   public:
    std::int32_t MaxDim() const { return maxDim_; }
    std::int32_t MinDim() const { return minDim_; }
    double Alpha() const { return alpha_; }
    double Beta() const { return beta_; }
    const tAxisFrame& Frame() const { return frame_; }
    // AngleAbout for a point of the frame: the part's point 2 comes back at every call.
    double AngleOf(const t3Dpoint& framed) {
      if (!angleKnown_ || !SameBits(angleOf_, framed)) {
        angle_ = AngleAbout(maxDim_, minDim_, framed);
        angleOf_ = framed;
        angleKnown_ = true;
      }
      return angle_;
    }
    // Point n of the part, standing at `place`, in the frame (relative to p0).
    t3Dpoint Framed(std::int32_t n, const t3Dpoint& place) {
      if (n < known_ && SameBits(place_[n], place)) return framed_[n];
      return LayPoint(n, place);
    }

   private:
    friend class tOwnFrameMemo;
    t3Dpoint LayPoint(std::int32_t n, const t3Dpoint& place);
    static constexpr std::int32_t kPoints = 16;  // further points are laid afresh each time

    t3Dpoint p1_;
    bool used_ = false;
    std::uint32_t lastUse_ = 0;
    std::int32_t maxDim_ = 1, minDim_ = 2;
    double alpha_ = 0.0, beta_ = 0.0;
    t3Dpoint p0_;
    tAxisFrame frame_{1, 2, 0.0, 0.0};
    bool angleKnown_ = false;
    t3Dpoint angleOf_;
    double angle_ = 0.0;
    std::int32_t known_ = 0;  // points 0..known_-1 hold a place and its framed value
    std::array<t3Dpoint, kPoints> place_{}, framed_{};
  };

  // The entry for the axis from p0 to p1: kept, or the least recently used one worked
  // out again for it.
  tEntry& Lookup(const t3Dpoint& p0, const t3Dpoint& p1);
  // The frame of the axis a part is carried onto, laid out as the part's own frame is,
  // with its alignment angles: the last one is kept, for a part placed twice on one axis.
  const tAxisFrame& Onto(const t3Dpoint& axis, std::int32_t MaxDim, std::int32_t MinDim, double& Alpha, double& Beta);
  void Reset() { *this = tOwnFrameMemo{}; }

 private:
  // Each pass meets the design places of four A-arms and one arm placed a second time.
  static constexpr int kEntries = 8;
  std::array<tEntry, kEntries> entries_{};
  struct tOnto {
    bool used = false;
    t3Dpoint axis;
    std::int32_t maxDim = 1, minDim = 2;
    double alpha = 0.0, beta = 0.0;
    tAxisFrame frame{1, 2, 0.0, 0.0};
  } onto_;
  std::uint32_t clock_ = 0;
};
// One memo a thread: the workers of a sweep place their parts each on their own. A memo
// never changes what a call gives, so each thread's serves only itself.
extern thread_local tOwnFrameMemo OwnFrames;
