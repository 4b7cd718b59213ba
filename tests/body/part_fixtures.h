#pragma once
// Parts for the body tests: a part holding given points (identifiers = their index
// unless given) and the first line of a message (the part reports append the part).

#include <string>
#include <vector>

#include "body/rigid_part.h"

namespace body_testing {

struct tPointSpec {
  double x, y, z;
  int id = -1;
};

inline void DefinePoints(t3Dpart& part, const std::vector<tPointSpec>& points) {
  for (std::size_t n = 0; n < points.size(); ++n)
    part.DefineLocalPointID(static_cast<int>(n), points[n].id, points[n].x, points[n].y, points[n].z);
}

inline std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

inline std::vector<std::string> FirstLines(const std::vector<std::string>& texts) {
  std::vector<std::string> lines;
  for (const auto& text : texts) lines.push_back(FirstLine(text));
  return lines;
}

}  // namespace body_testing
