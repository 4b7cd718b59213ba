#pragma once
// A polynomial fit of one column of a text table against its first column: any of a
// linear, a quadratic and a cubic term (those two about the mean of X) and a constant,
// solved by multiple regression. The table is the text of the data graphs: lines before
// the first line that begins with a blank are skipped, that line names the columns and
// every later line holds the values; words that do not read as numbers ("N/A") do not
// count as columns. The value lists grow with the data. A table of fewer than two data
// lines is said once and leaves every result as it was; so is a fit that has no answer
// (too few points for its terms, or terms that the others make), which draws no curve.

#include <string>
#include <vector>

#include "platform/canvas.h"

class tCurveFit {
public:
  explicit tCurveFit(std::vector<std::string> tableLines) : lines_(std::move(tableLines)) {}

  int HeaderLine = 0;       // counted from 1; 0 when there is none
  int DataLineCount = -1;   // lines after the header; -1 without a header
  int YColumn = 1;          // 1: the first number after X
  std::vector<std::string> YNames;  // the header's words after the first
  std::vector<double> X, Y, F;      // the data and the fitted values
  bool Fitted = false;              // the last fit had its answer (F holds it)
  bool Constant = false, Linear = true, Quad = false, Cubic = false;
  double MeanX = 0, MeanY = 0, StDevX = 1, StDevY = 1, Correlation = 0, Slope = 0;
  double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
  // Per term of the last fit, in the order linear, quadratic, cubic, constant (0 when unticked).
  std::vector<double> Coefficients = std::vector<double>(4, 0.0);

  // What the form shows.
  std::vector<std::string> ValueMemo, MatrixMemo;
  std::string CurveFitLabel, MeanLabel, StDevLabel, RsquareLabel, CrudR2Label, CrudYLabel, CrudFLabel;

  // Reads the table and fits with the linear term alone, as at each opening.
  void Activate();
  void ReadColumnNames();
  void ReadColumnValues();
  void ComputeCorrelation();
  void PerformCurveFit();
  // Y item chosen (0 the first after X).
  void ChooseY(int item);
  bool Enough() const { return DataLineCount >= 2 && X.size() >= 2; }

  // The data (blue) and the fit (red) over a white box of that size.
  void DrawCurves(platform::Canvas& canvas, int width, int height, int lineWidth) const;

private:
  std::vector<std::string> lines_;
};
