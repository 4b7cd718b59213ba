#pragma once
// The track map: the driven line of a car around a circuit, one point of logged data
// per sample (distance, X and Y on the ground, heading, speed, accelerations, driver
// inputs and the four suspension travels). The map owns its channel array `MapData`,
// its text lines and its turns; `ReadMapFile` fills it from a .map file, and a file it
// refuses leaves the map as it was (empty after `Init`). The accessors answer false
// for a point outside the map and leave their outputs untouched then.
//
// The map draws itself on a canvas: the whole track scaled into the map window, the
// five-times magnified sub-map that follows the cursor, the cursor cross and the start
// flag; and it picks the point or the stretch of track under the mouse. Beside the map
// it draws the replay's displays: the driver's view from the cockpit, the channel bars,
// the G box and the driver activity map.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/data_array.h"
#include "core/one_based.h"
#include "platform/canvas.h"
#include "platform/menu_item.h"
#include "mainwindow/state/open_map.h"  // tMapCornerScales

// The channels of a map point. The short layout has channels 0 to 11 only.
namespace map_channel {
inline constexpr std::int32_t Distance = 0, X = 1, Y = 2, Angle = 3, Speed = 4, LateralG = 5, LongG = 6, RPM = 7,
                              Steering = 8, Throttle = 9, LFTravel = 10, RFTravel = 11, LRTravel = 12, RRTravel = 13,
                              RPMcalc = 14, InGear = 15, SumLong = 16, Nsteer = 17, TireSpin = 18, Brakes = 19,
                              VertG = 20, Banking = 21;
inline constexpr std::int32_t ShortLast = 11;
inline constexpr std::int32_t FullLast = 21;
}  // namespace map_channel

// A map holds at most this many turns and this many points (the capacity of its channel array).
inline constexpr std::int32_t MaximumMapTurns = 20;
inline constexpr std::int32_t MaximumMapPoints = 7920;

// The unit codes of the map's distance, speed and travel channels.
struct tMapUnits {
  std::int32_t Distance = -1, Speed = -1, Travel = -1;
};

struct TMapTurn {
  std::string Name;  // 8 characters at most; empty for an unnamed turn
  double StartDistance = 0.0, EndDistance = 0.0;
  double LabelValue1 = 0.0, LabelValue2 = 0.0, LabelValue3 = 0.0, LabelValue4 = 0.0;
  std::int32_t TurnCode1 = 0, TurnCode2 = 0;  // kept for the file only
  double MarkerX = 0.0, MarkerY = 0.0, MarkerDX = 0.0, MarkerDY = 0.0;
  std::int32_t LabelPlace = 0;  // 0 to 8 around the marker end
  std::int32_t LabelLines = 0;  // 0, 1 or 2
  friend bool operator==(const TMapTurn&, const TMapTurn&) = default;
};

// What DisplayMap is asked to draw: the map and sub-map windows in the caller's
// coordinates, the point the sub-map centres on, the highlighted stretch (both
// distances negative: the whole track), and the analysis window's X axis.
struct tMapDisplayRequest {
  platform::CanvasRect Map;
  platform::CanvasRect SubMap;
  std::int32_t Point = 0;
  double StartDistance = -1.0, EndDistance = -1.0;
  bool FillBackground = true;
  std::string XAxisName;
  bool CheckXAxisName = false;
};

struct TDrawMap {
  // ---- the map ----
  std::vector<double> Vector;  // the current point's channels, VectorLast + 1 of them
  bool VectorAllocated = false;
  bool SaveOldData = false;  // the user chose to save data of an older file version
  std::int32_t VectorLast = map_channel::FullLast;
  bool HasDistance = false;
  std::int32_t Map_Points = -1;  // index of the last point; -1 without points
  std::string MapFileName;
  std::string DirectoryName;
  double XvalueMin = 0.0, XvalueMax = 0.0, YvalueMin = 0.0, YvalueMax = 0.0;
  double TimeValue2 = 0.0;  // kept for the file only
  double ThrottleMin = 0.0, ThrottleMax = 1.0;
  double BrakesMin = 0.0, BrakesMax = 0.0;

  // ---- view and cursor ----
  std::int32_t CursorBox = 12, CursorHalf = 6;
  std::int32_t MapLeft = 0, MapTop = 0, MapRight = 0, MapBottom = 0;
  bool MapCursorShown = false;
  std::int32_t MapCursorX = 0, MapCursorY = 0;
  std::int32_t MapWidth = 0, MapHeight = 0;
  double MapScale = 1.0;
  std::int32_t MapOffsetX = 0, MapOffsetY = 0;
  std::int32_t SubLeft = 0, SubTop = 0, SubRight = 0, SubBottom = 0;
  bool SubCursorShown = false;
  std::int32_t SubCursorX = 0, SubCursorY = 0;
  std::int32_t SubWidth = 0, SubHeight = 0;
  double SubScale = 5.0;
  double SubCenterX = 0.0, SubCenterY = 0.0;
  bool SubRedraw = true;
  std::int32_t SubColorAccel = 10, SubColorBrake = 4, SubBackground = 0, SubBorder = 1;
  std::int32_t HighlightFirst = 0, HighlightLast = -1;
  std::int32_t SubFirst = 0, SubLast = -1;
  bool DistanceXAxis = true;
  bool WideRangePen = true;
  double MapAngle = 0.0;  // direction of travel at the start, degrees counter-clockwise from X

