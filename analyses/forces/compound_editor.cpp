/*
 * Keeps a working copy of a compound spring and its plot in step while single texts are stored
 * into it. StorePortion, Store and SetCompound each change Spring and then go through
 * SpringChanged, which marks the edit, counts the portions and samples again. The count must come
 * before the sampling, so that a newly filled row is part of the curve.
 */
#include "analyses/forces/compound_editor.h"

#include <cmath>

#include "core/formatting.h"
#include "core/text_routines.h"
#include "platform/messages.h"

namespace {

constexpr double kInUse = 0.001;

}  // namespace

std::string PortionText(double value, int decimals) { return FixedPointText(value, 10, decimals); }

void tCompoundEditor::Start() {
  SpringEdited = false;
  Plot = tSpringPlot{};
  Plot.PlotMin = Record.Ride_Start;
  Plot.PlotMax = Record.Ride_Finish;
  Plot.PlotStep = Record.Ride_Delta;
  Plot.CursorValue = -1.0;
  SampleSpring();
}

// Sizes are compared, so a start of -0.5 counts as well as 0.5.
bool tCompoundEditor::PortionInUse(const tSpringPortion& portion) {
  return std::fabs(portion.ZeroDisplace) >= kInUse || std::fabs(portion.TargetDisplace) >= kInUse ||
         std::fabs(portion.Rate) >= kInUse;
}

// Only the highest used row matters, and empty rows below it are included: with rows 0 and 3 in
// use the value handed on is 3, and with none it is -1.
void tCompoundEditor::CountPortions() {
  int highest = -1;
  for (int i = 0; i < kSpringPortionCount; ++i)
    if (PortionInUse(Spring.Portions[static_cast<std::size_t>(i)])) highest = i;
  Spring.SetLastPortion(highest);
}

void tCompoundEditor::SampleSpring() {
  CountPortions();
  Plot.Sample(Spring, tSampleRule::CompoundDoubling);
}

bool tCompoundEditor::StorePortion(int row, tPortionField field, const std::string& text) {
  if (row < 0 || row >= kSpringPortionCount) return false;
  tSpringPortion& portion = Spring.Portions[static_cast<std::size_t>(row)];
  if (field == tPortionField::Name) {
    portion.PortionName = text.substr(0, kSpringNameLength);
  } else {
    double value = 0.0;
    // Returns before SpringChanged, so a text that does not read neither marks an edit nor samples
    // again.
    if (!TextToReal(text, value)) return false;
    (field == tPortionField::Start ? portion.ZeroDisplace
                                   : field == tPortionField::Finish ? portion.TargetDisplace : portion.Rate) = value;
  }
  SpringChanged();
  return true;
}

bool tCompoundEditor::Store(tCompoundField field, const std::string& text) {
  if (field == tCompoundField::Name) {
    Spring.Name = text;  // a name that reads as a number is still only a name
  } else {
    double value = 0.0;
    if (!TextToReal(text, value)) return false;
    if (field == tCompoundField::SimpleRate) Spring.SetSimpleRate(value);
    else Spring.SetAdjustOffset(value);
  }
  SpringChanged();
  return true;
}

void tCompoundEditor::SetCompound(bool compound) {
  Spring.UseCompound = compound;
  SpringChanged();
}

// The force found at the cursor is fed back through GetSpringDisplacement, so the last line can be
// compared with the cursor value in the first.
std::string tCompoundEditor::DebugValue() const {
  int portion = -1;
  double rate = 0.0;
  const double force = Spring.GetSpringForce(true, Plot.CursorValue, portion, rate);
  const double back = Spring.GetSpringDisplacement(force);
  return platform::Lines({"Debug  GetSpringForce(" + RealToText10(Plot.CursorValue) + " )",
                          "Force" + RealToText10(force), "Spring Rate" + RealToText10(rate),
                          "Verify displacement" + RealToText10(back)});
}

void tCompoundEditor::Accept() {
  if (SpringEdited) CountPortions();
  Accepted = true;
}

void tCompoundEditor::SpringChanged() {
  SpringEdited = true;
  SampleSpring();  // counts the portions first
}
