#pragma once
// Reading the binary data file that SaveVemofile writes (core/data_file.h): its sizes,
// times, texts, rescale factors, statistics, names, lap tables and pages become a new
// data array. Every count of the file is checked against the program's limits and
// against the records the file really holds before anything is allocated; a damaged
// file is refused with its reason and leaves the caller's array as it was.

#include <cstdint>
#include <span>
#include <string>

#include "core/data_array.h"

// Builds `array` from the file's bytes. False with the reason ("the file ends inside
// ...", "its point count ... lies beyond its ... pages") when the bytes are not a whole
// data file; `array` is then untouched. Laps the run cannot hold (no positive time, out
// of order, beyond the run: tRealDataArray::DropUnplacedLaps) are left out of the array,
// its points kept, and told in `dropped` when given.
bool ReadDataFileBytes(std::span<const std::uint8_t> bytes, tZepRealDataArray& array, std::string& reason,
                       tDroppedLaps* dropped = nullptr);
// The message of laps left out of a file: "The data file "<name>" opens without laps 3
// to 6: lap 3 lasts -1 s."; "" when none was.
std::string DroppedLapsText(const std::string& fileName, const tDroppedLaps& dropped);

// Opens the file and reads it. A file that cannot be read or is refused is said in one
// message that names the file and the reason; false, and `array` is untouched. The
// array's DataName1 becomes the file name when the file stores none. Laps left out are
// said in one message naming the file and the first lap left out; the run opens.
bool ReadVemofile(const std::string& fileName, tZepRealDataArray& array);

// The largest data file the reader takes: the heading of 101 elements and 501 pages of
// 16,000 reals.
std::uint64_t LargestDataFileBytes();
