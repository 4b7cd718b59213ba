#pragma once
// Connects the geometry document's questions to their Qt forms. The program
// calls it once at start-up; tests that drive the forms call it too.

void InstallGeometryForms();
