/*
 * Holds the fixed identity texts of the two programs and composes the About lines from them. The
 * build text is chosen by the preprocessor, so it describes the compilation of this source and not
 * of the whole program.
 */
#include "core/program_identity.h"

const tProgramIdentity kGeometryProgram{"Tarvix3", "6.01", "Suspension Geometry program"};
const tProgramIdentity kDataAnalysisProgram{
    "Kestrum3", "3.04",
    "The data-acquisition analysis of ZarIriz: logged runs and computed results plotted against points, time, "
    "distance or another channel."};

// Clang is tested first because it defines __GNUC__ as well.
std::string BuildText() {
#if defined(__clang__)
  std::string text = "Clang " __clang_version__;
#elif defined(__GNUC__)
  std::string text = "GCC " __VERSION__;
#else
  std::string text = "an unnamed compiler";
#endif
#ifdef NDEBUG
  return "built optimised with " + text;
#else
  return "built with checks (debug) with " + text;
#endif
}

std::vector<std::string> AboutLines(const tProgramIdentity& program) {
  return {std::string(program.Name) + "  Version " + program.Version, program.Purpose,
          std::string("Release of ") + kReleaseDate + ", " + BuildText(), "Kestrel Motorsport Engineering"};
}
