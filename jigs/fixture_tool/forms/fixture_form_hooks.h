#pragma once
// The windows the fixture form opens that live above it: the main window's file preview,
// which lists the .fix files of a folder. The main window's files room installs it at
// start-up; without it Files > Preview says it is not available and does nothing.

#include <functional>
#include <string>

class QWidget;

struct tFixtureFormHooks {
  // Lists the files of `folder` with extension `kind` ("FIX"), modally, without comparison.
  std::function<void(QWidget* parent, const std::string& folder, const std::string& kind)> PreviewFiles;
};

// Installs the non-empty members (the others stay) and returns the set they replace.
tFixtureFormHooks InstallFixtureFormHooks(tFixtureFormHooks hooks);
const tFixtureFormHooks& InstalledFixtureFormHooks();
