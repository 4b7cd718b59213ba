#pragma once
// Puts the solid model behind the solver's hooks: its surface sets and solid parts are
// prepared with every model, the solid parts follow every solved position and are
// released with the model, and the end of a single computation draws the solved car;
// the fixture tool gets its solid model of the corner.
// Until this is called the solver builds no solid model.

void InstallSolidModel();
