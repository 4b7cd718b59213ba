#pragma once
// A MacPherson strut has one upper mount: its points D and F must be the strut top E.
// Before a strut model is built, a D or F that differs from E (by more than 0.001 in
// the sum of its coordinate differences) is moved onto E for good and the file is
// marked changed; a corrected D is reported, a corrected F is not.

struct TSuspensionGeometryRecord;

void VerifyMacPhersonStrut(TSuspensionGeometryRecord& Geo);
