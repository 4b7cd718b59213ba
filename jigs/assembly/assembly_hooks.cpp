#include "jigs/assembly/assembly_hooks.h"

#include <utility>

namespace {

// Installed once at start-up by the window layer, like a table of functions: no state
// of a run lives here.
tAssemblyHooks& Hooks() {
  static tAssemblyHooks hooks;
  return hooks;
}

}  // namespace

tAssemblyHooks InstallAssemblyHooks(tAssemblyHooks hooks) {
  tAssemblyHooks previous = Hooks();
  if (hooks.Accept) Hooks().Accept = std::move(hooks.Accept);
  if (hooks.UpperConstraint) Hooks().UpperConstraint = std::move(hooks.UpperConstraint);
  return previous;
}

const tAssemblyHooks& InstalledAssemblyHooks() { return Hooks(); }
