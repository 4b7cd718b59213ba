// The symmetry check: a file marked symmetric keeps in every left element the very
// same values as in its right twin. The check reports, repairs, or asks element by
// element whether to make the left side match the right.

#include <cmath>
#include <string>

#include "core/formatting.h"
#include "geometry/asymmetry_question.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_names.h"
#include "platform/messages.h"

using platform::Answer;
using platform::Lines;

namespace {

constexpr double kSameCoordinate = 5e-4;
constexpr double kCenterOfGravityY = 0.001;
constexpr int kLastSymmetricPoint = 97;
constexpr int kTorqueArmPointS = 8;
const std::string kMatchQuestion = "Do you want to change the Left side to match the Right?";

bool Differs(double a, double b) { return std::fabs(a - b) > kSameCoordinate; }
bool Differs(const tGeoPoint& a, const tGeoPoint& b) { return Differs(a.X, b.X) || Differs(a.Y, b.Y) || Differs(a.Z, b.Z); }

// Points that need not match: asked about never, repaired only when making symmetric.
bool IgnoredPoint(int n) { return n == 54 || n == 65 || n == 66 || n == 97; }

// A pair of side values: the right (reference) value and the left one that is repaired.
struct tValuePair {
  int element;
  double TSuspensionGeometryRecord::*right;
  double TSuspensionGeometryRecord::*left;
  const char* firstName;  // the names in the order the question gives them
  const char* secondName;
  bool rightFirst;        // the first name is the right value
};

using R = TSuspensionGeometryRecord;
const tValuePair kValuePairs[] = {
    {301, &R::Track_Loaded, &R::Track_Unload, "Track_Loaded", "Track_Unload", true},
    {302, &R::Tire_Diameter_Loaded, &R::Tire_Diameter_Unload, "Tire_Diameter_Loaded", "Tire_Diameter_Unload", true},
    {303, &R::Rim_Width_Loaded, &R::Rim_Width_Unload, "Rim_Width_Loaded", "Rim_Width_Unload", true},
    {304, &R::Camber_Setting_Loaded, &R::Camber_Setting_Unload, "Camber_Setting_Loaded", "Camber_Setting_Unload",
     true},
    {305, &R::Toe_Setting_Loaded, &R::Toe_Setting_Unload, "Toe_Setting_Loaded", "Toe_Setting_Unload", true},
    {306, &R::Toe_Inch_Setting_Loaded, &R::Toe_Inch_Setting_Unload, "Toe_Inch_Setting_Loaded",
     "Toe_Inch_Setting_Unload", true},
    {kSymmetryWheelOffset, &R::Wheel_Offset_Loaded, &R::Wheel_Offset_Unload, "Wheel_Offset_Loaded",
     "Wheel_Offset_Unload", true},
    {kSymmetryWheelSpacer, &R::Wheel_Spacer_Loaded, &R::Wheel_Spacer_Unload, "Wheel_Spacer_Loaded",
     "Wheel_Spacer_Unload", true},
    {kSymmetryWheelbase, &R::Wheelbase_Loaded, &R::Wheelbase_Offset, "Wheelbase_Offset", "Wheelbase_Loaded", false},
    {kSymmetryTireBottom, &R::TireBottom_Loaded, &R::TireBottom_Unload, "TireBottom_Unload", "TireBottom_Loaded",
     false},
};

std::vector<tAsymmetryValueRow> PointRows(const tGeoPoint& right, const tGeoPoint& left) {
  return {{"X", right.X, left.X}, {"Y", right.Y, left.Y}, {"Z", right.Z, left.Z}};
}

std::string PointLines(const tGeoPoint& right, const tGeoPoint& left) {
  return Lines({"Xpoints are " + RealToText10(right.X) + "  " + RealToText10(left.X),
                "Ypoints are " + RealToText10(right.Y) + "  " + RealToText10(left.Y),
                "Zpoints are " + RealToText10(right.Z) + "  " + RealToText10(left.Z)});
}

// One run of the check: the elements found asymmetric and not repaired, and whether
// the user still wants to be asked.
class tSymmetryCheck {
public:
  tSymmetryCheck(TSuspensionGeometryRecord& g, bool examine, bool makeSymmetric)
      : g_(g), examine_(examine), makeSymmetric_(makeSymmetric) {}

  bool Run();

private:
  // Handles one asymmetric element: repairs it, records it, or asks the user whose Yes
  // calls repair.
  template <class Repair>
  void Asymmetric(int element, const tAsymmetryQuestion& question, Repair repair);
  void Record(int element) { lastAsymmetric_ = element; }
  // A repair changes the file: it must be offered for saving.
  template <class Repair>
  void Repaired(Repair repair) {
    repair();
    g_.GeometryChanged = true;
  }
  bool Asking() const { return examine_ && keepAsking_; }

