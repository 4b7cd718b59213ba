/*
 * Keeps the hooks that upper layers install, in one shared object reached through Hooks().
 * Installing swaps a slot and returns the old hook, a getter gives the slot itself, and
 * ReportMissingHook remembers which absences it has shown. A reset of the program state empties
 * the slots and that memory together.
 */
#include "geometry/geometry_unit_hooks.h"

#include <set>
#include <utility>

#include "platform/messages.h"
#include "platform/program_state.h"

namespace {

struct tGeometryUnitHooks {
  PrintoutHook Printout;
  ResultListingHook ResultListing;
  SpecialDisplayHook SpecialDisplay;
  Show3dHook Show3d;
  RockerRotationHook RockerRotation;
  std::set<std::string> ReportedMissing;  // the hooks whose absence has been shown
  void Reset() { *this = tGeometryUnitHooks{}; }
};

// Being local to the function, the object is built on first use, so code running during static
// initialization can already reach it.
tGeometryUnitHooks& Hooks() {
  static tGeometryUnitHooks hooks;
  return hooks;
}

// The program starts without them: the layers above install them.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { Hooks().Reset(); });

template <class Hook>
Hook Replace(Hook& slot, Hook hook) {
  Hook previous = std::move(slot);
  slot = std::move(hook);
  return previous;
}

}  // namespace

PrintoutHook InstallPrintoutHook(PrintoutHook hook) { return Replace(Hooks().Printout, std::move(hook)); }
ResultListingHook InstallResultListingHook(ResultListingHook hook) {
  return Replace(Hooks().ResultListing, std::move(hook));
}
SpecialDisplayHook InstallSpecialDisplayHook(SpecialDisplayHook hook) {
  return Replace(Hooks().SpecialDisplay, std::move(hook));
}
Show3dHook InstallShow3dHook(Show3dHook hook) { return Replace(Hooks().Show3d, std::move(hook)); }
RockerRotationHook InstallRockerRotationHook(RockerRotationHook hook) {
  return Replace(Hooks().RockerRotation, std::move(hook));
}

// The name is recorded before the box is shown, so a nested call for the same hook returns at
// once.
void ReportMissingHook(const std::string& routine, const std::string& what) {
  if (!Hooks().ReportedMissing.insert(what).second) return;
  platform::ShowMessage("O_Geomty  " + routine + "  no " + what + " is installed");
}

const PrintoutHook& GetPrintoutHook() { return Hooks().Printout; }
const ResultListingHook& GetResultListingHook() { return Hooks().ResultListing; }
const SpecialDisplayHook& GetSpecialDisplayHook() { return Hooks().SpecialDisplay; }
const Show3dHook& GetShow3dHook() { return Hooks().Show3d; }
const RockerRotationHook& GetRockerRotationHook() { return Hooks().RockerRotation; }
