#pragma once
// Writes files in the predecessor program's geometry format (.GEO) for the tests of
// its reader: free-format lines of blank-separated values, in the order that format
// keeps (type line, right points, right wheel, extended right rows, left points, left
// wheel, the three sweep lines, extended left rows, then the optional trailing parts).

#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace old_geo {

struct Xyz {
  double x = 0.0, y = 0.0, z = 0.0;
};

struct Contents {
  int typeCode = 2;  // 100 or more: extended rows follow the wheels
  std::string description = "Old car";
  std::array<Xyz, 9> right{};   // points 1 to 9
  std::array<Xyz, 9> left{};    // points 101 to 109
  std::array<double, 3> rightWheel{60.0, 24.0, 10.0};  // track, tire diameter, rim width
  std::array<double, 3> leftWheel{60.0, 24.0, 10.0};
  std::array<Xyz, 10> rightExtended{};  // the ten extended rows of the right side
  std::array<Xyz, 10> leftExtended{};
  std::string rideLine = "40 0.1 -2.0";
  std::string rollLine = "40 0.1 0.0";
  std::string steerLine = "0.0 0.1 4";
  // Lines after the steer sweep (and the extended left rows): wheelbase line, camber
  // line, markers and sections, written as they stand.
  std::vector<std::string> tail;
};

inline std::string Line(const Xyz& p) {
  std::ostringstream out;
  out << p.x << ' ' << p.y << ' ' << p.z;
  return out.str();
}

inline std::string Write(const Contents& c, const char* lineEnd = "\r\n") {
  std::ostringstream out;
  out.precision(17);
  auto put = [&](const std::string& line) { out << line << lineEnd; };
  auto values = [](const std::array<double, 3>& v) {
    std::ostringstream line;
    line.precision(17);
    line << v[0] << ' ' << v[1] << ' ' << v[2];
    return line.str();
  };
  const bool extended = c.typeCode >= 100;
  put(std::to_string(c.typeCode) + " " + c.description);
  for (const Xyz& p : c.right) put(Line(p));
  put(values(c.rightWheel));
  if (extended)
    for (const Xyz& p : c.rightExtended) put(Line(p));
  for (const Xyz& p : c.left) put(Line(p));
  put(values(c.leftWheel));
  put(c.rideLine);
  put(c.rollLine);
  put(c.steerLine);
  if (extended)
    for (const Xyz& p : c.leftExtended) put(Line(p));
  for (const std::string& line : c.tail) put(line);
  return out.str();
}

// A symmetric double A-arm corner: right points with Y positive, their left twins mirrored.
inline Contents SymmetricCar(int typeCode = 2) {
  Contents c;
  c.typeCode = typeCode;
  for (int i = 0; i < 9; ++i) {
    c.right[i] = {1.0 + i, 10.0 + i, 5.0 + 0.5 * i};
    c.left[i] = c.right[i];
  }
  for (int i = 0; i < 10; ++i) {
    c.rightExtended[i] = {20.0 + i, 12.0 + i, 8.0};
    c.leftExtended[i] = c.rightExtended[i];
  }
  return c;
}

}  // namespace old_geo
