#pragma once
// Who the program is: the name, version and release of each of its programs and the
// compiler that built this copy, as its About boxes name them and as the files it cannot
// run point to them. Kept in one place, so that every box names the same release.

#include <string>
#include <vector>

struct tProgramIdentity {
  const char* Name;     // "Tarvix3"
  const char* Version;  // "6.01"
  const char* Purpose;  // one line: what the program does
};

// The suspension geometry program of the main window.
extern const tProgramIdentity kGeometryProgram;
// The data-analysis window, a program of its own inside it.
extern const tProgramIdentity kDataAnalysisProgram;
// The day this release of both was made.
inline constexpr const char* kReleaseDate = "14 December 2026";

// The build of this copy: the compiler and whether it is an optimised or a checked build.
std::string BuildText();
// The lines of an About box: the name with its version, what it does, the release and
// the build, and the maker.
std::vector<std::string> AboutLines(const tProgramIdentity& program);
