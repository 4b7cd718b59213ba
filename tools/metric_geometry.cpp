// metric_geometry: makes the metric twin of a standard-units geometry or path file with
// the program's own unit rules, so that a metric sample is never typed by hand.
//
//   metric_geometry <standard file> <metric file>
//       converts one file (.gem or .pth by its extension);
//   metric_geometry --samples <samples folder> <program folder>
//       copies every sample of the folder into the program folder and writes there
//       every metric twin that the sample tables name (geometry/sample_files.h).
//
// A geometry goes through the loaded-file object's own conversion (tGeometryUnit::
// ConvertUnits: lengths in millimetres, rates per millimetre, forces in pounds); its
// description is marked " - Metric units" as the demonstrations are. A path's ride and
// steer (rack travel) and its left and right values are lengths; roll and pitch stay in
// degrees. In either, a note that names the length unit first says millimetres. The
// tool exits with 1 when a file does not read or write, or when the program says
// anything while it reads or converts a file (a sample must load quietly).

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <system_error>

#include "core/file_path.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/path_data.h"
#include "geometry/sample_files.h"
#include "platform/messages.h"

namespace {

namespace fs = std::filesystem;

// Texts go to standard error, and the tool remembers that something was said.
class tCountingMessages : public platform::StderrMessageHandler {
public:
  void Show(platform::MessageKind kind, const std::string& text) override {
    ++Said;
    StderrMessageHandler::Show(kind, text);
  }
  platform::Answer Ask(const std::string& text, platform::Buttons buttons, platform::Answer safeAnswer) override {
    ++Said;
    return StderrMessageHandler::Ask(text, buttons, safeAnswer);
  }
  int Said = 0;
};

tCountingMessages* Messages = nullptr;

constexpr const char* kInchNote = "Inches";
constexpr const char* kMillimetreNote = "Millimetres";
constexpr const char* kMetricDescription = " - Metric units";

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool IsPath(const std::string& name) { return Lower(LastExtension(name)) == ".pth"; }
bool IsSample(const fs::path& file) {
  const std::string extension = Lower(LastExtension(file.string()));
  return extension == ".gem" || extension == ".pth" || extension == ".map" || extension == ".vmd";
}

// A note that names the length unit first says millimetres.
void MetricNote(std::string& note) {
  if (note.starts_with(kInchNote)) note = kMillimetreNote + note.substr(std::string(kInchNote).size());
}

bool Fail(const std::string& text) {
  std::cerr << "metric_geometry: " << text << "\n";
  return false;
}

bool ConvertGeometry(const std::string& from, const std::string& to) {
  tGeometryUnit unit;
  unit.Init(false);
  const int before = Messages->Said;
  bool done = unit.ReadGeometryFile(from, false);
  if (done && unit.Geometry().Metric_Units) done = Fail(from + " is metric already");
  if (done) {
    unit.ConvertUnits(true);
    TSuspensionGeometryRecord& g = unit.Geometry();
    g.Description += kMetricDescription;
    for (std::string& note : g.Data_Description) MetricNote(note);
    done = SaveNewGeometryFile(g, to, false, true, false, false);
  }
  unit.Done();
  if (Messages->Said != before) return Fail(from + " did not convert quietly");
  return done || Fail("could not convert " + from + " to " + to);
}

bool ConvertPath(const std::string& from, const std::string& to) {
  const int before = Messages->Said;
  tPathData path;
  bool done = path.ReadPathData(from);
  if (done) {
    TPathDataRecord& d = path.Data;
    for (int i = 0; i <= d.NumberPath; ++i) {
      const auto k = static_cast<std::size_t>(i);
      for (std::vector<double>* lengths : {&d.Ride, &d.Steer, &d.Left, &d.Right}) (*lengths)[k] *= kMillimetresPerInch;
    }
    d.Description += kMetricDescription;
    for (std::string& note : path.Notes) MetricNote(note);
    done = path.SavePathData(to, true);
  }
  if (Messages->Said != before) return Fail(from + " did not convert quietly");
  return done || Fail("could not convert " + from + " to " + to);
}

bool Convert(const std::string& from, const std::string& to) {
  // A twin of an earlier build goes first: the writers would ask before replacing it.
  std::error_code error;
  fs::remove(to, error);
  if (error) return Fail("cannot replace " + to + ": " + error.message());
  return IsPath(from) ? ConvertPath(from, to) : ConvertGeometry(from, to);
}

// Every sample into the program folder, then every metric twin beside it.
bool InstallSamples(const fs::path& samples, const fs::path& program) {
  std::error_code error;
  fs::create_directories(program, error);
  if (error) return Fail("cannot make " + program.string() + ": " + error.message());
  for (const fs::directory_entry& entry : fs::directory_iterator(samples, error)) {
    if (!entry.is_regular_file() || !IsSample(entry.path())) continue;
    fs::copy_file(entry.path(), program / entry.path().filename(), fs::copy_options::overwrite_existing, error);
    if (error) return Fail("cannot copy " + entry.path().string() + ": " + error.message());
  }
  if (error) return Fail("cannot read " + samples.string() + ": " + error.message());
  const std::string folder = program.string() + "/";
  bool done = true;
  for (const tSampleName& twin : MetricTwins()) {
    const std::string standard = FindSampleFile(folder, twin.Standard);
    done = Convert(standard, folder + twin.Metric) && done;
  }
  return done;
}

}  // namespace

int main(int argc, char** argv) {
  auto handler = std::make_unique<tCountingMessages>();
  Messages = handler.get();
  platform::InstallMessageHandler(std::move(handler));
  if (argc == 4 && std::string(argv[1]) == "--samples") return InstallSamples(argv[2], argv[3]) ? 0 : 1;
  if (argc == 3) return Convert(argv[1], argv[2]) ? 0 : 1;
  std::cerr << "usage: metric_geometry <standard file> <metric file>\n"
               "       metric_geometry --samples <samples folder> <program folder>\n";
  return 2;
}