  // ---- the driver's view from the cockpit ----
  std::int32_t AnimLeft = 0, AnimTop = 0, AnimRight = 0, AnimBottom = 0;
  std::int32_t AnimMargin = 0;  // kept free at the right and bottom
  std::int32_t AnimWidth = 0, AnimHeight = 0;

  // ---- the driver activity map and its options ----
  bool FilledBands = true;
  bool SpeedHeight = false;
  bool ShowThirdCursor = true;
  bool ShowGVector = false;
  bool ShowActivity = true;
  bool ShowSteering = false;
  bool ShowNsteer = false;
  bool ShowTotalG = false;
  bool ShowLateralG = false;
  std::int32_t LegendMode = 0;  // 0 none, 1 names, 2 names with thresholds
  bool ShowGears = false;
  bool ShowTurns = false;
  bool ShowLateralLimit = false;
  bool DampFeatureOn = false;
  std::int32_t DampFeatureScaleMode = 0;  // 1 or more: divided by the maximum; else minimum to maximum
  std::int32_t DampFeatureColor = 1;
  std::int32_t DampFeatureInvert = 0;
  double DampWidth = 50.0;  // map units of the feature at full scale
  double BandScale = 1.0;
  double LateralSign = 1.0;
  double GVectorLatSign = 1.0, GVectorLongSign = 1.0;
  bool GVectorLeft = false;
  bool ThirdViewShown = false;
  std::int32_t ThirdLeft = 0, ThirdTop = 0, ThirdRight = 0, ThirdBottom = 0;
  std::int32_t ThirdWidth = 0, ThirdHeight = 0;
  double ThirdScale = 1.0;
  std::int32_t ThirdOffsetX = 0, ThirdOffsetY = 0;
  double ThirdXmin = 0.0, ThirdXmax = 0.0, ThirdYmin = 0.0, ThirdYmax = 0.0;
  double ViewRotation = 0.0;  // degrees
  double RotationSin = 0.0, RotationCos = 1.0;

  // ---- carried by the file ----
  std::array<double, 6> SaveCoefs{};
  tZepRealDataArray MapData;
  std::vector<std::string> MapText;  // the file's text lines up to and including "END"
  std::int32_t NumberTurns = 0;
  std::int32_t TurnLineValue2 = 0;
  std::string Description;
  std::string MapTitle;
  OneBased<TMapTurn, MaximumMapTurns> Turns;

  // ---- life ----
  // Layout below 1: the short layout (channels 0 to 11); otherwise the full one.
  void Init(std::int32_t layout);
  void Done();

  // ---- the .map file ----
  // False, with the reason said once, when the file cannot be opened, its header is
  // refused or it is damaged (a short or unreadable line, fewer points than it counts,
  // more points than a map holds); the map is then left as it was.
  bool ReadMapFile(const std::string& fileName);
  // Writes version 04, or 07 for a map with values in the channels from SumLong on, so
  // that every channel and the map's keyed texts read back. With saveAs or a new name the map
  // takes that name (".map" is added to a name without extension) once the file is written.
  bool SaveMapFile(const std::string& newName, bool saveAs);
  // The channel array in the binary data file; the progress goes into listBox.
  void SaveDataFile(const std::string& fileName, std::vector<std::string>& listBox) const;
  // Asks in which unit system the file being read is written.
  static tMapUnits ConfirmMapUnits();

  // ---- accessors ----
  bool HasMap() const { return HasDistance; }
  std::string GetMapFileName() const { return MapFileName; }
  std::int32_t GetNumberPoints() const { return Map_Points; }
  bool GetSuspensionTravel(std::int32_t point, double& LF, double& LR, double& RF, double& RR, double& steer) const;
  bool GetMapXY(std::int32_t point, double& x, double& y) const;
  // halfWindow above 0: each value is the mean over the points point - halfWindow to point + halfWindow inside the map.
  bool GetVehicleState(std::int32_t point, std::int32_t halfWindow, double& longG, double& latG, double& vertG,
                       double& speed, double& steer) const;
  bool GetTurn(std::int32_t turn, double& startDistance, double& endDistance, std::string& name) const;
  // Lists the ranges of the travel and steering channels; true when the user wants the map animation prepared.
  bool AnalyzeSuspensionChannels();

