#pragma once
// The files the package fuzz target's packages name: one file of each kind a package
// opens, each the seed of that kind's own fuzz target, under the name a package gives it.

#include <span>

struct tPackageEntry {
  const char* Name;  // as a package names it, beside the package
  const char* Seed;  // the file's source under fuzz/corpus/
};

inline std::span<const tPackageEntry> PackageEntries() {
  static constexpr tPackageEntry kEntries[] = {
      {"front.gem", "fuzz_geometry_file/demo88.gem"},     {"second.GEM", "fuzz_geometry_file/demo89.gem"},
      {"older.GEO", "fuzz_old_geometry_file/simple.geo"}, {"ride.pth", "fuzz_path_file/default_v02.pth"},
      {"circuit.MAP", "fuzz_map_file/circuit_v07.map"},   {"design.tbl", "fuzz_table_file/user_tables.tbl"},
      {"quick.tbq", "fuzz_table_file/quick_table.tbq"},
  };
  return kEntries;
}
