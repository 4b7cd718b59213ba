#pragma once
// The value rows of the point editor: rows whose three boxes show values of the current
// file that are not one point's coordinates (wheelbase, track and tire; camber and toe;
// the tire contact patch; wheel and solid-model sizes; fixture values). One table says
// which field of the record each box stands for, so the rows that show a value and the
// handlers that store one reach the same field. Nothing here changes the record.

#include <array>
#include <string>

#include "geometry/geometry_record.h"

// The value-row codes of the editor.
inline constexpr int kWheelbaseTrackRow = 300, kCamberToeRow = 301, kToeSpanBoxRow = 302, kContactPatchRow = 303;

// True when row `row` (1 to 9) shows value code `code` (300 to 315, 401 to 414).
bool IsValueRowOf(int row, int code);

// The field of the record that box `box` (0 X, 1 Y, 2 Z) of value row `code` stands for,
// on the left side or the right; null for a box the row leaves blank. The box may show
// it changed (a half track, a coordinate plus the origin's): ValueRowShown says how.
double* ValueRowField(TSuspensionGeometryRecord& g, int code, int box, bool left);

// A value row as the panel shows it: its caption and the texts of its three boxes.
struct tValueRowShown {
  std::string Label;
  std::array<std::string, 3> Text;
};
tValueRowShown ValueRowShown(const TSuspensionGeometryRecord& g, int code, bool left);

// The lateral place of the side's hub centre from its track, tire, camber, toe and
// contact patch: the hub half-track.
double HubHalfTrack(const TSuspensionGeometryRecord& g, bool left);
// The track of a wheelbase, track and tire row: at the ground or at the hubs, whole or
// half, as the half-track and track-at-hub settings say.
double TrackShown(const TSuspensionGeometryRecord& g, bool left);

// Rewrites the track in row 7 (code 300) and the half track in row 9 (code 303) from the
// current file, with the change handlers off; editedRow 1 leaves row 7 as typed, 2 row 9.
// The caller's name is a tag only.
void RefreshTrackCells(int editedRow, const std::string& caller);
