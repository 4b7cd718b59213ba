/*
 * Supplies the Tutorials page with its fixed table of theory items and with a freshly built list
 * of highlight names.
 */
#include "mainwindow/controls/control_dialog_tutorials.h"

#include "mainwindow/controls/control_dialog_parts.h"

// Pick numbers rise with the rows, 31 for the first and 33 for Scrub in third place, so a row
// inserted in the middle needs them checked. With fewer entries than kTutorialRows the remaining
// rows would hold null pointers.
const std::array<tTutorialRow, kTutorialRows>& TutorialRows() {
  using R = TGeoDisplayOptionsRecord;
  static const std::array<tTutorialRow, kTutorialRows> rows{{
      {"Camber", "Camber", "Camber", &R::SketchOption_Camber, &R::SketchColor_Camber, 31},
      {"Toesteer", "Toesteer / Netsteer", "Toesteer", &R::SketchOption_ToeSteer, &R::SketchColor_ToeSteer, 32},
      {"Scrub", "Scrub", "Scrub", &R::SketchOption_Scrub, &R::SketchColor_Scrub, 33},
      {"Kingpin", "Kingpin and Offset", "Kingpin", &R::SketchOption_Kingpin, &R::SketchColor_Kingpin, 34},
      {"Caster", "Caster and Trail", "Caster", &R::SketchOption_Caster, &R::SketchColor_Caster, 35},
      {"Ackerman", "Ackermann", "Ackermann", &R::SketchOption_Ack, &R::SketchColor_Ack, 36},
      {"InsCen", "Instant Center", "Ins. Ctr.", &R::SketchOption_IC, &R::SketchColor_IC, 37},
      {"Pelmark", "Roll Center", "Roll Ctr.", &R::SketchOption_RC, &R::SketchColor_RC, 38},
      {"TanCen", "Tangent Center", "Tan. Ctr.", &R::SketchOption_TC, &R::SketchColor_TC, 39},
      {"SVSA", "SVSA", "SVSA", &R::SketchOption_SVSA, &R::SketchColor_SVSA, 40},
  }};
  return rows;
}

std::vector<std::string> TutorialHighlightItems() {
  // The two iterators must come from one container, so HighlightNames has to return a reference.
  // The additions below go into this copy and leave the source list alone.
  std::vector<std::string> items(HighlightNames().begin(), HighlightNames().end());
  items.push_back("Camber");
  items.push_back("ToeSteer");
  return items;
}
