#pragma once
// Captions and file names where a picture shows them, fitted to the room they have, so that
// no picture shows a text cut at its edge or running over its neighbours.

#include <string>

#include "platform/canvas.h"

// A file's name as a box with `inset` pixels on each side shows it whole within `room`
// pixels of width: the name with its folders, else the file's own name, else nothing (an
// empty text).
std::string FileNameThatFits(platform::Canvas& canvas, const std::string& name, int room, int inset);

// A caption as it fits `room` pixels: whole, else a path's file name, else cut with "..."
// at its end; empty where not even a letter and the dots fit.
std::string FittedCaption(platform::Canvas& canvas, const std::string& caption, int room);
