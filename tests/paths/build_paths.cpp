#include "tests/paths/build_paths.h"

#include <map>
#include <mutex>
#include <string>

namespace build_paths {

namespace {

const char* Joined(const char* root, const char* relative) {
  static std::mutex mutex;
  // A map's values keep their place, so each text handed out stays valid.
  static std::map<std::string, std::string> paths;
  std::string path = root;
  if (*relative) path.append("/").append(relative);
  const std::lock_guard lock(mutex);
  return paths.try_emplace(path, path).first->second.c_str();
}

}  // namespace

const char* Source(const char* relative) { return Joined(ZARIRIZ_SOURCE_DIR, relative); }

const char* Binary(const char* relative) { return Joined(ZARIRIZ_BINARY_DIR, relative); }

}  // namespace build_paths
