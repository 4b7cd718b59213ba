#pragma once
// Reports > "Verify computations" and "Verify points": what the two commands check before
// their forms open. Each says why it refuses; otherwise it switches the option of fitting
// forms into the main window off (it stays off) and hands back a copy of the current
// file's record, which carries the part model of the file's last computation. Nothing is
// handed back to the file.

#include <optional>

#include "geometry/geometry_record.h"

enum class tVerifyCommand { Computations, Points };

// The record the form of the command works on, or nothing after the refusal: no open file;
// for the report also a file that has no computed position.
std::optional<TSuspensionGeometryRecord> RecordToVerify(tVerifyCommand command);
