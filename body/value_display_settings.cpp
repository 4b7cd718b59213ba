/*
 * Fills the settings struct from two global records, so a changed option shows from the next call,
 * and a new field keeps its header default until it is assigned here.
 */
#include "body/value_display_settings.h"

#include "core/program_options.h"
#include "geometry/display_options.h"

tValueDisplaySettings ValueDisplaySettings() {
  const TGeoDisplayOptionsRecord& o = DisplayOptions.GeoDisplayOptions;
  tValueDisplaySettings s;
  s.ShowValues = o.vShow;
  s.ProjectValues = o.vRotate;
  s.SecondValues = o.vSecond;
  s.MotionRatio = o.vMotion;
  s.FillColor = o.Back;
  s.TextColor = o.Fore;
  s.ArrowGlyphs = ProgramOptions.ValueArrowGlyphs;
  s.ThirdValues = ProgramOptions.ShowThirdValue;
  s.Velocity = ProgramOptions.Velocity;
  s.FAP2pct = ProgramOptions.FAP2pct;
  return s;
}
