#pragma once
// Puts the analysis reports behind their Analysis items: the fundamental form (its four
// options), the anti form, the side-view swing arm, the bird cage, the origin, the A-arm,
// the five-link virtual ball joints, the drag link, the solid rear axle and the H-beam.

void InstallReportForms();
// Takes them away again (their items then have no command).
void RemoveReportForms();
