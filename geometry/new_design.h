#pragma once
// A design started from a file that ships with the program (a Files > New or Rear > New
// template, a file of a demonstration set or a course sample) carries the shipped file's
// name until it is saved under a name of its own. A save under that name is refused with
// one message naming the file, so that the shipped file stays as it came and the next
// command that opens it starts from it again.

#include <string>

// True, said once, when saving to `target` would write over the shipped file `shipped`
// (the same name, or the same file on disk however it is named).
bool RefuseSaveOverShippedFile(const std::string& target, const std::string& shipped);
