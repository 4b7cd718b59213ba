#pragma once
// Which corners of a car's solved position closed, handed to a jig tool with the copy of
// the car it works on: the jig tools stand below the solver and read no solver state, so
// whoever opens one reads this through the solver's own door (suspension/solved_values.h)
// and hands it over. A jig tool builds nothing on the solved points of a corner that did
// not close (the solver left them marked) and says its line once instead.

#include <string>

struct tClosedCorners {
  bool Right = true, Left = true;
  // The line that says a corner did not close, and where; empty for one that did.
  std::string RightLine, LeftLine;
  bool Closed(bool right) const { return right ? Right : Left; }
  bool Both() const { return Right && Left; }
  const std::string& Line(bool right) const { return right ? RightLine : LeftLine; }
  // The line of the first corner that did not close (right first).
  const std::string& NotClosed() const { return Right ? LeftLine : RightLine; }
};
