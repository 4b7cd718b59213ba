#pragma once
// Makes the loaded-file object's result listings 8, 9 and 15 write the values store of
// the solved model, the reasonableness check and the point-movement report.

void InstallSuspensionReportHooks();
