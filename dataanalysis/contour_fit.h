#pragma once
// The least-squares view of one result over a ride x roll grid: the VIEWING variable
// (ride and roll turned by a viewing angle), the single-term slopes that suggest the
// best viewing angle, a least-squares fit by a constant and ride, roll, their squares and
// their product, and the carpet and contour plots with the orientation cube. The data is
// a shallow copy of the sorted display array (element 0 ride, element 1 roll): the
// VIEWING values and stored fits written here go into its shared pages.

#include <array>
#include <cstdint>
#include <string>

#include "core/data_array.h"
#include "core/regression.h"
#include "platform/canvas.h"

inline constexpr int ContourFitTerms = 6;

struct tContourFitTerm {
  bool Use = false;
  double Mean = 0.0;
  double Coefficient = 0.0;
};

// The colour of contour level K (0 to 13; black beyond).
platform::Color ContourLevelColor(int level);

// The cube that shows which way the ride and roll axes are turned: the angle at the top
// left, then the hidden faces and the labelled visible ones.
void DrawOrientationCube(double viewingAngle, int width, int height, platform::Canvas& canvas);

class tContourFit {
public:
  tZepRealDataArray Data;

  std::int32_t FitVariable = 2, ViewingVariable = -1, StoreVariable = -1;
  double ViewingAngle = 0.0, Sine = 0.0, Cosine = 1.0;
  double BestAngle = 0.0, OtherAngle = 0.0;
  double CursorRide = 0.0, CursorRoll = 0.0, RideStep = 0.1, RollStep = 0.1;
  std::array<tContourFitTerm, ContourFitTerms> FitTerm{};
  bool FitValid = false;
  double FitMean = 0.0;
  double StDevError = 0.0, AvgError = 0.0;
  bool PlotFlag = false;  // computations and drawing act only while it is set
  bool ContourMode = false, ShowContourLines = false, ShowSpecific = false;
  double SpecificValue = 0.0;

  // The texts of the window's labels and check boxes.
  std::string FormulaText, PointsText, BestViewingText, OtherAngleText, CursorValueText;
  std::array<std::string, ContourFitTerms> TermCaptions{};
  // The equation and statistics lines the plot shows after a fit, and the row of the latter.
  std::string FitEquation, FitStatistics;
  int StatisticsRow = 26;

  // Every choice back to its start, the VIEWING variable found by name, the plot flag set;
  // then the viewing values and the term analysis.
  void Activate();
  void ComputeViewing();
  void AnalyzeTerms();
  // Fits by the used terms. From the menu a fit without terms is said, and no value is
  // stored. False when nothing was fitted.
  bool PerformFit(bool fromMenu = false);
  double EvaluateFit(double ride, double roll) const;
  void ShowCursorValue();
  // The last element named `name` cut to 8 characters; -1 when none is.
  std::int32_t FindVariable(const std::string& name) const;
  static double TermValue(int term, double ride, double roll);

  // ---- drawing ----
  // The ranges and the plot settings of the array for a plot of that size.
  void PreparePlot(int width, int height, platform::Canvas& canvas);
  // The whole plot (carpet or contour) and, when given, the orientation cube.
  void DrawPlot(int width, int height, platform::Canvas& canvas);
  void DrawContourPlot(int width, int height, platform::Canvas& canvas);
  void DrawCarpetPlot(int width, int height, platform::Canvas& canvas);

  // The unpadded range of the fitted variable, the contour levels' range.
  double ZMinimum = 0.0, ZMaximum = 0.0;
  // Whether every value of the variable was the same at the last preparation (one colour).
  bool FlatValues = false;

private:
  // Whether the fitted result was computed at point P: a position that did not close is no
  // data of the fit, its errors, the terms' slopes or the plot's levels.
  bool Computed(std::int32_t point);
  void ClearPlotArea(int width, int height, platform::Canvas& canvas) const;
  void DrawValueAxis(int width, int height, platform::Canvas& canvas) const;
  void DrawContourLevel(double level, int width, int height, bool onFit, platform::Canvas& canvas);
  int LevelOf(double value) const;
  platform::CanvasPoint PixelOf(double ride, double roll, int width, int height) const;

  tMultipleRegression regression_;  // the last fit
  bool prepared_ = false;
  double viewMin_ = 0, viewMax_ = 0, zMin_ = 0, zMax_ = 0, mMin_ = 0, mMax_ = 0, eMin_ = 0, eMax_ = 0;
  int plotLeft_ = 0, plotTop_ = 0, plotRight_ = 0, plotBottom_ = 0;
};
