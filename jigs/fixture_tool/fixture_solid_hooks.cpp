/*
 * Keeps the one maker of solid models in a function-local static, built at first use, so an
 * install during static initialisation finds it ready; an empty maker gives null.
 */
#include "jigs/fixture_tool/fixture_solid_hooks.h"

namespace {

tFixtureSolidFactory& Factory() {
  static tFixtureSolidFactory factory;
  return factory;
}

}  // namespace

tFixtureSolidFactory InstallFixtureSolidModel(tFixtureSolidFactory factory) {
  tFixtureSolidFactory previous = std::move(Factory());
  Factory() = std::move(factory);
  return previous;
}

bool FixtureSolidModelInstalled() { return static_cast<bool>(Factory()); }

std::shared_ptr<tFixtureSolidModel> MakeFixtureSolidModel() {
  return Factory() ? Factory()() : nullptr;
}
