/*
 * Hands the Qt form's function to the geometry code as its asymmetry question.
 */
#include "geometry/forms/geometry_forms.h"

#include "geometry/asymmetry_question.h"
#include "geometry/forms/asymmetry_form.h"

void InstallGeometryForms() { InstallAsymmetryQuestion(AskAsymmetryWithForm); }