  // ---- drawing and picking ----
  // Fits the track into the map window, draws it on paintBox and prepares the sub-map scale.
  void DisplayMap(platform::Canvas& paintBox, const tMapDisplayRequest& request);
  // Draws the track again at the scale the last DisplayMap found.
  void DrawMapTrack(platform::Canvas& paintBox, bool fillBackground);
  // The start flag at pixel (x, y) of a window width x height.
  void DrawDirectionArrow(platform::Canvas& canvas, int x, int y, int width, int height) const;
  // The cursor of a point in the map window and, given one, the sub-map (drawn again when
  // the point has left it); without drawCross a permanent red mark across the track.
  void ShowMapPoint(platform::Canvas& mapBox, platform::Canvas* subMapBox, std::int32_t point, bool drawCross);
  void ShowMapDistance(platform::Canvas& mapBox, platform::Canvas* subMapBox, double distance, bool drawCross);
  // Removes the crosses ShowMapPoint drew (drawn again with the inverting pen); the flags
  // stay, for the ShowMapPoint that follows.
  void EraseMapCursor(platform::Canvas& mapBox, platform::Canvas* subMapBox) const;
  // The point nearest the mouse (caller's coordinates) in the map window or the sub-map.
  bool GetNearestMapPoint(int x, int y, std::int32_t& point, double& distance) const;
  bool GetNearestSubMapPoint(int x, int y, std::int32_t& point, double& distance) const;
  // The distances where the track enters the rectangle and leaves it again.
  bool GetMapRange(int x1, int y1, int x2, int y2, double& startDistance, double& endDistance) const;
  bool GetSubMapRange(int x1, int y1, int x2, int y2, double& startDistance, double& endDistance) const;

  // ---- the displays beside the map (each call draws one frame and keeps nothing) ----
  void SetAnimationArea(std::uint16_t Left, std::uint16_t Top, std::uint16_t Right, std::uint16_t Bottom,
                        std::uint16_t Margin);
  // The driver's view along the track ahead of the point at `Distance`, in the animation area.
  void DrawAnimationFrame(platform::Canvas& canvas, double Distance);
  // The channel bars of one point in a Width x Height box at the canvas origin. A travel
  // is shown as Scale x factor x (travel - offset).
  void DrawChannelBars(std::int32_t Point, std::int32_t Width, const tMapCornerScales& corners, double Scale,
                       std::int32_t Height, platform::Canvas& canvas);
  // The car's four corners moved by their travels (and by the travels the accelerations
  // predict, with ShowPrediction); the pixel scale comes from the last DisplayMap.
  void DrawVehicleGBox(platform::Canvas& canvas, std::int32_t Left, std::int32_t Top, std::int32_t Right,
                       std::int32_t Bottom, std::int32_t Point, const tMapCornerScales& corners, double Scale,
                       bool ShowPrediction, platform::Color background, platform::Color travelColor);
  // The driver activity map of the points between the two distances, drawn at the canvas
  // origin in a box of the rectangle's size. FeatureData gives the feature variable and
  // the gear; its element 0 is its distance.
  void DrawAnnotatedMap(platform::Canvas& canvas, std::int32_t Left, std::int32_t Top, std::int32_t Right,
                        std::int32_t Bottom, double StartDistance, double EndDistance,
                        tZepRealDataArray& FeatureData, std::int32_t FeatureChannel, platform::Color BackColor);
  // One option of the activity map by its menu code; other codes do nothing.
  void SetDampOption(std::int32_t code);
  // The lateral and steering modes (0 off, 1 sign +1, 2 sign -1), the Nsteer flag and the legend mode.
  void GetDampOptions(std::int32_t& lateralMode, std::int32_t& steerMode, std::int32_t& nsteerFlag,
                      std::int32_t& legendMode) const;
  void SetDampOptions(std::int32_t lateralMode, std::int32_t steerMode, std::int32_t nsteerFlag,
                      std::int32_t legendMode);
  // Captions and visibility of the turn menu's first 20 items; false for a map without turns.
  bool PickTurn(std::span<platform::MenuItem* const> items) const;

  // The channel of a stored point; 0 for a channel the layout lacks; false for a point not stored.
  bool PointChannels(std::int32_t point, std::array<double, map_channel::FullLast + 1>& values) const;
  // Pixel of a map point in the map window and in the sub-map.
  platform::CanvasPoint MapPixel(double x, double y) const;
  platform::CanvasPoint SubMapPixel(double x, double y) const;
};

// The band colour of the driver activity map: braking hard, braking gently, accelerating
// or coasting by the longitudinal acceleration (silver while the brakes are on), never
// the background's colour.
platform::Color DampActivityColor(double longG, bool braking, platform::Color back);
// The colour of the lateral lines: grades 1 to 5 from a total acceleration of 1.05 g down
// to 0.85 g, the lateral colour below that.
platform::Color DampGradeColor(double totalG);
