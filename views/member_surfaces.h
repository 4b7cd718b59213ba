#pragma once
// The filler of the suspension members' set, split by families: what each family reads.

#include <cstdint>
#include <string_view>

#include "geometry/display_options.h"
#include "suspension/solver_model.h"
#include "views/member_shapes.h"

struct tMemberContext {
  const TSuspensionGeometryRecord& g;
  const tKinematicModel& m;
  const TGeoDisplayOptionsRecord& o;
  t3DsurfaceDraw& store;
  std::int32_t detail;         // fixed when the model was prepared
  std::int32_t currentDetail;  // the Detail option as it stands

  bool Solid(int option) const;
  std::int32_t Colour(int number) const;
  // Whether a corner's members are shown: not while its solution did not close, as its
  // parts and points stand on the solvers' last trials. A part between the corners is
  // shown only while both closed.
  bool Shown(bool right) const;
  bool Shown(const t3Dpart* part) const;
  // The point's current position; not a number for a point of a corner that is not shown,
  // so that every member reaching it is left out.
  t3Dpoint P(int n) const;
  void Between(int a, int b, const member_shapes::tShape& shape, std::string_view name) const;
  void Lines(const t3Dpart* part, std::int32_t first, std::int32_t last, const member_shapes::tShape& shape,
             std::string_view name) const;
};

// The rear axle's families: Panhard rod or Watt's linkage, the axle, truck arms and the
// solid axle's steering.
void AxleFamilies(const tMemberContext& c);

// The fillers without emptying the store first.
void AddCandySurfaces(TSuspensionGeometryRecord& g, t3DsurfaceDraw& store);
void AddMemberSurfaces(TSuspensionGeometryRecord& g, t3DsurfaceDraw& store);
void AddTutorSurfaces(TSuspensionGeometryRecord& g, t3DsurfaceDraw& store);
