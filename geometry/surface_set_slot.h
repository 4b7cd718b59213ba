#pragma once
// Where a geometry record keeps the surface sets of its solid model: made by the first
// preparation that wants them, emptied and reused by every later one, so the record
// holds them apart from the model that each preparation replaces. The sets' type belongs
// to the views; the record only holds them.
//
// A copied record starts without sets and makes its own when it is prepared: a dialog's
// working copy must never empty or refill the picture of the file it was copied from.

#include <memory>

struct tSurfaceSets;

class tSurfaceSetSlot {
public:
  tSurfaceSetSlot() = default;
  tSurfaceSetSlot(const tSurfaceSetSlot&) {}
  tSurfaceSetSlot& operator=(const tSurfaceSetSlot& other) {
    if (this != &other) Sets.reset();
    return *this;
  }
  tSurfaceSetSlot(tSurfaceSetSlot&&) noexcept = default;
  tSurfaceSetSlot& operator=(tSurfaceSetSlot&&) noexcept = default;
  ~tSurfaceSetSlot() = default;

  std::shared_ptr<tSurfaceSets> Sets;
};
