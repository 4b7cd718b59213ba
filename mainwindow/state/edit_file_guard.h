#pragma once
// The guard every edit command runs before it touches the current front file: true
// when a file is open and the current file number names one of the open files;
// otherwise the user is told why and nothing else happens.

bool VerifyEditFileOpen();
