#pragma once
// The compound spring editor without its window: one spring-type element of a geometry,
// copied in, edited as a compound spring (a simple rate, an adjust offset and ten linear
// portions), sampled over the ride sweep for its plot, and handed back only when the
// editor is accepted. The record copy is read, never changed.

#include <string>

#include "analyses/forces/spring_sampling.h"
#include "geometry/geometry_record.h"

enum class tPortionField { Start, Finish, Rate, Name };
enum class tCompoundField { Name, SimpleRate, AdjustOffset };

struct tCompoundEditor {
  TSuspensionGeometryRecord Record;
  tSpringForces Spring;
  std::string OptionText;  // "Right Springs" and the like
  bool Accepted = false;
  bool SpringEdited = false;
  tSpringPlot Plot;

  std::string Caption() const { return "Compound Spring rates for " + Record.Suspension_File_Name; }
  // A fresh opening: the plot over the record's ride sweep, the cursor at -1, sampled.
  void Start();
  // A portion counts when its start, finish or rate is 0.001 or more in size; its name
  // does not count.
  static bool PortionInUse(const tSpringPortion& portion);
  // Raises the spring's last portion to the highest used row; never lowers it.
  void CountPortions();
  // Counts the portions, then samples the spring over the plot range.
  void SampleSpring();
  // A typed text: false, storing nothing, when a number does not read. A stored edit
  // marks the spring edited and samples it again.
  bool StorePortion(int row, tPortionField field, const std::string& text);
  bool Store(tCompoundField field, const std::string& text);
  void SetCompound(bool compound);
  // The force at the cursor with its steps said one by one, then its summary.
  std::string DebugValue() const;
  // Accept: a spring edited has its portions counted again.
  void Accept();

private:
  void SpringChanged();
};

// A portion row's texts as the editor shows them: start and finish with three decimals,
// the rate with one, in ten characters.
std::string PortionText(double value, int decimals);