  TSuspensionGeometryRecord& g_;
  bool examine_, makeSymmetric_;
  int lastAsymmetric_ = -1;
  bool keepAsking_ = true;
};

template <class Repair>
void tSymmetryCheck::Asymmetric(int element, const tAsymmetryQuestion& question, Repair repair) {
  if (makeSymmetric_) {
    Repaired(repair);
    return;
  }
  if (!Asking()) {
    Record(element);
    return;
  }
  if (AskAsymmetryQuestion(question) == Answer::Yes) {
    Repaired(repair);
    return;
  }
  Record(element);
  if (platform::AskQuestion("Do you want to continue asking about changes to create symmetry?",
                            platform::Buttons::YesNoCancel, Answer::No) != Answer::Yes)
    keepAsking_ = false;
}

bool tSymmetryCheck::Run() {
  // The origin lies on the centre line; it is never moved here.
  const double originY = g_.Points[0].Y;
  if (std::fabs(originY) > kSameCoordinate) {
    if (Asking())
      platform::ShowMessage("O_Geomty Origin is Asymmetric because Y-origin is " + RealToText10(originY));
    Record(kSymmetryOrigin);
  }

  for (int n = 1; n <= kLastSymmetricPoint; ++n) {
    tGeoPoint& right = g_.Points[static_cast<std::size_t>(n)];
    tGeoPoint& left = g_.Points[static_cast<std::size_t>(n + kLeftTwinOffset)];
    if (!Differs(right, left)) continue;
    if (g_.TorqueArm_Type && n == kTorqueArmPointS) {  // its point S is meant to differ
      if (makeSymmetric_ || Asking())
        platform::ShowMessage("PointS / 8 must NOT be symmetric for a TorqueArm suspension");
      continue;
    }
    if (IgnoredPoint(n)) {
      if (makeSymmetric_) Repaired([&] { left = right; });
      continue;
    }
    const tAsymmetryQuestion question{
        n,
        Lines({"O_Geomty point " + std::to_string(n) + " is Asymmetric: " + GetPointDescription(n),
               PointLines(right, left), kMatchQuestion}),
        PointRows(right, left)};
    Asymmetric(n, question, [&] { left = right; });
  }

  double& cgY = g_.Points[kSymmetryCenterOfGravity].Y;
  if (std::fabs(cgY) > kCenterOfGravityY) {
    const tAsymmetryQuestion question{
        kSymmetryCenterOfGravity,
        Lines({"O_Geomty Center of Gravity point is Asymmetric: " + GetPointDescription(kSymmetryCenterOfGravity),
               "Y-axis value is " + RealToText10(cgY), "Do you want to change the value to zero?"}),
        {{"Y", 0.0, cgY}}};
    Asymmetric(kSymmetryCenterOfGravity, question, [&] { cgY = 0.0; });
  }

  for (const auto& pair : kValuePairs) {
    double& right = g_.*pair.right;
    double& left = g_.*pair.left;
    if (!Differs(right, left)) continue;
    const double first = pair.rightFirst ? right : left;
    const double second = pair.rightFirst ? left : right;
    const tAsymmetryQuestion question{
        pair.element,
        Lines({std::string("O_Geomty is Asymmetric because ") + pair.firstName + " is " + RealToText10(first) +
                   "  " + pair.secondName + " is " + RealToText10(second),
               kMatchQuestion}),
        {{pair.firstName, first, second}}};
    if (pair.element == kSymmetryWheelbase && !makeSymmetric_) {
      // Asked about, the left tire bottom goes back to the right one's X: no offset.
      Asymmetric(pair.element, question, [&] { left = 0.0; });
    } else {
      Asymmetric(pair.element, question, [&] {
        left = right;
        // The fixture values repeat the wheel offsets and spacers; the file reads them back.
        if (pair.element == kSymmetryWheelOffset || pair.element == kSymmetryWheelSpacer) CopyWheelValuesToFixture(g_);
      });
    }
  }

  for (int i = 1; i <= 4; ++i) {
    tGeoPoint& right = g_.FIXcoords[1][i];
    tGeoPoint& left = g_.FIXcoords[2][i];
    if (!Differs(right, left)) continue;
    const tAsymmetryQuestion question{
        400 + i,
        Lines({"O_Geomty Fixture point FIXcoords[ " + std::to_string(i) + " ] is Asymmetric: ",
               PointLines(right, left), kMatchQuestion}),
        PointRows(right, left)};
    Asymmetric(400 + i, question, [&] { left = right; });
  }
  return lastAsymmetric_ == -1;
}

}  // namespace

bool tGeometryUnit::VerifySymmetric(bool examine, bool makeSymmetric) {
  const bool symmetric = tSymmetryCheck(*record_, examine, makeSymmetric).Run();
  // A repair marked the file; the mark stays only when a save would write other bytes.
  if (record_->GeometryChanged) MarkChangedByContent();
  return symmetric;
}

bool tGeometryUnit::IsAsymmetric(bool& dataAsymmetric) {
  dataAsymmetric = !VerifySymmetric(false, false);
  return record_->Want_Asymmetric || dataAsymmetric;
}
