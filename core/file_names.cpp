#include "core/file_names.h"

#include <array>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "core/file_path.h"
#include "core/text_file.h"
#include "core/text_routines.h"
#include "platform/file_replacement.h"
#include "platform/messages.h"

namespace {

using platform::Lines;


constexpr std::array<const char*, 12> kDataFileExtensions = {".BIN", ".DAT", ".DTA", ".ASC", ".TBX", ".DBS",
                                                              ".CVP", ".CON", ".DTR", ".MAP", ".DYN", ".SUB"};

// Shows the message of each invalid character of the component at the front of `rest`.
bool CheckCharacters(const std::string& rest, std::size_t length, bool periodAllowed, const std::string& name) {
  bool valid = true;
  for (std::size_t i = 0; i < length; ++i) {
    const char c = rest[i];
    if (ValidFileNameChar(c) || (periodAllowed && c == '.')) continue;
    platform::ShowMessage(Lines({"In the filename " + Quoted(rest) + " character number " + std::to_string(i + 1) +
                                     " is " + Quoted(std::string(1, c)) + " and is not valid.",
                                 "Full filename " + name}),
                          platform::MessageKind::Error);
    valid = false;
  }
  return valid;
}

}  // namespace

bool FileIsPresent(const std::string& name) {
  // No file has a NUL in its name: the test would see the file named by the text before it.
  if (name.find('\0') != std::string::npos) return false;
  struct stat status{};
  return ::stat(NativeFileName(name).c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

bool CheckNamesAFile(const std::string& name) {
  if (NamesAFile(name)) return true;
  platform::ShowMessage(name.empty() ? std::string("No file name was given.")
                                     : "The name " + Quoted(name) + " names a folder, not a file.",
                        platform::MessageKind::Error);
  return false;
}

bool ValidFileNameChar(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view(" !#$%&'()-/:@^_{}~").find(c) != std::string_view::npos;
}

bool ValidateFileName(const std::string& name) {
  if (!CheckNamesAFile(name)) return false;
  std::string rest = name;
  // A drive looks like "C:" before the first separator; a longer "drive" is refused.
  const auto colon = rest.find(':');
  const auto firstSeparator = rest.find_first_of("/\\");
  if (colon != std::string::npos && colon < firstSeparator && colon + 1 == firstSeparator) {
    if (colon >= 2) {
      platform::ShowMessage(Lines({"Bad drive in filename " + Quoted(name) + ".", "Lng1 is " + std::to_string(colon + 2)}),
                            platform::MessageKind::Error);
      return false;
    }
    rest.erase(0, colon + 1);
  }
  if (!rest.empty() && IsPathSeparator(rest[0])) rest.erase(0, 1);

  std::size_t allowedLength = 8;
  bool inExtension = false;
  bool extraPeriodPermitted = false;
  while (!rest.empty()) {
    const auto separator = rest.find_first_of("/\\");
    if (separator != std::string::npos) {  // a folder: periods allowed, no length limit
      if (!CheckCharacters(rest, separator, true, name)) return false;
      rest.erase(0, separator + 1);
      continue;
    }
    std::size_t length = rest.size();
    bool endsAtPeriod = false;
    if (const auto period = rest.find('.'); period != std::string::npos) {
      length = period;
      endsAtPeriod = true;
      if (inExtension && !extraPeriodPermitted) {
        if (!platform::AskYesNo(Lines({"There are two periods in filename " + Quoted(name) + ".",
                                       "Some versions of Windows permit this.", "Do you want to permit this?"})))
          return false;
        extraPeriodPermitted = true;
      }
    }
    if (length > allowedLength && allowedLength == 3 && !extraPeriodPermitted) {
      platform::ShowMessage(Lines({"The extension " + Quoted(rest) + " is too long.",
                                   "CheckLength is " + std::to_string(allowedLength)}),
                            platform::MessageKind::Error);
      return false;
    }
    if (!CheckCharacters(rest, length, false, name)) return false;
    rest.erase(0, endsAtPeriod ? length + 1 : length);
    if (endsAtPeriod) {
      allowedLength = 3;
      inExtension = true;
    }
  }
  return true;
}

std::string BackupFileName(const std::string& name) {
  const std::string extension = FileExtension(name);
  if (extension.empty()) return name + "~";
  return WithExtension(name, ".~" + extension.substr(1, 2));
}

bool PrepareFileForSave(const std::string& name) {
  if (!ValidateFileName(name)) return false;
  if (!FileIsPresent(name)) return true;
  // The data-file extensions are looked for in the file's own name, not in its folders.
  const std::string namePart = FileNamePart(name);
  for (const char* extension : kDataFileExtensions) {
    if (namePart.find(extension) != std::string::npos) {
      platform::ShowMessage(Lines({"About to save " + name, "WARNING this file may be a data file.",
                                   "        Be sure you want to overwrite."}),
                            platform::MessageKind::Warning);
      break;
    }
  }
  if (!platform::AskYesNo(Lines({"File " + Quoted(name) + " already exists.", "Do you want to overwrite?"}))) return false;

  // The backup is a copy that replaces the previous backup in one step: the old file
  // stays in place until the writer's own replacement succeeds.
  const std::string backup = BackupFileName(name);
  tTextFile old;
  std::string bytes;
  bool copied = old.Assign(name) == 0 && old.Reset(tReadBound::Unbounded()) == 0;
  char buffer[65536];
  std::size_t done = 0;
  while (copied && !old.Eof()) {
    copied = old.BlockRead(buffer, sizeof buffer, done) == 0;
    bytes.append(buffer, done);
  }
  old.Close();
  if (!copied || !platform::ReplaceFileContents(NativeFileName(backup), bytes))
    platform::ShowMessage("OOP_File  Error renaming file " + name, platform::MessageKind::Error);
  return true;
}

bool CheckFileExtension(const std::string& expectedExtension, const std::string& name) {
  if (!HasExtension(name)) {
    return platform::AskYesNo(Lines({"ERROR The FileName has no extension: It should be " + expectedExtension,
                                     "File name " + name, "Do you want to SAVE this File"}));
  }
  // The last of several extensions ("front.old.gem") is the one that tells the kind.
  if (UpperCaseText(LastExtension(name).substr(1)) == UpperCaseText(expectedExtension)) return true;
  return platform::AskYesNo(Lines({"ERROR The FileName extension should be " + expectedExtension, "File name " + name,
                                   "Do you want to SAVE this File"}));
}

bool EraseTempFile(const std::string& name) {
  tTextFile file;
  bool erased = file.Assign(name) == 0 && file.Reset(tReadBound::Unbounded()) == 0 && file.Close() == 0;
  erased = erased && ::unlink(NativeFileName(name).c_str()) == 0;
  if (!erased)
    platform::ShowMessage(Lines({"OOP_File  EraseTempFile( " + name + " )", "File I/O error."}),
                          platform::MessageKind::Error);
  return erased;
}
