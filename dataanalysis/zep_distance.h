#pragma once
// Data > Compute Distance: a distance channel in feet made from a speed channel in miles
// per hour, the running sum of speed x time interval. Each attached file that has both a
// speed and a distance channel is offered with its speed summary and written only on
// Yes; the distance overwrites the caller's channel, as the window shares its points.
// What the command has to say comes in one box at its end.

void ComputeDistance();
