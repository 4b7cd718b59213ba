/*
 * Holds one program-wide hook set, created empty on first use, replaced whole on install and read
 * by reference.
 */
#include "suspension/solver_hooks.h"

#include <utility>

namespace {

tSolidModelHooks& Installed() {
  static tSolidModelHooks hooks;
  return hooks;
}

}  // namespace

tSolidModelHooks InstallSolidModelHooks(tSolidModelHooks hooks) { return std::exchange(Installed(), std::move(hooks)); }

const tSolidModelHooks& SolidModelHooks() { return Installed(); }
