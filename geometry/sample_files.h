#pragma once
// The sample geometry and path files that ship in the program's folder, and the three
// tables that open them: the Files > New templates (a new design starts from the
// template of its suspension type), the demonstration sets of the "Load Demo files"
// popup and the nine course samples. The tables are plain data; the main window runs
// them (mainwindow/files/sample_commands.h). A sample named in two units has a standard file
// and a metric twin made from it by tools/metric_geometry.

#include <span>
#include <string>
#include <vector>

// A sample's file name: the metric name when the program works in metric units, the
// standard name otherwise; a sample with one name has it in both.
struct tSampleName {
  const char* Metric = nullptr;
  const char* Standard = nullptr;

  std::string For(bool metric) const { return metric ? Metric : Standard; }
  bool OneName() const;
};

// Files > New: a template of table A. A template opened as an ordinary front file is the
// new design; the two solid-axle fronts are built-in demonstrations instead of files.
struct tNewTemplate {
  const char* Caption;
  const char* Submenu;  // caption of the submenu holding the item; empty at the top
  const char* Handler;  // the menu item is the handler's name without "Click"
  tSampleName File;
  int DemoNumber;  // 0: open File
};
std::span<const tNewTemplate> NewTemplates();

// Rear > New: the template of a rear suspension, opened as the next rear file; the
// Watt's-link templates open in the front slots. A template without a file (Standard
// null) is not made yet.
struct tRearTemplate {
  const char* Handler;  // the menu item is the handler's name without "Click"
  tSampleName File;
  bool AsFront;
};
std::span<const tRearTemplate> RearTemplates();

// One step of a demonstration set, in the order the set runs them.
enum class tSampleStepKind {
  Prologue,         // lay out the compute screen, compute one position, display preset Value
  Front,            // open File as the next front file
  Rear,             // open File as a rear file
  Demo,             // build demonstration geometry Value as the next front file
  Path,             // open File as the motion path
  Map,              // open the track map Text, its replay prepared and paused at the start
  Warning,          // show Text before anything is loaded
  BoxRatio,         // steering inputs become steering-wheel angles
  ForceVectors,     // member forces computed and drawn after each computation
  FrontRearLayout,  // front and rear files shown together
  MapReplayWrap,    // a forward map replay starts again at the first point
  RollCentreGraphs, // roll-centre marks and the data graphs of ride, roll-centre height and moment arm
  AckermannTable,   // the Ackermann table and six steps along the path
  RideIteration,    // the iteration limits dialog, a ride sweep and its data-analysis window
  Notice,           // show Text; the set loads nothing
};

struct tSampleStep {
  tSampleStepKind Kind;
  int Value = 0;
  tSampleName File{};
  const char* Text = nullptr;
};

// Table B: a demonstration set of the popup.
struct tDemoSet {
  const char* Caption;
  const char* Handler;  // the popup item is the handler's name without "Click"
  int Set;              // -1: the set has no number (it only shows its notice)
  bool Hidden;          // a set of a vehicle-simulation product the popup never shows
  std::vector<tSampleStep> Steps;
};
const std::vector<tDemoSet>& DemoSets();
// The set with that number, or nullptr.
const tDemoSet* FindDemoSet(int set);

// Table C: a course sample; a rear file, when it names one, opens as the rear.
struct tCourseSample {
  const char* Caption;
  int Number;
  const char* Front;
  const char* Rear;  // nullptr: none
};
std::span<const tCourseSample> CourseSamples();
// The handler of course sample n: "VantelPopup" n "Click".
std::string CourseSampleHandler(int n);

// The sample in the program folder: the name as given, else the one file whose name
// differs from it only in case (the tables spell some names in capitals); when neither
// exists, the name as given, so that the loader names the file it looked for.
std::string FindSampleFile(const std::string& programDir, const std::string& name);

// Every sample file the tables name that is made from a standard file: the standard
// name and one metric name each, once per metric name (names compared without case).
// Single-named samples are not listed.
std::vector<tSampleName> MetricTwins();
// Every file the tables name, in both units (names compared without case).
std::vector<std::string> SampleFileNames();
