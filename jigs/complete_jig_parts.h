#pragma once
// Makes every jig-built part a record lacks, so that a comparison or a listing of parts
// finds each part the car has: the solid axle's side jigs, or the A-arm and upright jigs
// of a double A-arm corner, then the drag-link and cross-tie jigs of drag-link steering
// and the push-pull rod and bell-crank jigs of a car with bell cranks. A jig the record
// holds keeps its points; a part the car does not have is not made.

struct TSuspensionGeometryRecord;

void CompleteJigParts(TSuspensionGeometryRecord& record);
