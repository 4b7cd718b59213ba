#pragma once
// Makes the loaded-file object's result listings 8 and 9 write the values store of the
// solved model and the reasonableness check.

void InstallSuspensionReportHooks();
