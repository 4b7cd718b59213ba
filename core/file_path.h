#pragma once
// File names taken apart in one place: the name part after the folders, whether it has
// an extension, and the name with another extension. Folders may hold periods
// ("/home/john.doe/car"): only the name part is looked at. Both '/' and '\' separate
// folders (names stored by older files use '\').

#include <cstddef>
#include <string>
#include <string_view>

// Index of the first character of the name part (0 when the path has no folder).
std::size_t FileNameStart(std::string_view path);

// The name part: everything after the last separator ("front.gem" of "/cars/front.gem").
std::string FileNamePart(std::string_view path);

// True when the name part holds a period.
bool HasExtension(std::string_view path);

// The path with its extension, from the first period of the name part on, replaced by
// the given one (with its period: ".kng"); a name without one gets it appended.
std::string WithExtension(std::string_view path, std::string_view extension);
