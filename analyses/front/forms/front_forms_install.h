#pragma once
// Puts the front analyses' calculators behind the opener registry by their class names:
// the hub centre, the axis calculator, the centre of gravity and the 3-D angles.

void InstallFrontAnalysisForms();
