#pragma once
// A front double A-arm car at a solved position for the panel tests: its record with
// the results vector and current points filled as the solver leaves them, the solved
// uprights of the two corner models, the solved corner values, and helpers to read
// recorded canvas calls.

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "body/rigid_part.h"
#include "geometry/geometry_record.h"
#include "platform/qt/painter_canvas.h"
#include "platform/recording_canvas.h"
#include "views/solved_position_values.h"

namespace panel_testing {

// The recording canvas measures 13 pixels per text line and 6 per character.
inline constexpr int kTextHeight = 13;
inline constexpr int kCharWidth = 6;
inline constexpr int kBoxWidth = 240, kBoxHeight = 240;

// Upright local points: 0 B, 2 E, 4 S, 6 H, 7 K, 8 the reference point.
struct tUprightPoints {
  t3Dpoint B, E, S, H, K, R8;
};

inline void DefineUpright(t3Dpart& part, const std::string& name, const tUprightPoints& p) {
  part.Init(name, -1, 8);
  const t3Dpoint spare{0, 0, 0, 0};
  const t3Dpoint points[9] = {p.B, spare, p.E, spare, p.S, spare, p.H, p.K, p.R8};
  for (int n = 0; n < 9; ++n) part.DefineLocalPointID(n, -1, points[n].X, points[n].Y, points[n].Z);
}

inline tUprightPoints Mirrored(tUprightPoints p) {
  for (t3Dpoint* q : {&p.B, &p.E, &p.S, &p.H, &p.K, &p.R8}) q->Y = -q->Y;
  return p;
}

inline void SetCurrent(TSuspensionGeometryRecord& record, int n, const t3Dpoint& p) {
  record.CurrentPoints[static_cast<std::size_t>(n)] = {p.X, p.Y, p.Z};
}

// The design position of the car: caster 5.7 degrees, kingpin 5.7 degrees, wheels straight.
struct tSolvedCar : ::testing::Test {
  TSuspensionGeometryRecord record;
  tSolvedPositionValues solved;
  t3Dpart uprightRight, uprightLeft;
  tUprightPoints right{{0, 27, 5, 0}, {1, 26, 15, 0}, {4, 25.5, 8, 0}, {0, 28, 12, 0}, {0, 33, 12, 0}, {0, 0, 0, 0}};

  void SetUp() override {
    record.Track_Loaded = record.Track_Unload = 60;
    record.Tire_Diameter_Loaded = record.Tire_Diameter_Unload = 24;
    record.Rim_Width_Loaded = record.Rim_Width_Unload = 10;
    record.Wheelbase = 100;
    record.Toe_Inch_Span = 28;
    record.Corner_Weight_Right = record.Corner_Weight_Left = 500;
    PlaceUprights();
    record.RightContactPoint = {0, 30, 0};
    record.LeftContactPoint = {0, -30, 0};
    SetCurrent(record, 13, {0, 30, 0, 0});
    SetCurrent(record, 113, {0, -30, 0, 0});
    SetCurrent(record, 27, {0, 20, 20, 0});
    SetCurrent(record, 127, {0, -20, 20, 0});
    SetCurrent(record, 199, {0, 0, 15, 0});
    auto& r = record.Results_Vector;
    r[3] = -1.25;  // camber right
    r[4] = 0.5;    // camber left
    r[19] = 0.62;  // spring motion ratios
    r[20] = 0.6;
    r[21] = 512.4;  // tyre loads
    r[22] = 487.6;
    r[23] = 1.5;  // bar twist, degrees
    r[24] = 2.5;  // jacking heights at the centre of gravity
    r[25] = 3.0;
    r[48] = 0.21;  // bar arm movements
    r[49] = -0.2;
    r[50] = 0.8;  // bar motion ratios
    r[51] = 0.75;
    r[52] = 5.711;  // caster
    r[53] = 5.711;
    r[54] = 0.75;  // caster trails
    r[55] = 0.75;
    r[56] = 5.711;  // kingpin angles
    r[57] = 5.711;
    r[58] = 2.5;  // kingpin offsets
    r[59] = 2.5;
    solved.Right.SpringRate = 400;
    solved.Left.SpringRate = 380;
    solved.Right.SpringForce = 820.5;
    solved.Left.SpringForce = 790.25;
    solved.Right.TireDeflection = 0.4;
    solved.Left.TireDeflection = 0.3;
  }

  void PlaceUprights() {
    DefineUpright(uprightRight, "UprightR", right);
    DefineUpright(uprightLeft, "UprightL", Mirrored(right));
    record.tSuspenRight.pUpright = &uprightRight;
    record.tSuspenLeft.pUpright = &uprightLeft;
    const tUprightPoints left = Mirrored(right);
    SetCurrent(record, 10, right.H);
    SetCurrent(record, 11, right.K);
    SetCurrent(record, 110, left.H);
    SetCurrent(record, 111, left.K);
  }
};

// Texts written at (x, y), in call order.
inline std::vector<std::string> TextsAt(const platform::RecordingCanvas& canvas, int x, int y) {
  const std::string start = "TextOut " + std::to_string(x) + "," + std::to_string(y) + " '";
  std::vector<std::string> texts;
  for (const std::string& call : canvas.CallsOf("TextOut"))
    if (call.rfind(start, 0) == 0)
      texts.push_back(call.substr(start.size(), call.find('\'', start.size()) - start.size()));
  return texts;
}

inline std::string LineCall(int x1, int y1, int x2, int y2) {
  return "LineTo " + std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) + "," +
         std::to_string(y2) + " ";
}

// Recorded lines that begin with the call (ignoring the pen).
inline int CountLines(const platform::RecordingCanvas& canvas, const std::string& line) {
  int n = 0;
  for (const std::string& call : canvas.CallsOf("LineTo")) n += call.rfind(line, 0) == 0;
  return n;
}

// Every end of every recorded line lies within the box, give or take the margin.
inline bool LinesWithin(const platform::RecordingCanvas& canvas, int margin) {
  const std::regex line(R"(LineTo (-?\d+),(-?\d+)-(-?\d+),(-?\d+) .*)");
  for (const std::string& call : canvas.CallsOf("LineTo")) {
    std::smatch m;
    if (!std::regex_match(call, m, line)) return false;
    for (int k : {1, 3})
      if (std::stoi(m[k]) < -margin || std::stoi(m[k]) > canvas.Width() + margin) return false;
    for (int k : {2, 4})
      if (std::stoi(m[k]) < -margin || std::stoi(m[k]) > canvas.Height() + margin) return false;
  }
  return true;
}

// Draws into an image and saves it under the build folder for review.
template <class Draw>
void SavePanelPicture(const std::string& name, int width, int height, Draw draw) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    platform::PainterCanvas canvas(painter, width, height, &image);
    draw(canvas);
  }
  const std::filesystem::path folder = std::filesystem::path(ZARIRIZ_TEST_OUTPUT) / "panels";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(image.save(QString::fromStdString((folder / (name + ".png")).string())));
}

}  // namespace panel_testing
