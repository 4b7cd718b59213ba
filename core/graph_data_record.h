#pragma once
// The settings of one result graph, exchanged as a whole between a graph's owner and
// the graph data dialog.

#include <cstdint>

struct TGraphDataRecord {
  bool DoXaxisDudi = false;  // draw the X-axis marker
  double XaxisDudi = 0.0;    // X value of the marker
  bool HaveXaxisRange = false;  // set by the owner: the graph has an X range to edit
  double XaxisMin = 0.0;
  double XaxisMax = 0.0;
  double XaxisDelta = 0.0;
  bool XaxisRangeChanged = false;  // the user edited the start, end or step
  bool DoYaxisGoal = false;
  double YaxisGoal = 0.0;
  double YaxisAllow = 0.0;  // the allowance around the goal
  double YaxisMin = 0.0;    // custom Y limits
  double YaxisMax = 0.0;
  std::int32_t YaxisScaleMode = 0;  // 0 autoscale, 1 first autoscale, 2 custom limits
  bool YaxisBand = false;  // goal as a band (toe steer) rather than a point at the marker
};
