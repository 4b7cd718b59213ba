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

// Index of the period that starts the extension, or npos.
std::size_t ExtensionStart(std::string_view path) {
  if (!NamesAFile(path)) return std::string_view::npos;
  return path.find('.', FileNameStart(path));
}

}  // namespace

std::string FileExtension(std::string_view path) {
  const auto period = ExtensionStart(path);
  return period == std::string_view::npos ? std::string() : std::string(path.substr(period));
}

std::string LastExtension(std::string_view path) {
  if (!HasExtension(path)) return std::string();
  return std::string(path.substr(path.rfind('.')));
}

bool HasExtension(std::string_view path) { return ExtensionStart(path) != std::string_view::npos; }

std::string WithExtension(std::string_view path, std::string_view extension) {
  if (!NamesAFile(path)) return std::string(path);
  return std::string(path.substr(0, ExtensionStart(path))) + std::string(extension);
}

std::string WithDefaultExtension(std::string_view path, std::string_view extension) {
  if (!NamesAFile(path) || HasExtension(path)) return std::string(path);
  return std::string(path) + std::string(extension);
}
