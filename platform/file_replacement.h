#pragma once
// Saving by replacement: new contents go to a temporary file beside the target and take
// its place in one rename, so a save that fails on the way leaves the old file whole.
// The temporary file has a short name of its own in the target's folder, so any name
// that can be opened can be saved. A target that is a symbolic link is replaced behind
// the link; the new file keeps the old one's permissions.
//
// Every program file written to a user's disk goes through here: nothing outside
// platform/ opens a user's file for writing in place.

#include <string>
#include <string_view>

namespace platform {

class FileReplacement {
public:
  FileReplacement() = default;
  ~FileReplacement();  // an uncommitted replacement is thrown away
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Creates the temporary file; false with errno set when it cannot.
  bool Begin(const std::string& target);
  // Descriptor to write the new contents to (-1 before Begin).
  int Descriptor() const { return descriptor_; }
  // Closes and renames into place; false with errno set when any of it fails. With
  // `durable` the contents reach the disk first (documents); settings skip that cost.
  bool Commit(bool durable = true);
  // Closes and removes the temporary file; the target stays as it was.
  void Abandon();

private:
  int descriptor_ = -1;
  std::string temporaryName_;
  std::string targetName_;
};

// Writes all of `bytes` to a descriptor; false with errno set on failure.
bool WriteAll(int descriptor, std::string_view bytes);

// Replaces the file with the contents in one go; false with errno set on failure.
bool ReplaceFileContents(const std::string& target, std::string_view contents, bool durable = true);

// Makes `copy` hold what `source` holds now, whole or not at all, in a few megabytes of
// memory whatever the size: the backup of a file about to be saved over. Where the file
// system allows it the copy is a second name of the same file, which costs nothing (the
// save then gives the source a new file of its own); elsewhere the bytes are streamed.
// False with errno set when it cannot; `copy` is then as it was.
bool KeepCopyOfFile(const std::string& source, const std::string& copy);
// The streamed copy alone, as KeepCopyOfFile makes it where a file cannot have a second
// name: the bytes through a replacement of `copy`, a megabyte at a time.
bool StreamCopyOfFile(const std::string& source, const std::string& copy);

}  // namespace platform
