// The analysis window's Export menu.

#include "dataanalysis/forms/zep_form.h"

void TMultiZep::ConnectExportCommands() {}
