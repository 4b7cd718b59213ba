#pragma once
// Puts the instant-centre reports behind their Analysis items: the fundamental form (its
// four options), the anti form, the side-view swing arm and the bird cage.

void InstallReportForms();
// Takes them away again (their items then have no command).
void RemoveReportForms();
