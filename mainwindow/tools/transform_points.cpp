/*
 * Picks five point numbers for one side of the car, reads those points from the record and moves
 * them with the solved part that carries them. RearAxle_Type decides both the numbers and the
 * part, so the two choices have to stay in agreement. TransformCarrierPoints takes the points as
 * they are given, already with the sign of Y that TransformStaticPoints sets for the side. A
 * failed check returns early with a text in Problem.
 */
#include "mainwindow/tools/transform_points.h"

#include "core/transform_matrix.h"
#include "suspension/solver_model.h"

namespace {

// Right-side numbers: hub centre H, hub extension K, then the carrier's own joints.
constexpr std::array<int, kTransformPointCount> kIndependent{10, 11, 2, 5, 8};
// The axle's ends of the lower (E) and upper (S) control arms; S is shown twice.
constexpr std::array<int, kTransformPointCount> kSolidAxle{10, 11, 5, 8, 8};

t3Dpart* Carrier(const TSuspensionGeometryRecord& record, bool right) {
  tKinematicModel* model = record.Model.get();
  if (!model) return nullptr;
  const tPartSlot& slot = record.RearAxle_Type ? (right ? model->pRearaxleR : model->pRearaxleL)
                                               : (right ? model->pUprightR : model->pUprightL);
  return slot.get();
}

}  // namespace

std::array<int, kTransformPointCount> TransformPointNumbers(const TSuspensionGeometryRecord& record, bool right) {
  // Both tables hold right-side numbers, so only the left side needs LeftTwin.
  std::array<int, kTransformPointCount> numbers = record.RearAxle_Type ? kSolidAxle : kIndependent;
  if (!right)
    for (int& n : numbers) n = LeftTwin(n);
  return numbers;
}

tTransformPoints TransformStaticPoints(const TSuspensionGeometryRecord& record, bool right) {
  tTransformPoints points{};
  const auto numbers = TransformPointNumbers(record, right);
  for (std::size_t i = 0; i < points.size(); ++i) {
    points[i] = record.Points.at(static_cast<std::size_t>(numbers[i]));
    // A left point stored with Y = 25 is handed out as -25.
    if (!right) points[i].Y = -points[i].Y;
  }
  return points;
}

tTransformedPoints TransformCarrierPoints(const TSuspensionGeometryRecord& record, bool right,
                                          const tTransformPoints& points) {
  tTransformedPoints result;
  const char* side = right ? "right" : "left";
  t3Dpart* carrier = Carrier(record, right);
  // The order of the checks counts: CornerOpen can be read only once the model is known to exist,
  // and each cause gets its own message.
  if (!record.Model) {
    result.Problem = "Transform points for " + record.Suspension_File_Name +
                     ": the file has no solved position, so no point can be carried to one. Compute the file first.";
    return result;
  }
  if (!carrier) {
    result.Problem = "Transform points for " + record.Suspension_File_Name + ": the solved model has no " +
                     (record.RearAxle_Type ? "axle" : "upright") + " on the " + side + " side.";
    return result;
  }
  // Index 0 is the right corner, 1 the left.
  if (record.Model->CornerOpen[right ? 0 : 1]) {
    result.Problem = "Transform points for " + record.Suspension_File_Name + ": the " + side +
                     " corner did not close at the last position, so it has no solved place to carry points to.";
    return result;
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    tCoordVector moved;
    carrier->TransformPoint({points[i].X, points[i].Y, points[i].Z}, moved);
    result.Dynamic[i] = {moved.X, moved.Y, moved.Z};
  }
  result.Solved = true;
  return result;
}
