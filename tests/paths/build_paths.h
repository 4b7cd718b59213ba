#pragma once

// The folders of the source tree and of the build that tests, benchmarks and fuzz
// replays read and write (ZARIRIZ_TEST_DATA and its kind expand to these calls). They are
// known to this one file alone, so that no other compile command spells the clone's own
// folders and a clone in another folder hits the compiler cache. Every target that links
// zaririz_build_paths reads this header first.

namespace build_paths {

// "<source root>/<relative>", or the root itself for "". The text stays valid.
const char* Source(const char* relative);
// "<build root>/<relative>", or the root itself for "". The text stays valid.
const char* Binary(const char* relative);

}  // namespace build_paths
