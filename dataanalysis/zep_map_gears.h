#pragma once
// The track map's turns, its driver activity feature and the gears in the analysis
// window: the view narrowed to one turn of the map (with the lap overlap each way), the
// activity feature widened, narrowed or switched, and the engine speed and gear at the
// cursor from the speed channel and the gear set. A missing map, gear set or axis is
// said and changes nothing.

#include <cstdint>

#include "dataanalysis/gear_data.h"
#include "mainwindow/shell/menu_state.h"

// ---- turns ----
// The view from the start to the end of turn n of the map, graphed by distance.
void SelectRangeFromMapTurn(std::int32_t n);
// The turn popup's items named after the map's turns; false (said) without a map, and
// false when the map has no turns.
bool PrepareTurnPopup(tMenuItems& items);
// The driver activity feature: 32 wider, 33 much wider, 34 narrower, 10 on or off.
void SetActivityFeature(std::int32_t code);

// ---- gears ----
// The gear set the window works with (a caller's hand-over).
void AttachGears(const tGearData& gears);
// The first channel of the feature file whose name begins with SPEED.
void FindSpeedVariable();
void CalculateEngineSpeed();
// Max-speed lines off (width 0) or on at widths 1, 3 or 5.
void ShowMaxSpeedLines(std::int32_t width);
// The message panel's "Speed ...  RPM= ... in ..." at the cursor.
void ShowRPMatCursor();
