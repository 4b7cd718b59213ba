/*
 * Builds the text of a map file in memory from one fixed table of points, so that tests can write
 * it to disk, damage it, or compare a loaded map with the table. MapText walks through Points and
 * formats the values with Number, adding columns and lines as the version rises.
 */
#pragma once
// A small closed test circuit as a .map file of any version: seven points around a
// 200 x 200 square (the last back at the start), every channel with its own value, and
// two turns.

#include <string>
#include <vector>

namespace map_fixture {

// The fields stand in the order in which a point's lines list them, one declaration for each of
// its three lines, so a row of Points reads like the file.
struct tPointValues {
  double X, Y, Angle, LF, RF, Distance;
  double LatG, LongG, Speed, RPM, Steer, Throttle, LR, RR, RPMcalc, InGear;
  double SumLong, Nsteer, TireSpin, Brakes, VertG, Banking;
};

inline const std::vector<tPointValues>& Points() {
  // Tests repeat results worked out from these rows, such as averages, ranges and the lap length
  // of 665, so changing a value means changing those too.
  static const std::vector<tPointValues> points{
      {0.0, 0.0, 0.0, 0.5, -0.5, 0.0, 0.1, 0.2, 80.0, 6000, 1.5, 0.9, 0.25, -0.25, 6100, 3, 1, 2, 3, 0.0, 1.02, 2.5},
      {100.0, 0.0, 0.0, 0.625, -0.75, 100.0, 0.4, -0.3, 90.5, 6500, 2.0, 1.0, 0.125, -0.5, 6550, 4, 2, 3, 0, 0.1, 0.98, 0},
      {200.0, 50.0, 45.0, 1.0, 0.25, 211.8, 0.6, 0.4, 70.25, 5000, -3.0, 0.0, 1.0, 0.75, 5050, 3, 3, 1, 0, 0.8, 1.1, -1},
      {200.0, 150.0, 90.0, -1.0, 0.0, 311.8, -0.2, -0.1, 95.0, 7000, 0.0, 1.0, -1.0, 0.5, 7010, 5, 4, 0, 1, 0.0, 1.0, 0},
      {100.0, 200.0, 135.0, 0.0, 1.5, 423.6, 0.9, 0.6, 60.0, 4500, 4.5, 0.2, 0.0, 1.25, 4400, 2, 5, 2, 0, 1.0, 0.9, 3},
      {0.0, 100.0, 225.0, 0.25, 0.25, 565.0, -0.7, -0.5, 85.0, 6200, -1.0, 0.7, 0.5, 0.5, 6300, 4, 6, 1, 0, 0.2, 1.0, 0},
      {0.0, 0.0, 270.0, 0.5, -0.5, 665.0, 0.0, -0.2, 88.0, 6400, 0.0, 0.95, 0.25, -0.25, 6450, 4, 7, 0, 0, 0.0, 1.0, 2.5},
  };
  return points;
}

// The leading blank separates the columns, and std::to_string gives six decimals: 80 becomes "
// 80.000000". Tests search for such pieces literally.
inline std::string Number(double value) {
  std::string text = std::to_string(value);
  return " " + text;
}

// The file in the given version (0 to 7), its point count line saying `count` points.
inline std::string MapText(int version, int count = 7) {
  const std::string end = "\r\n";
  std::string text = "VEMO_MAP_FILE_0" + std::to_string(version) + " Test circuit" + end;
  // The line carries the last point's number, so 7 writes 6 and 0 writes -1. Only this number
  // follows the count; the seven points are written regardless.
  text += std::to_string(count - 1) + " 0.0 0.0 0.0 0.0 -20.0 220.0 -20.0 220.0 1.5 2.25 0 0 0 -3.125" + end;
  if (version >= 1) text += "0.05 0.125 0 0 0 0 0 0" + end;
  text += "Setup_Description" + end + "Car_Name Vrek" + end + "END" + end;
  int i = 0;
  for (const tPointValues& p : Points()) {
    // The first column is a time in steps of 0.05, which has no field in tPointValues.
    text += Number(i++ * 0.05) + Number(p.X) + Number(p.Y) + Number(p.Angle) + Number(p.LF) + Number(p.RF) +
            Number(p.Distance) + end;
    text += Number(p.LatG) + Number(p.LongG) + Number(p.Speed) + Number(p.RPM) + Number(p.Steer) + Number(p.Throttle);
    // The second line grows with the version: six numbers at 0, eight at 1, ten from 2 on.
    if (version >= 1) text += Number(p.LR) + Number(p.RR);
    if (version >= 2) text += Number(p.RPMcalc) + Number(p.InGear);
    text += end;
    // The third line has three numbers at version 5, four at 6 and six at 7.
    if (version >= 5) {
      text += Number(p.SumLong) + Number(p.Nsteer) + Number(p.TireSpin);
      if (version >= 6) text += Number(p.Brakes);
      if (version >= 7) text += Number(p.VertG) + Number(p.Banking);
      text += end;
    }
  }
  // The first number is the count of turns. Each turn has one line at version 3 and a second from
  // version 4 on.
  if (version >= 3) {
    text += "    2    7         0         0         0" + end;
    text += "      10.0      90.0    1.500      2.0    0.250      3.0    1    2 Turn1" + end;
    if (version >= 4) text += "      50.0      60.0      5.0     -5.0         3         2       0.0       0.0" + end;
    text += "     300.0     420.0    0.750      1.0    0.125      0.5   -1    0 Hair pin" + end;
    if (version >= 4) text += "     150.0     190.0     -8.0      4.0         7         1       0.0       0.0" + end;
  }
  return text;
}

}  // namespace map_fixture
