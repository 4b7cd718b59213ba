// The part display the views draw with, as the display options ask for it: which kinds
// of part are drawn as lines, in which colour, and never in the background's colour.

#include <gtest/gtest.h>

#include "geometry/display_options.h"
#include "geometry/part_display.h"

namespace {

using enum tPartKind;

TGeoDisplayOptionsRecord Defaults() {
  SetDefaultOptionsByType(0, false);
  return DisplayOptions.GeoDisplayOptions;
}

}  // namespace

TEST(PartDisplay, APartShownIsDrawnAsLinesWhileNothingElseDrawsIt) {
  TGeoDisplayOptionsRecord o = Defaults();
  // Without the sketch and the solid model every part shown is a line drawing, in the
  // part's own colour; the parts hidden by default are not drawn.
  tPartDisplayOptions shown = PartDisplayOf(o);
  EXPECT_EQ(shown[Spring], (tPartDisplay{kPartLinesOnly, o.SketchColor_Spring}));
  EXPECT_EQ(shown[LowerAarm], (tPartDisplay{kPartLinesOnly, o.SketchColor_LowAarm}));
  EXPECT_EQ(shown[InstantCentre], (tPartDisplay{kPartLinesOnly, o.SketchColor_IC}));
  EXPECT_EQ(shown[TangentCentre].Setting, kPartNotShown);
  EXPECT_EQ(shown[Kingpin].Setting, kPartNotShown);

  const struct {
    const char* name;
    void (*change)(TGeoDisplayOptionsRecord&);
    tPartKind kind;
    int setting;
  } cases[] = {
      {"unticked", [](TGeoDisplayOptionsRecord& d) { d.SketchOption_Spring = 0; }, Spring, kPartNotShown},
      {"a solid while the solid model is built", [](TGeoDisplayOptionsRecord& d) { d.SkPrime = 3; }, Spring,
       kPart3dSolidModel},
      {"a theory line left to the theory set",
       [](TGeoDisplayOptionsRecord& d) { d.SketchOption_IC = 3, d.SkTutor = 1; }, InstantCentre, kPart3dSolidModel},
      {"a theory line while only the parts are solid",
       [](TGeoDisplayOptionsRecord& d) { d.SketchOption_IC = 3, d.SkPrime = 3; }, InstantCentre, kPartLinesOnly},
      {"a part the 2-D sketch draws", [](TGeoDisplayOptionsRecord& d) { d.SketchOption_Shock = 2, d.Sketch = 2; },
       Shock, kPart2dSketch},
      {"a part the 2-D sketch does not draw",
       [](TGeoDisplayOptionsRecord& d) { d.SketchOption_DataPot = 2, d.Sketch = 2; }, DataPot, kPartLinesOnly},
      {"the kingpin axis of the Old Parts page",
       [](TGeoDisplayOptionsRecord& d) {
         d.pKingpin = {true, 6};
       },
       Kingpin, kPartLinesOnly},
  };
  for (const auto& c : cases) {
    TGeoDisplayOptionsRecord changed = Defaults();
    c.change(changed);
    EXPECT_EQ(PartDisplayOf(changed)[c.kind].Setting, c.setting) << c.name;
  }
  o.pKingpin = {true, 6};
  EXPECT_EQ(PartDisplayOf(o)[Kingpin].Color, 6);
  EXPECT_FALSE(PartDisplayOf(o).DrawAll);
}

TEST(PartDisplay, NoPartTakesTheBackgroundsColour) {
  TGeoDisplayOptionsRecord o = Defaults();
  o.Fore = 0;
  o.Back = 15;  // white on black
  o.SketchColor_Chassis = 15;
  const tPartDisplayOptions display = PartDisplayOf(o);
  EXPECT_EQ(display[Chassis].Color, 0);
  EXPECT_EQ(display[Spring].Color, o.SketchColor_Spring);
  EXPECT_EQ(display.LabelBackColor, 15);
  // The origin and the fixed colours of the drawing ask the same rule.
  EXPECT_EQ(display.Visible(15), 0);
  EXPECT_EQ(display.Visible(4), 4);
}
