/*
 * Compares the save target with the shipped file, first by name and then on disk, and on a match
 * warns the user and returns true.
 */
#include "geometry/new_design.h"

#include <filesystem>

#include "core/text_file.h"
#include "platform/messages.h"

namespace {

bool SameFile(const std::string& a, const std::string& b) {
  // Identical names match even when no such file exists on disk.
  if (a == b) return true;
  std::error_code error;
  // A comparison that fails, as when neither file exists, sets the error code instead of throwing
  // and counts as different.
  return std::filesystem::equivalent(NativeFileName(a), NativeFileName(b), error) && !error;
}

}  // namespace

bool RefuseSaveOverShippedFile(const std::string& target, const std::string& shipped) {
  if (!SameFile(target, shipped)) return false;
  platform::ShowMessage(platform::Lines({"This design was started from " + shipped + ", which ships with the program.",
                                         "It stays as shipped: save the design under a new name with Save As."}),
                        platform::MessageKind::Warning);
  return true;
}
