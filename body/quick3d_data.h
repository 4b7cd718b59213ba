#pragma once
// Named points, coloured lines and free text lines handed to the quick 3-D view, and
// the hook through which model code opens that view without knowing the user
// interface. The view only reads the data; its owner calls Done after the view closed.
// Full tables ignore further points and lines without a message.
//
// Beside it the geometry trace: numbered lines that the older geometry-file reader
// collects while its own trace switch is on, capped at a thousand.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct tQuickPoint {
  double X = 0.0, Y = 0.0, Z = 0.0;
  char Label = ' ';  // written at the point; a blank keeps it out of the coordinate listing
  std::string Name;  // at most 24 characters
};

struct tQuickLine {
  std::int32_t Point1 = 0, Point2 = 0;
  std::int32_t Color = 15;  // colour number
  std::int32_t Extra = 0;
};

struct tQuick3dData {
  std::int32_t NumberPoints = -1;
  std::int32_t NumberLines = -1;
  std::int32_t MaxPoints = -1;
  std::int32_t MaxLines = -1;
  std::vector<tQuickPoint> Points;  // 0..MaxPoints
  std::vector<tQuickLine> Lines;    // 0..MaxLines
  std::vector<std::string> TextLines;

  void Init(std::int32_t maxPoints, std::int32_t maxLines);
  void AddPoint(char label, std::string_view name, double x, double y, double z);
  void AddLine(std::int32_t point1, std::int32_t point2, std::int32_t color, std::int32_t extra);
  void AddText(std::string_view text) { TextLines.emplace_back(text); }
  // Releases everything and leaves empty tables of no room, as before Init.
  void Done();
};

// The quick 3-D view, shown modally; an empty hook (headless runs, most tests) shows nothing.
using Quick3dViewHook = std::function<void(const tQuick3dData&)>;
// Installs the view and returns the hook it replaces.
Quick3dViewHook InstallQuick3dViewHook(Quick3dViewHook hook);
void ShowQuick3dView(const tQuick3dData& data);

// The geometry trace, program-wide. The list always exists, so adding is always safe;
// Reset() empties it, switches it on and clears the count.
struct tGeometryTrace {
  std::vector<std::string> pGeometryTrace;
  bool GeometryTraceOn = true;
  std::int32_t GeometryTraceCount = 0;  // calls made while on, also beyond the cap
  std::int32_t GeometryTraceMaximum = 1000;

  void Reset() { *this = tGeometryTrace{}; }
};

extern tGeometryTrace GeometryTrace;

// Appends "level  text" (an empty line first for levels up to 1) while the trace is on
// and below its cap; the call that reaches the cap first adds the line saying so.
void AddGeometryTrace(std::int32_t level, std::string_view text);
