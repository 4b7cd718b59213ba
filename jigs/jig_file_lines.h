#pragma once
// The line forms that the A-arm and the upright jig files share, and their reader: a
// point line (three reals of width 10 with 3 decimals, then a label that the reader
// does not check), an options line of integer fields, and free-format reading of a
// line's leading numbers. A line that ends early or holds no number where one is
// needed fails its file step, so that a damaged file is refused as a whole.

#include <string>
#include <vector>

#include "core/io_result_handler.h"
#include "core/text_file.h"
#include "geometry/geo_point.h"

std::string JigPointLine(const tGeoPoint& p, const std::string& label);
// "    1" or "    0" for Metric and LeftSide, four blanks and the side, nine "   -9".
std::string JigOptionFields(bool metric, bool leftSide, int side);

// Reads the lines of one jig file under a file-step handler. After the first failed
// step every further read fails too.
class tJigFileReader {
public:
  tJigFileReader(tTextFile& file, tIOresultHandler& io) : file_(file), io_(io) {}

  bool Line(const std::string& step, std::string& line);
  // The first `count` blank-separated integers (or reals) of the next line.
  bool Integers(const std::string& step, std::size_t count, std::vector<int>& values);
  bool Reals(const std::string& step, std::size_t count, std::vector<double>& values);
  bool Point(const std::string& step, tGeoPoint& point);
  // The rest of the file, one entry a line.
  bool RemainingLines(const std::string& step, std::vector<std::string>& lines);
  bool AtEnd() { return io_.HasError() || file_.Eof(); }
  bool Failed() const { return io_.HasError(); }

private:
  bool Verdict(bool good, const std::string& step);
  tTextFile& file_;
  tIOresultHandler& io_;
};
