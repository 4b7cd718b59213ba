#pragma once
// The seeds of the fuzz targets that the program writes itself, target by target: the
// data files (the writer's file of the fuzz array, whole and damaged), the logged runs
// opened in the analysis window (sound and with damaged lap tables), the analysis
// window's settings rows, the packages of every kind of entry, the files of the previews,
// a geometry file with a value its field cannot hold and the cars of the analyses.
// tools/write_fuzz_corpus writes them into fuzz/corpus/; the reader tests check that the
// stored seeds are still what the writers make.

#include <filesystem>
#include <fstream>
#include <cctype>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/file_header.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "fuzz/fuzz_data_file_seeds.h"
#include "fuzz/fuzz_package_entries.h"
#include "fuzz/fuzz_logged_run.h"
#include "geometry/path_data.h"
#include "mainwindow/files/package_files.h"
#include "mainwindow/state/main_window_state.h"
#include "platform/ini_file.h"
#include "tests/paths/build_paths.h"

namespace fuzz_corpus {

using tSeeds = std::map<std::string, std::string>;

inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The fuzz run written by the data-file writer, as it stands and with its lap table
// damaged the ways the window must survive.
inline tSeeds LoggedRunSeeds(const std::string& scratchFile) {
  const auto written = [&](const std::vector<double>& laps, const std::function<void(tZepRealDataArray&)>& damage) {
    tZepRealDataArray run = fuzz_zep::LoggedRun(300, laps);
    if (damage) damage(run);
    std::vector<std::string> memo;
    std::filesystem::remove(scratchFile);  // the writer would ask before writing over it
    run.SaveVemofile(scratchFile, memo);
    run.Done2();
    return FileBytes(scratchFile);
  };
  const std::vector<double> laps = {5.0, 8.0, 7.5, 6.5, 3.0};
  return {
      {"run.VMD", written(laps, {})},
      {"no_laps.VMD", written({}, {})},
      {"negative_lap.VMD", written(laps, [](tZepRealDataArray& run) { (*run.pLap_Times)[2] = -4.49e307; })},
      {"swapped_laps.VMD", written(laps,
                                   [](tZepRealDataArray& run) {
                                     std::swap((*run.pLap_Times)[2], (*run.pLap_Times)[3]);
                                     std::swap((*run.pCumulative_Times)[2], (*run.pCumulative_Times)[3]);
                                   })},
      {"lap_past_end.VMD", written({5.0, 40.0, 6.0}, {})},
  };
}

// The window's section with the welcome key and a row for each variable of the fuzz
// run, as a user prepares them, and rows with items that do not read.
inline tSeeds ZepSettingsSeeds(const std::string& scratchFile) {
  const auto written = [&](const std::vector<std::pair<std::string, std::string>>& keys) {
    std::filesystem::remove(scratchFile);
    const platform::IniFile ini(scratchFile);
    for (const auto& [key, value] : keys) ini.WriteString("ZEP_TVX3", key, value);
    return FileBytes(scratchFile);
  };
  return {
      {"rows.ini", written({{"ZEPwelcome", "QuietOpen"},
                            {"Distance", "0 0 1 2 0 0 0 20"},
                            {"Speed", "1 1 4 9 1 -1.5 250 2"},
                            {"Throttle", "2 3 12 14 0 0 1 3"},
                            {"Rpm", "3 4 2 5 1 0 9000 0"}})},
      {"damaged_rows.ini", written({{"ZEPwelcome", "DoZEPwelcome"},
                                    {"Speed", "1 99 -7 400 x 1e308 -1e308 77"},
                                    {"Rpm", "3 2 2"}})},
  };
}

// Packages naming every kind of entry, its header as the package writer makes it.
inline tSeeds PackageSeeds() {
  std::vector<std::string> lines = BuildPackageList("work.pkg");
  const std::vector<std::string> header = lines;
  for (const tPackageEntry& entry : PackageEntries()) lines.push_back(entry.Name);
  std::vector<std::string> others = header;
  for (const char* name : {"front.gem", "missing.gem", "autorun.RUN", "notes.txt", "front.gem", "front.gem",
                           "front.gem", "front.gem"})
    others.push_back(name);
  return {{"every_kind.pkg", CrLfLines(lines)}, {"others.pkg", CrLfLines(others)}, {"empty.pkg", CrLfLines(header)}};
}

// Files of the previews: a path as the path writer makes it and a data-analysis file
// with its header and notes.
inline tSeeds PreviewSeeds() {
  tPathData path;
  path.DefaultPathData();
  const std::string plots = CrLfLines({FileHeaderLine("PRP_FILE", 1, "Brakes and throttle"), "Brakes|Throttle",
                                       "|NOTES", "Plots of the braking zones", "Second line"});
  return {{"ride.pth", CrLfLines(PathFileLines(path))}, {"plots.PRP", plots}};
}

// The cars of the analyses' target: every sample and test car as the geometry writer writes
// it, and variants with the options no sample sets (half shafts on an independent car, a
// drive shaft on a live axle, a bending bar on bell cranks, springs on a live axle's lower
// link, an asymmetric front car seen from its left), each followed by its four choices: an
// inch of bump, a degree of roll, two degrees of steer, the right side (the asymmetric
// car's left side, and the left of a command offering both, either or one side).
inline tSeeds AnalysesSeeds() {
  const std::string choices = {static_cast<char>(128 + 43), static_cast<char>(128 + 43), static_cast<char>(128 + 26),
                               '\0'};
  const auto seed = [&](const TSuspensionGeometryRecord& g) { return CrLfLines(GeometryFileText(g)) + choices; };
  const auto read = [](const std::filesystem::path& file) {
    TSuspensionGeometryRecord g;
    ReadNewGeometryFile(g, false, file.string());
    return g;
  };
  tSeeds seeds;
  for (const char* folder : {"samples", "tests/data/geometry"})
    for (const auto& entry : std::filesystem::directory_iterator(build_paths::Source(folder))) {
      std::string extension = entry.path().extension().string();
      for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (extension == ".gem") seeds[entry.path().stem().string() + ".car"] = seed(read(entry.path()));
    }
  const std::string samples = build_paths::Source("samples");
  const auto both = [](TSuspensionGeometryRecord& g, int n, tGeoPoint p) {
    g.Points[static_cast<std::size_t>(n)] = p;
    g.Points[static_cast<std::size_t>(LeftTwin(n))] = p;
  };
  TSuspensionGeometryRecord halfshafts = read(samples + "/CoilDemo.gem");
  halfshafts.Want_Halfshaft = true;
  both(halfshafts, 37, {halfshafts.Points[10].X, 8.0, halfshafts.Points[10].Z});  // in-board joint
  both(halfshafts, 38, halfshafts.Points[10]);                                    // at the hub
  seeds["variant_halfshafts.car"] = seed(halfshafts);
  TSuspensionGeometryRecord driveshaft = read(samples + "/FourLinkRearDemo.gem");
  driveshaft.Want_Halfshaft = true;
  driveshaft.Points[37] = {-40.0, 0.0, 12.0};                          // on the chassis
  driveshaft.Points[38] = {0.0, 0.0, driveshaft.Points[10].Z};         // at the axle's centre
  seeds["variant_driveshaft.car"] = seed(driveshaft);
  TSuspensionGeometryRecord bending = read(samples + "/PushDemo.gem");
  bending.Want_Data_Pot = true;
  bending.Attach_Poten = 4;                  // the pots on the bell cranks carry the bar
  both(bending, 64, {-2.0, 7.5, 18.0});      // on the crank
  both(bending, 63, {-2.0, 7.5, 24.0});      // the bar's end
  seeds["variant_bending_bar.car"] = seed(bending);
  TSuspensionGeometryRecord onLink = read(samples + "/FourLinkRearDemo.gem");
  onLink.Attach_Spring = 7;  // the spring's lower end on the lower link
  const tGeoPoint a = onLink.Points[1], e = onLink.Points[5];
  both(onLink, 28, {(a.X + e.X) / 2, (a.Y + e.Y) / 2, (a.Z + e.Z) / 2});
  seeds["variant_spring_on_link.car"] = seed(onLink);
  // Chosen on its left side, also for the commands that offer either side (choice 5).
  TSuspensionGeometryRecord asymmetric = read(samples + "/CoilDemo.gem");
  asymmetric.Want_Asymmetric = true;
  asymmetric.Points[102].Y += 0.25;  // the left lower ball joint a quarter inch further out
  seeds["variant_asymmetric_left.car"] = CrLfLines(GeometryFileText(asymmetric)) + choices.substr(0, 3) + '\5';
  return seeds;
}

// The geometry reader's seed that the program writes: a sample car whose lower arm's front
// pivot (both sides) stands a million inches forward, beyond what its ten-character field
// of the file holds. It reads, says which values a save cannot write, opens marked changed,
// and its save is refused.
inline tSeeds GeometrySeeds() {
  TSuspensionGeometryRecord g;
  ReadNewGeometryFile(g, false, std::string(build_paths::Source("samples")) + "/CoilDemo.gem");
  g.Points[1].X = g.Points[101].X = 1.0e6;
  return {{"pivot_beyond_its_field.gem", CrLfLines(GeometryFileText(g))}};
}

struct tCorpusWriter {
  const char* Target;
  std::function<tSeeds(const std::string& scratchFile)> Seeds;
};

inline std::vector<tCorpusWriter> CorpusWriters() {
  return {{"fuzz_data_file", DataFileSeeds},
          {"fuzz_vmd_file", DataFileSeeds},
          {"fuzz_zep_logged_run", LoggedRunSeeds},
          {"fuzz_zep_settings", ZepSettingsSeeds},
          {"fuzz_package_file", [](const std::string&) { return PackageSeeds(); }},
          {"fuzz_file_preview", [](const std::string&) { return PreviewSeeds(); }},
          {"fuzz_geometry_file", [](const std::string&) { return GeometrySeeds(); }},
          {"fuzz_analyses", [](const std::string&) { return AnalysesSeeds(); }}};
}

}  // namespace fuzz_corpus
