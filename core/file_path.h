#pragma once
// File names taken apart in one place: the name part after the folders, its extension,
// and the name with another extension. Only the name part is ever looked at, so folders
// may hold periods ("/home/john.doe/cars.2026/car"). Both '/' and '\' separate folders
// (names stored by older files use '\'). The extension runs from the first period of the
// name part, as the program has always cut names ("car.v2.gem" becomes "car.kng"), but the
// periods a name begins with are part of the name (".zaririz" is a name without an
// extension, ".car.gem" a name ".car" with ".gem"). A trailing period is an empty
// extension, which a default extension completes ("car." becomes "car.gem"). A path that
// names no file (empty, ending in a separator, "." or "..") never gets one.

#include <cstddef>
#include <string>
#include <string_view>

// Index of the first character of the name part (0 when the path has no folder).
std::size_t FileNameStart(std::string_view path);

// The name part: everything after the last separator ("front.gem" of "/cars/front.gem").
std::string FileNamePart(std::string_view path);

// False for a path that names a folder or nothing: empty, ending in a separator, "." or "..".
bool NamesAFile(std::string_view path);

// The extension with its period: the name part from its first period after the name's
// leading periods on (".gem" of "/cars.2026/front.gem", ".v2.gem" of "car.v2.gem", "." of
// "car.", ".gem" of ".car.gem"); empty when none (".zaririz").
std::string FileExtension(std::string_view path);

// The last extension with its period, the one that tells the kind of file (".gem" of
// "car.v2.gem", "." of "car."); empty when none.
std::string LastExtension(std::string_view path);

// True when the name part has an extension with something after its period ("car." has
// not: its default completes it).
bool HasExtension(std::string_view path);

// The path with its extension replaced by the given one (with its period: ".kng"; ""
// cuts it off); a name without one gets it appended. A path that names no file is
// returned as it is.
std::string WithExtension(std::string_view path, std::string_view extension);

// The path with the given extension appended when its name part has none, as every
// reader and writer completes a name typed without one; a trailing period takes the
// extension after it ("car." with ".gem" gives "car.gem"). A path that names no file is
// returned as it is; the caller refuses it (CheckNamesAFile in core/file_names.h).
std::string WithDefaultExtension(std::string_view path, std::string_view extension);
