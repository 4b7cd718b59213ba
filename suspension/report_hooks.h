#pragma once
// Makes the loaded-file object's result listing 9 write the reasonableness check.

void InstallSuspensionReportHooks();
