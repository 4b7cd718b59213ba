#pragma once
// What the loaded-file object hands on to the layers above it: the formatted printouts
// and the special and 3-D displays (views), the solver's reports and the values-store
// listing (suspension, body). Each layer installs its hooks when the program starts; an
// empty hook leaves the command without effect and says so once (ReportMissingHook).

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Canvas;
}
struct TSuspensionGeometryRecord;

struct tPrintoutOptions {
  bool Blank = false;    // values read "________" (a form to fill in by hand)
  bool Dynamic = false;  // point values are the solved points of the last computation
};
enum class tPrintoutKind { Geometry, Parts };

struct tSpecialDisplayRequest {
  int Number = 0;     // 1 to 14 the panels; others show "N/A"
  int Pass = 1;       // pass 1 clears the paint box first
  int Option = 0;     // passed to the anti-roll bar panels
  bool Visible = true;  // a hidden paint box is left alone
  int OpenFiles = 1;    // how many files draw into the box, one pass each
};

inline constexpr int kFirstSpecialDisplay = 1, kLastSpecialDisplay = 14;

// The frame every special display shares: a hidden box is left alone, pass 1 clears it
// to white, a number that names no panel gives a yellow box saying so, and the
// compound-spring panels are drawn by pass 1 only. True when the panel is to be drawn.
bool SpecialDisplayFrame(int number, int pass, bool visible, platform::Canvas& box);

struct tShow3dRequest {
  int ViewMode = 1;
  bool Switch = true;
  bool FirstSwitch = true, SecondSwitch = true;
  int Width = 0, Height = 0;
  int FilesInPicture = 1;  // the files the picture draws, each on its own pass
};

using tListingLines = std::vector<std::string>;
using PrintoutHook =
    std::function<void(tPrintoutKind, const TSuspensionGeometryRecord&, tListingLines&, const tPrintoutOptions&)>;
// Fills the lines of listing 8 (values store), 9 (reasonableness) or 15 (point movement).
using ResultListingHook = std::function<void(int, const TSuspensionGeometryRecord&, tListingLines&)>;
using SpecialDisplayHook =
    std::function<void(const TSuspensionGeometryRecord&, const tSpecialDisplayRequest&, platform::Canvas&)>;
using Show3dHook = std::function<void(TSuspensionGeometryRecord&, const tShow3dRequest&, platform::Canvas&)>;
// The turn of a side's bell crank in the solved model, degrees (push rod or spring point).
using RockerRotationHook = std::function<double(const TSuspensionGeometryRecord&, bool right, bool pushRod)>;

// Each installs its hook and returns the one it replaces.
PrintoutHook InstallPrintoutHook(PrintoutHook hook);
ResultListingHook InstallResultListingHook(ResultListingHook hook);
SpecialDisplayHook InstallSpecialDisplayHook(SpecialDisplayHook hook);
Show3dHook InstallShow3dHook(Show3dHook hook);
RockerRotationHook InstallRockerRotationHook(RockerRotationHook hook);

// "O_Geomty  <routine>  no <what> is installed", shown the first time a routine finds the
// hook of <what> empty; later calls, of any routine, stay silent until the program's
// state is reset. A command that cannot do its work says so once, and a run that meets
// the empty hook at every step is not flooded.
void ReportMissingHook(const std::string& routine, const std::string& what);

// The installed hooks (possibly empty).
const PrintoutHook& GetPrintoutHook();
const ResultListingHook& GetResultListingHook();
const SpecialDisplayHook& GetSpecialDisplayHook();
const Show3dHook& GetShow3dHook();
const RockerRotationHook& GetRockerRotationHook();
