#pragma once
// The sample and template geometry files that ship beside the program, built here in
// code and committed in samples/ as what the program's own writer makes of them (in
// inches; the metric twins are made from them at build time by tools/metric_geometry).
// ZARIRIZ_WRITE_SAMPLES=1 with the test SampleFiles.* writes the files anew.

#include <span>
#include <string>
#include <vector>

struct TSuspensionGeometryRecord;
class tPathData;

struct tSampleDesign {
  const char* fileName;  // the standard-units name in the program folder
  void (*build)(TSuspensionGeometryRecord&);
};

// Every sample design, one per standard-units geometry file.
const std::vector<tSampleDesign>& SampleDesigns();

// The whole file part of the design, hub and contact points as the loaded-file object
// computes them from the side values, kept to the file's three decimals.
TSuspensionGeometryRecord BuildSampleDesign(const tSampleDesign& design);

// The motion paths of the demonstration sets, one per standard-units path file.
struct tSamplePath {
  const char* fileName;
  void (*build)(tPathData&);  // items and notes into an empty path
};
const std::vector<tSamplePath>& SamplePaths();

// samples/<file name> in the source tree.
std::string SampleSourcePath(const std::string& fileName);

// The families, each in a file of its own.
std::vector<tSampleDesign> IndependentFrontDesigns();
std::vector<tSampleDesign> IndependentRearDesigns();
std::vector<tSampleDesign> SolidAxleDesigns();
std::vector<tSampleDesign> FrontDemonstrationDesigns();
std::vector<tSampleDesign> RearDemonstrationDesigns();
