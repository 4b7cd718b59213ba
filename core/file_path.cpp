#include "core/file_path.h"

std::size_t FileNameStart(std::string_view path) {
  const auto separator = path.find_last_of("/\\");
  return separator == std::string_view::npos ? 0 : separator + 1;
}

std::string FileNamePart(std::string_view path) { return std::string(path.substr(FileNameStart(path))); }

bool HasExtension(std::string_view path) { return path.find('.', FileNameStart(path)) != std::string_view::npos; }

std::string WithExtension(std::string_view path, std::string_view extension) {
  const auto period = path.find('.', FileNameStart(path));
  return std::string(path.substr(0, period)) + std::string(extension);
}
