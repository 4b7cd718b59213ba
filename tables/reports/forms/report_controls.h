#pragma once
// The report forms build their controls with the program's form controls.

#include "core/forms/form_controls.h"
