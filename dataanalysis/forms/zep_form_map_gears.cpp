// The analysis window's commands of the track map's turns, the driver activity map and
// the gears.

#include "dataanalysis/forms/zep_form.h"

void TMultiZep::ConnectMapCommands() {}
