#pragma once
// The bump-rubber editor without its window: a spring-type element copied in, a rig's CSV
// file loaded, a range of its points chosen and processed into the element's bump-rubber
// segments, and the element's rate plot. The element goes back only when the editor is
// accepted; the record copy is read, never changed.

#include <string>
#include <vector>

#include "analyses/forces/bump_rubber_views.h"
#include "analyses/forces/spring_sampling.h"
#include "geometry/geometry_record.h"

struct tBumpRubberEditor {
  TSuspensionGeometryRecord Record;
  tSpringForces Spring;
  bool Accepted = false;
  tBumpRubberData Data;
  tBumpViews Views;
  tSpringPlot Plot;
  std::vector<std::string> Memo;
  // The data, the range or the options changed since the last processing.
  bool ProcessPending = false;

  std::string Caption() const { return "Bump Rubber rates for " + Record.Suspension_File_Name; }
  // A fresh opening: no points, no options, the plot over the ride sweep at 0.01.
  void Start();
  void SampleSpring();
  // Loads the file and chooses all its points.
  void Load(const std::string& fileName);
  // The first loaded, the highest-force and the last loaded point.
  std::string AnalysisText() const;
  tBumpProcess Process(bool reverseProcess, bool& extendedSet);
};
