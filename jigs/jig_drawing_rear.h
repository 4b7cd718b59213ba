#pragma once
// The solid rear axle with its links in a side or a plan view: the solved axle, tires,
// trailing links and Panhard rod in colour (right red, left green) over the design
// positions kept in the record's backup in a dashed pen. Reads the record only.

#include "platform/canvas.h"

struct TSuspensionGeometryRecord;

// Clears the canvas, says which view it draws ("SideView is True" or "False") and draws
// the "Side View" or the "Plan View".
void DrawRearLinksView(const TSuspensionGeometryRecord& record, bool sideView, int Width, int Height,
                       platform::Canvas& canvas);
