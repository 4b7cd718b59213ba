/*
 * Keeps one dialog at file scope; an empty std::function means none is installed, and showing it
 * then returns false.
 */
#include "mainwindow/maps/data_export_hook.h"

#include <utility>

namespace {
tDataExportDialog installed;
}

tDataExportDialog InstallDataExportDialog(tDataExportDialog dialog) { return std::exchange(installed, std::move(dialog)); }

bool DataExportDialogInstalled() { return static_cast<bool>(installed); }

bool ShowDataExportDialog(tDataExportRequest& request) {
  if (!installed) return false;
  installed(request);
  return true;
}
