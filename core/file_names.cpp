#include "core/file_names.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "core/file_path.h"
#include "core/text_file.h"
#include "core/text_routines.h"
#include "platform/file_replacement.h"
#include "platform/messages.h"
#include "platform/text_characters.h"

namespace {

using platform::Lines;

constexpr std::array<const char*, 12> kDataFileExtensions = {".BIN", ".DAT", ".DTA", ".ASC", ".TBX", ".DBS",
                                                              ".CVP", ".CON", ".DTR", ".MAP", ".DYN", ".SUB"};

// The character at text[at] and its length in bytes. Letters beyond ASCII are the
// platform's to take: a folder "/home/josé" holds nothing a file name may not hold. A
// byte that starts no character is one of its own, refused.
struct tNameCharacter {
  std::size_t length = 1;
  bool valid = false;
};

tNameCharacter NameCharacterAt(std::string_view text, std::size_t at) {
  const char c = text[at];
  if (static_cast<unsigned char>(c) < 0x80) return {1, ValidFileNameChar(c)};
  const std::size_t length = platform::PrintableCharacterLength(text, at);
  return length == 0 ? tNameCharacter{1, false} : tNameCharacter{length, true};
}

// A refused character as the message shows it: quoted when it can be shown, else its code.
std::string ShownCharacter(std::string_view character) {
  const auto code = static_cast<unsigned char>(character[0]);
  if (character.size() == 1 && (code < 0x20 || code >= 0x7F)) return "code " + std::to_string(code);
  return Quoted(std::string(character));
}

// The number of characters in the first `length` bytes of `text`.
std::size_t CharacterCount(std::string_view text, std::size_t length) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < length; at += NameCharacterAt(text, at).length) ++count;
  return count;
}

// Checks the characters of the component at the front of `rest` (its first `length`
// bytes; a period is taken among its first `periodsUpTo` bytes) and names every refused
// one in a single message, counting characters, not bytes.
bool CheckCharacters(const std::string& rest, std::size_t length, std::size_t periodsUpTo, const std::string& name) {
  struct tRefused {
    std::string shown;
    std::size_t number;
  };
  std::vector<tRefused> refused;
  std::size_t number = 0;
  for (std::size_t at = 0; at < length;) {
    const tNameCharacter character = NameCharacterAt(rest, at);
    ++number;
    if (!character.valid && !(at < periodsUpTo && rest[at] == '.'))
      refused.push_back({ShownCharacter(std::string_view(rest).substr(at, character.length)), number});
    at += character.length;
  }
  if (refused.empty()) return true;
  std::string what;
  if (refused.size() == 1) {
    what = " character number " + std::to_string(refused[0].number) + " is " + refused[0].shown + " and is not valid.";
  } else {
    what = " the characters ";
    for (std::size_t k = 0; k < refused.size(); ++k)
      what += std::string(k == 0 ? "" : k + 1 == refused.size() ? " and " : ", ") + refused[k].shown + " (number " +
              std::to_string(refused[k].number) + ")";
    what += " are not valid.";
  }
  platform::ShowMessage(Lines({"In the filename " + Quoted(rest) + what, "Full filename " + name}),
                        platform::MessageKind::Error);
  return false;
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
      if (!CheckCharacters(rest, separator, separator, name)) return false;
      rest.erase(0, separator + 1);
      continue;
    }
    std::size_t length = rest.size();
    bool endsAtPeriod = false;
    // The periods a name begins with are part of it (".zaririz"); a later one starts its extension.
    const std::size_t leading = inExtension ? 0 : std::min(rest.find_first_not_of('.'), rest.size());
    if (const auto period = rest.find('.', leading); period != std::string::npos) {
      length = period;
      endsAtPeriod = true;
      if (inExtension && !extraPeriodPermitted) {
        if (!platform::AskYesNo(Lines({"There are two periods in filename " + Quoted(name) + ".",
                                       "Some versions of Windows permit this.", "Do you want to permit this?"})))
          return false;
        extraPeriodPermitted = true;
      }
    }
    if (CharacterCount(rest, length) > allowedLength && allowedLength == 3 && !extraPeriodPermitted) {
      platform::ShowMessage(Lines({"The extension " + Quoted(rest) + " is too long.",
                                   "CheckLength is " + std::to_string(allowedLength)}),
                            platform::MessageKind::Error);
      return false;
    }
    if (!CheckCharacters(rest, length, leading, name)) return false;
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
  // Two characters, not two bytes: half a letter would make a name that is no text.
  const std::string_view after = std::string_view(extension).substr(1);
  std::size_t bytes = 0;
  for (int k = 0; k < 2 && bytes < after.size(); ++k) bytes += NameCharacterAt(after, bytes).length;
  return WithExtension(name, ".~" + std::string(after.substr(0, std::min(bytes, after.size()))));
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

  // The backup replaces the previous backup in one step and the old file stays in place
  // until the writer's own replacement succeeds; the copy takes a few megabytes of memory
  // at most, whatever the file's size.
  if (!platform::KeepCopyOfFile(NativeFileName(name), NativeFileName(BackupFileName(name))))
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
