#pragma once
// What the two file-preview dialogs list: every file of one kind in a folder, each with
// its date and time, the description of its header line and, when asked, its notes. The
// geometry preview (front and rear geometry, old geometry, fixtures, maps, paths) lists
// notes up to the points block; the other preview (data-analysis, table and jig files)
// lists every line after the notes mark. A header that is not of the kind is listed as
// such, without a question; each file is read only as far as its listing goes, within
// a bound (a larger file is said in one message and not read).

#include <string>
#include <vector>

enum class tPreviewDialog { Geometry, Vemo };

struct tPreviewListing {
  tPreviewDialog Dialog = tPreviewDialog::Geometry;
  std::string Dir;          // the folder listed
  std::string Kind = "GEM";  // the three-letter kind: the extension and the header's kind
  std::string Mask = "*";
  bool ShowNotes = true;
};

// "Geometry", "Map" ... as the dialog's caption names the kind; "N/A" for any other.
std::string PreviewKindName(tPreviewDialog dialog, const std::string& kind);
// Every kind the dialog names, and for the data-analysis preview "DYN", a data file
// listed without its header.
std::vector<std::string> PreviewKinds(tPreviewDialog dialog);
// The dialog's caption without a compare file: the kind's name + " File Preview".
std::string PreviewCaption(tPreviewDialog dialog, const std::string& kind);
// Notes are listed for every kind but maps (the box is hidden for them).
bool PreviewShowsNotes(const std::string& kind);
// The folder, mask and kind as one pattern: Dir + "/" + mask + "." + kind.
std::string PreviewPattern(const tPreviewListing& listing);
// The whole list: the start line, then an empty line and the lines of each matching
// file (names in order, kind matched without regard to case); count = files listed.
std::vector<std::string> ListPreviewFiles(const tPreviewListing& listing, int& count);
// The description (and side, for fixtures) and notes of one file; for a header not of
// the kind, why not ("This is not a current Vemo file").
std::vector<std::string> ReadPreviewFileHead(const tPreviewListing& listing, const std::string& fullName);
// The geometry file a selected line of the list names ("" when it names none): the text
// up to and including ".GEM" (in any case).
std::string CompareNameOfLine(const std::string& line);
