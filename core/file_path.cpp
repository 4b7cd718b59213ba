#include "core/file_path.h"

std::size_t FileNameStart(std::string_view path) {
  const auto separator = path.find_last_of("/\\");
  return separator == std::string_view::npos ? 0 : separator + 1;
}

std::string FileNamePart(std::string_view path) { return std::string(path.substr(FileNameStart(path))); }

bool NamesAFile(std::string_view path) {
  const std::string_view name = path.substr(FileNameStart(path));
  return !name.empty() && name != "." && name != "..";
}

namespace {

// Index of the period that starts the extension, or npos. The periods a name begins with
// are part of the name (".zaririz" has none).
std::size_t ExtensionStart(std::string_view path) {
  if (!NamesAFile(path)) return std::string_view::npos;
  const std::size_t nameStart = path.find_first_not_of('.', FileNameStart(path));
  return nameStart == std::string_view::npos ? std::string_view::npos : path.find('.', nameStart);
}

}  // namespace

std::string FileExtension(std::string_view path) {
  const auto period = ExtensionStart(path);
  return period == std::string_view::npos ? std::string() : std::string(path.substr(period));
}

std::string LastExtension(std::string_view path) {
  if (ExtensionStart(path) == std::string_view::npos) return std::string();
  return std::string(path.substr(path.rfind('.')));
}

bool HasExtension(std::string_view path) {
  // A trailing period is an extension with nothing in it: the default completes it.
  return ExtensionStart(path) != std::string_view::npos && !path.ends_with('.');
}

std::string WithExtension(std::string_view path, std::string_view extension) {
  if (!NamesAFile(path)) return std::string(path);
  return std::string(path.substr(0, ExtensionStart(path))) + std::string(extension);
}

std::string WithDefaultExtension(std::string_view path, std::string_view extension) {
  if (!NamesAFile(path) || HasExtension(path)) return std::string(path);
  // "car." takes the extension into the period it ends with.
  if (ExtensionStart(path) != std::string_view::npos && extension.starts_with('.')) extension.remove_prefix(1);
  return std::string(path) + std::string(extension);
}
