#pragma once
// Every kind of file the main window keeps open and the user changes (core/open_file_kind.h),
// in the order the exit offers them: the front files, the rear files, the path, the
// design and the quick table sets, and the fixture; within a kind from the last file to
// the first. The exit walks this table and nothing else, and each kind's Close commands
// offer its files through the same entry, so that a kind joins both by joining the table.
// It lives in the lowest room that sees every kind: the table sets are this room's.

#include <span>

#include "core/open_file_kind.h"

// Geometry files ask "Do you want to SAVE the geometry file number " with their number
// (front and rear files are numbered each on their own) and name, or the old-format
// question; leaving, an overwrite refused still saves the work beside the file. A design
// started from a shipped file, a new table set and a new or shipped path have no name of
// their own: Yes asks for one with the kind's save dialog.
const tOpenFileKind& FrontFileKind();
const tOpenFileKind& RearFileKind();
const tOpenFileKind& PathFileKind();
const tOpenFileKind& DesignTableFileKind();
const tOpenFileKind& QuickTableFileKind();
// The fixture's is FixtureFileKind (jigs/fixture_data.h): the fixture tool closes it too.

std::span<const tOpenFileKind* const> OpenFileKinds();
