#pragma once
// Every form installed behind the program's hooks and menus, as the program installs them
// when it starts; once a test program, later calls do nothing.

namespace dialogs_testing {

void InstallEveryForm();

}  // namespace dialogs_testing
