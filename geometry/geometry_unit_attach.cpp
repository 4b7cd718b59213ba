// Which member a tie rod, spring, shock, potentiometer, anti-roll bar or push rod may
// attach to, by the file's suspension type.

#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "platform/messages.h"

using platform::Lines;

namespace {

// The number is joined directly to `what`, so the text passed in must end in a space. The callers
// show this only when a report was asked for and the attachment is refused.
void NotValid(const char* what, int n, const char* routine) {
  platform::ShowMessage(Lines({std::string(what) + std::to_string(n) + " is not valid.",
                               "The assignment is NOT implemented.", std::string("O_Geomty  ") + routine}),
                        platform::MessageKind::Error);
}

// Unlike NotValid, this box does not depend on the caller's `report` argument: a number outside
// the known set is shown even on a silent check.
void NotDefined(const char* what, int n, const char* routine) {
  platform::ShowMessage(
      Lines({std::string(what) + std::to_string(n) + " is not defined.", std::string("O_Geomty  ") + routine}),
      platform::MessageKind::Error);
}

}  // namespace

// An unknown number such as 5 leaves `valid` false, so with `report` set the user gets two boxes,
// first "not defined" and then "not valid".
bool tGeometryUnit::ValidAttachTierod(int n, bool report) const {
  const auto& g = *record_;
  bool valid = false;
  switch (n) {
    case -1:
    case 0: valid = true; break;
    case 1: valid = !g.RearAxle_Type; break;
    // RearAxle_Type is not consulted here, so members 2 and 3 depend on NoSteering_Type alone,
    // whichever axle the file has.
    case 2:
    case 3: valid = g.NoSteering_Type; break;
    case 8: valid = g.RearAxle_Type; break;
    case 9: valid = g.RearAxle_Type && g.NoSteering_Type; break;
    default: NotDefined("Attach Tierod to object ", n, "ValidAttachTierod"); break;
  }
  if (report && !valid) NotValid("This Tierod attachment to object ", n, "ValidAttachTierod");
  return valid;
}

bool tGeometryUnit::ValidAttachCrossTie(int n, bool report) const {
  bool valid = false;
  if (n == 0 || n == -1) valid = true;
  else if (n >= 1 && n <= 4) valid = record_->SolidAxle_Steer;
  else NotDefined("Attach CrossTie to object ", n, "ValidAttachCrossTie");
  if (report && !valid) NotValid("This Tie-Link attachment to object ", n, "ValidAttachCrossTie");
  return valid;
}

bool tGeometryUnit::ValidAttachSpring(int n, bool report) const {
  const auto& g = *record_;
  const bool rear = g.RearAxle_Type;
  bool valid = false;
  switch (n) {
    case -1:
    case 0:
    case 1: valid = true; break;
    // A five-link file loses this member unless FiveLinkUpper_Type is also set; case 3 applies the
    // same rule with FiveLinkLower_Type.
    case 2: valid = !rear && !g.MacPherson_Type && !(g.FiveLink_Type && !g.FiveLinkUpper_Type); break;
    case 3: valid = !rear && !g.MultiLinkStrut_Type && !(g.FiveLink_Type && !g.FiveLinkLower_Type); break;
    case 4:
    case 5: valid = g.Want_Shock_Pivot && !rear; break;
    case 6: valid = g.Want_Monoshock && !rear; break;
    // Cases 7 and 8 exclude each other: a rear file accepts 8 with Truckarm_Type and 7 without it.
    case 7: valid = rear && !g.Truckarm_Type; break;
    case 8: valid = rear && g.Truckarm_Type; break;
    case 9: valid = rear; break;
    default: NotDefined("Attach Spring to object ", n, "ValidAttachSpring"); break;
  }
  if (report && !valid) NotValid("This attachment to object ", n, "ValidAttachSpring");
  return valid;
}

bool tGeometryUnit::ValidAttachOther(int, bool) const { return true; }
