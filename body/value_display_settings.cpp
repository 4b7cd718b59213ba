#include "body/value_display_settings.h"

#include "geometry/display_options.h"

tValueDisplaySettings ValueDisplaySettings() {
  const TGeoDisplayOptionsRecord& o = GeoDisplayOptions;
  tValueDisplaySettings s;
  s.ProjectValues = o.vRotate;
  s.SecondValues = o.vSecond;
  s.MotionRatio = o.vMotion;
  s.FillColor = o.Back;
  s.TextColor = o.Fore;
  return s;
}
