/*
 * Runs one session of the editor: Start clears the data and plot, Load fills Data and picks its
 * whole range, and Process turns that range into segments of Spring. Spring is sampled again after
 * each change made here, so Plot and the force range in Views stay in step with it.
 */
#include "analyses/forces/bump_rubber_editor.h"

void tBumpRubberEditor::Start() {
  Data = tBumpRubberData{};
  Views.ForceView = false;
  Views.Scaled = false;
  Memo.clear();
  ProcessPending = false;
  Plot = tSpringPlot{};
  Plot.PlotMin = Record.Ride_Start;
  Plot.PlotMax = Record.Ride_Finish;
  Plot.PlotStep = 0.01;
  Plot.CursorValue = -1.0;
  SampleSpring();
}

void tBumpRubberEditor::SampleSpring() {
  Plot.Sample(Spring, tSampleRule::BumpThousandth);
  Views.SampleForceLow = Plot.SampleForceLow;
  Views.SampleForceHigh = Plot.SampleForceHigh;
}

void tBumpRubberEditor::Load(const std::string& fileName) {
  Data.Load(fileName, Memo);
  Data.RangeStart = 0;
  Data.RangeEnd = Data.BumpCount;
  Data.ShownPoint = 0;
  // Stays set until a Process succeeds; a refused one leaves it and the plot as they were.
  ProcessPending = true;
}

std::string tBumpRubberEditor::AnalysisText() const {
  return std::to_string(Data.FirstLoadedPoint) + " " + std::to_string(Data.MaxForcePoint) + "  " +
         std::to_string(Data.LastLoadedPoint);
}

tBumpProcess tBumpRubberEditor::Process(bool reverseProcess, bool& extendedSet) {
  const tBumpProcess result = Data.Process(Spring, reverseProcess, extendedSet);
  if (result == tBumpProcess::Processed) {
    SampleSpring();
    ProcessPending = false;
  }
  return result;
}
