#pragma once
// The data export dialog as the main window sees it. The dialog (its grid of output
// names, factors, time range and notes) belongs to the data analysis, a layer above the
// main window; it installs itself here. Until it does, nothing can be exported and the
// commands that export stay disabled.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/data_array.h"

struct tDataExportRequest {
  // Handed in: the proposed file name, the export kind (2: comma-separated text), the
  // array (a copy that shares its points, only read) and, for kind 0, the list it fills.
  std::string FileName;
  std::int32_t SaveKind = 2;
  tZepRealDataArray Data;
  bool HasListBox = false;
  std::vector<std::string>* ListBox = nullptr;
  // Answered: whether a file was written, and under which name.
  bool FileSaved = false;
};

// Shows the dialog modally on the request and answers it.
using tDataExportDialog = std::function<void(tDataExportRequest& request)>;
// Installs the dialog and returns the one it replaces.
tDataExportDialog InstallDataExportDialog(tDataExportDialog dialog);
bool DataExportDialogInstalled();
// False, with nothing shown, when no dialog is installed.
bool ShowDataExportDialog(tDataExportRequest& request);
