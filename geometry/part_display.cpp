/*
 * Turns a record of display options into one setting and one colour number per part kind.
 * PartDisplayOf walks the kSources table, whose rows point at the option and colour fields of a
 * kind, and SettingOf lowers a wish for a sketch or a solid to plain lines while that drawing is
 * off. The kingpin is worked out like the rest and then overwritten from its own switch and
 * colour. The result is returned by value, so the conversion leaves the shared PartDisplayOptions
 * untouched.
 */
#include "geometry/part_display.h"

#include <algorithm>

#include "geometry/display_options.h"
#include "platform/program_state.h"

tPartDisplayOptions PartDisplayOptions;

namespace {

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { PartDisplayOptions.Reset(); });

using R = TGeoDisplayOptionsRecord;

// Which set draws a kind as a solid, and whether the 2-D sketch draws it.
enum class tSolidSet { Parts, Theory };

struct tKindSource {
  tPartKind kind;
  int R::*option;
  int R::*color;
  tSolidSet solid;
  bool sketched;  // the 2-D sketch of the vehicle draws this kind
};

using enum tPartKind;
constexpr tKindSource kSources[] = {
    {Chassis, &R::SketchOption_Chassis, &R::SketchColor_Chassis, tSolidSet::Parts, true},
    {Spring, &R::SketchOption_Spring, &R::SketchColor_Spring, tSolidSet::Parts, true},
    {Shock, &R::SketchOption_Shock, &R::SketchColor_Shock, tSolidSet::Parts, true},
    {DataPot, &R::SketchOption_DataPot, &R::SketchColor_DataPot, tSolidSet::Parts, false},
    {AntiRollBar, &R::SketchOption_Bar, &R::SketchColor_Bar, tSolidSet::Parts, true},
    {Steering, &R::SketchOption_Steering, &R::SketchColor_Steering, tSolidSet::Parts, false},
    {DragLink, &R::SketchOption_DragLink, &R::SketchColor_DragLink, tSolidSet::Parts, true},
    {Upright, &R::SketchOption_Upright, &R::SketchColor_Upright, tSolidSet::Parts, true},
    {Kingpin, &R::SketchOption_Kingpin, &R::SketchColor_Kingpin, tSolidSet::Theory, false},
    {UpperAarm, &R::SketchOption_UppAarm, &R::SketchColor_UppAarm, tSolidSet::Parts, false},
    {LowerAarm, &R::SketchOption_LowAarm, &R::SketchColor_LowAarm, tSolidSet::Parts, false},
    {Pivot, &R::SketchOption_Pivot, &R::SketchColor_Pivot, tSolidSet::Parts, false},
    {PushPullRod, &R::SketchOption_Rod, &R::SketchColor_Rod, tSolidSet::Parts, false},
    {RearAxle, &R::SketchOption_Rearaxle, &R::SketchColor_Rearaxle, tSolidSet::Parts, true},
    {TruckArms, &R::SketchOption_TruckArm, &R::SketchColor_TruckArm, tSolidSet::Parts, true},
    {PanhardRod, &R::SketchOption_Panhard, &R::SketchColor_Panhard, tSolidSet::Parts, true},
    {HalfShaft, &R::SketchOption_Plunge, &R::SketchColor_Plunge, tSolidSet::Parts, true},
    {InstantCentre, &R::SketchOption_IC, &R::SketchColor_IC, tSolidSet::Theory, false},
    {TangentCentre, &R::SketchOption_TC, &R::SketchColor_TC, tSolidSet::Theory, false},
    {RollCentre, &R::SketchOption_RC, &R::SketchColor_RC, tSolidSet::Theory, false},
    {SideViewSwingArm, &R::SketchOption_SVSA, &R::SketchColor_SVSA, tSolidSet::Theory, false},
    {Ackermann, &R::SketchOption_Ack, &R::SketchColor_Ack, tSolidSet::Theory, false},
    {Links, &R::SketchOption_Links, &R::SketchColor_Links, tSolidSet::Parts, false},
};
// Checks the number of rows only. A kind listed twice in place of another would still compile, and
// SourceOf would then dereference the end of the table for the kind left out.
static_assert(std::size(kSources) == kPartKindCount);

const tKindSource& SourceOf(tPartKind kind) {
  return *std::find_if(std::begin(kSources), std::end(kSources),
                       [kind](const tKindSource& s) { return s.kind == kind; });
}

// Option 2 holds for a sketched kind while Sketch is at least 1, option 3 while the level of the
// kind's own set is at least 1. A Spring set to 3 with SkPrime 0 therefore comes out as 1, and so
// does a Pivot set to 2, which the sketch does not draw.
int SettingOf(int option, const tKindSource& source, const R& o) {
  if (option <= kPartNotShown) return kPartNotShown;
  const bool sketchDraws = option == kPart2dSketch && source.sketched && o.Sketch >= 1;
  const int level = source.solid == tSolidSet::Theory ? o.SkTutor : o.SkPrime;
  const bool solidDraws = option == kPart3dSolidModel && level >= 1;
  if (sketchDraws || solidDraws) return option;
  return kPartLinesOnly;
}

}  // namespace

tPartDisplayOptions PartDisplayOf(const TGeoDisplayOptionsRecord& o) {
  tPartDisplayOptions display;
  // Both colours must be in place before the loop, because Visible compares with them: with Back 0
  // and Fore 15, a part coloured 0 gets 15.
  display.BackColor = o.Back;
  display.ForeColor = o.Fore;
  display.LabelBackColor = o.Back;
  for (const tKindSource& source : kSources) {
    tPartDisplay& kind = display[source.kind];
    kind.Setting = SettingOf(o.*source.option, source, o);
    kind.Color = display.Visible(o.*source.color);
  }
  // The Old Parts page shows the kingpin axis by its own switch and colour.
  tPartDisplay& kingpin = display[Kingpin];
  // The max lifts a hidden kingpin option to lines, so the switch alone decides whether the axis
  // shows: On with option 0 gives 1.
  kingpin.Setting =
      o.pKingpin.On ? SettingOf(std::max(o.SketchOption_Kingpin, kPartLinesOnly), SourceOf(Kingpin), o) : kPartNotShown;
  kingpin.Color = display.Visible(o.pKingpin.Color);
  return display;
}
