/*
 * Routes map opening through one replaceable opener held here.
 */
#include "mainwindow/state/open_map.h"

#include <utility>

namespace {
tMapOpener installed;
}

tMapOpener InstallMapOpener(tMapOpener opener) { return std::exchange(installed, std::move(opener)); }

bool MapOpenerInstalled() { return static_cast<bool>(installed.Open); }

std::unique_ptr<tMainWindowMap> OpenMapFile(const std::string& fileName) {
  // Calling an empty std::function throws, so without an opener this returns null.
  return installed.Open ? installed.Open(fileName) : nullptr;
}
