/*
 * Finds or rebuilds the frame of an axis and lays points in it, reusing earlier results when the
 * inputs match bit for bit. Lookup hands out an entry, whose points LayPoint then fills in from
 * index 0 upwards, while Onto keeps one further frame of its own. Both return references into the
 * memo, and a later call may overwrite what they refer to.
 */
#include "body/own_frame_memo.h"

#include "body/attach_points.h"
#include "platform/program_state.h"

thread_local tOwnFrameMemo OwnFrames;

namespace {

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { OwnFrames.Reset(); });

}  // namespace

t3Dpoint tOwnFrameMemo::tEntry::LayPoint(std::int32_t n, const t3Dpoint& place) {
  using attach_points::operator-;
  const t3Dpoint framed = frame_.ToFrame(place - p0_);
  // Points are met in order from 0; one out of order is not kept.
  if (n >= 0 && n < kPoints && n <= known_) {
    place_[n] = place;
    // With known_ at 2, point 2 is stored and known_ becomes 3; point 1 would be overwritten, and
    // point 4 only returned.
    framed_[n] = framed;
    if (n == known_) ++known_;
  }
  return framed;
}

tOwnFrameMemo::tEntry& tOwnFrameMemo::Lookup(const t3Dpoint& p0, const t3Dpoint& p1) {
  ++clock_;
  tEntry* oldest = &entries_[0];
  for (tEntry& entry : entries_) {
    if (entry.used_ && SameBits(entry.p0_, p0) && SameBits(entry.p1_, p1)) {
      entry.lastUse_ = clock_;
      return entry;
    }
    // An unused entry, once chosen, yields only to another unused one, so a used entry is given up
    // only when all are in use.
    if (!entry.used_ || (oldest->used_ && entry.lastUse_ < oldest->lastUse_)) oldest = &entry;
  }
  tEntry& entry = *oldest;
  using attach_points::operator-;
  const t3Dpoint axis = p1 - p0;
  DetermineRotationAxis(axis.X, axis.Y, axis.Z, entry.maxDim_, entry.minDim_);
  DetermineRotation(axis.X, axis.Y, axis.Z, entry.maxDim_, entry.minDim_, entry.alpha_, entry.beta_);
  entry.frame_ = tAxisFrame(entry.maxDim_, entry.minDim_, entry.alpha_, entry.beta_);
  entry.p1_ = p1;
  entry.used_ = true;
  entry.lastUse_ = clock_;
  entry.p0_ = p0;
  // Framed compares only a point's place, so values laid in the former frame would still match if
  // this count stayed.
  entry.known_ = 0;
  return entry;
}

const tAxisFrame& tOwnFrameMemo::Onto(const t3Dpoint& axis, std::int32_t MaxDim, std::int32_t MinDim, double& Alpha,
                                      double& Beta) {
  // The two dimensions belong to the key because the same axis laid out with others gives another
  // frame.
  if (!onto_.used || onto_.maxDim != MaxDim || onto_.minDim != MinDim || !SameBits(onto_.axis, axis)) {
    DetermineRotation(axis.X, axis.Y, axis.Z, MaxDim, MinDim, onto_.alpha, onto_.beta);
    onto_.frame = tAxisFrame(MaxDim, MinDim, onto_.alpha, onto_.beta);
    onto_.axis = axis;
    onto_.maxDim = MaxDim;
    onto_.minDim = MinDim;
    onto_.used = true;
  }
  Alpha = onto_.alpha;
  Beta = onto_.beta;
  return onto_.frame;
}
