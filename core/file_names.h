#pragma once
// File-name checks and the preparation of every save. Names use '/' between folders;
// '\' is accepted as well (names stored by older files), and a leading drive ("C:")
// is passed over.

#include <string>

// True when the file exists (a folder is not a file); any failure of the test counts as absent.
bool FileIsPresent(const std::string& name);

// True when the name names a file; otherwise says why nothing can be opened or written
// under it (it is empty, or it names a folder) and gives false. Readers and writers ask
// before they complete a name with their extension.
bool CheckNamesAFile(const std::string& name);

// ASCII letters, digits, the blank and ! # $ % & ' ( ) - / : @ ^ _ { } ~.
bool ValidFileNameChar(char c);

// Checks a name and shows one message for the first problem found. A name that names no
// file is refused (CheckNamesAFile). The file name itself is checked strictly: valid
// characters only, one period before an extension of at most three characters (a second
// period only when the user permits it). Folders may hold periods ("/home/john.doe"),
// their other characters are checked alike. Characters are counted as characters, not
// bytes: a letter beyond ASCII (UTF-8) is taken as the platform takes it, and the one
// message of a component names every character it refuses.
bool ValidateFileName(const std::string& name);

// The name of the one backup kept of a file: up to its first period, "~" and the two
// characters after that period ("front.gem" gives "front.~ge"); a name without a period
// gets "~" appended.
std::string BackupFileName(const std::string& name);

// Before every save: the name is valid, the user agrees to overwrite an existing file
// (with a warning for data files), and a copy of the old file becomes its backup. The
// old file itself stays until the writer replaces it, so a failed save never loses it.
// True when the writer may go on (also when the backup failed; that is reported).
bool PrepareFileForSave(const std::string& name);

// True when the name's last extension is the expected one (compared in capitals,
// given without the period) or when the user agrees to save anyway.
bool CheckFileExtension(const std::string& expectedExtension, const std::string& name);

// Removes an exchange file; false, with a message, when it cannot.
bool EraseTempFile(const std::string& name);
