#pragma once
// The data array that the data-file fuzz target compares every input with, and whose
// file is the seed corpus: small pages (one whole record and a partial one each),
// statistics, names and laps, so that every kind of record appears in a file of
// about twenty kilobytes.

#include <memory>
#include <vector>

#include "core/data_array.h"

inline tZepRealDataArray MakeFuzzDataFileArray() {
  tZepRealDataArray array;
  array.InitVector(3, 140, 3, true);
  array.SetDataNames("fuzz.dat", "Seed array", "generator", "");
  array.NameVariable(0, "Time");
  array.NameVariable(1, "Speed");
  array.SetTimeInterval(0.01);  // as its time channel runs: each lap holds its 25 points
  for (int p = 0; p < 50; ++p) array.StoreNextVector(std::vector<double>{0.01 * p, 30.0 + p, p % 7 - 3.0, -99.0});
  array.pLap_Times = std::make_shared<tLapTimeTable>();
  array.pCumulative_Times = std::make_shared<tLapTimeTable>();
  (*array.pLap_Times)[1] = (*array.pCumulative_Times)[1] = 0.25;
  (*array.pLap_Times)[2] = 0.24;
  (*array.pCumulative_Times)[2] = 0.49;
  array.Number_Lap_Times = 2;
  return array;
}
