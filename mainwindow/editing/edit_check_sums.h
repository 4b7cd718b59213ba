#pragma once
// The check sums and option boxes of the point editor: beside the rows, the lengths,
// inclinations and angles between the points the rows show (and a few wheel values) let
// the user verify the geometry; the option boxes show the options of the edited part,
// and its rows can be edited only while the file wants the part. Trailing-link,
// trailing-arm and truck-arm files get the points that follow from others written here.
// A check whose row shows nothing stays empty.

// Writes the checks, boxes and row states of the current edit number.
void UpdateEditCheckSums();
