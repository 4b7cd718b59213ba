// The analysis window's commands that change the attached data or how it is coloured:
// permanent smoothing, extreme values, time adjustments and drawing by colour.

#include "dataanalysis/forms/zep_form.h"

void TMultiZep::ConnectConditioningCommands() {}
