#pragma once
// A kind of file the program keeps open and the user changes (the geometry files, the
// path, the table sets, the fixture). Every kind answers the same few things about its
// open files: how many there are, whether one holds unsaved work, the question that
// offers it for saving, how it is saved and how it is let go. Leaving the program and
// every Close offer a changed file through OfferToSave alone, so that a kind that answers
// them is offered everywhere alike. A save that fails closes nothing: the file stays open
// and changed, and the failure is said once.

#include <string>

#include "platform/messages.h"

// Why a changed file is offered: the program is being left, or the file is being closed.
// Either way the question has Yes, No and Cancel, and Cancel (its default, the answer of
// Esc and of closing the box) keeps everything open and changed.
enum class tSaveOffer { Leaving, Closing };

struct tOpenFileKind {
  const char* Name;   // "rear geometry file": how traces and tests name the kind
  bool CountsAsOpen;  // an open file of the kind makes the exit ask whether to leave
  int (*Count)();     // the files of the kind open now, numbered 1 to Count()
  std::string (*FileName)(int n);
  bool (*Changed)(int n);          // file n holds work that its file on disk does not
  std::string (*Question)(int n);  // the question that offers file n for saving
  // Saves file n under its own name; true when it was written. A failed save leaves the
  // file changed and its old file on disk as it was.
  bool (*Save)(int n, tSaveOffer why);
  // Lets the last file (n is Count()) go without a question, as the exit releases every
  // file; Count() is one less afterwards.
  void (*Release)(int n);
  // Whether file n has no name of its own yet (a design started from a file that ships
  // with the program, a new untitled set); none for a kind whose files always have one.
  // Yes then asks for a name with the kind's save dialog, and the file is saved under it
  // (true when written); Cancel in the dialog keeps the file open and changed.
  bool (*NeedsName)(int n) = nullptr;
  platform::SaveNameQuestion (*SaveAsDialog)(int n) = nullptr;
  bool (*SaveAs)(int n, const std::string& name) = nullptr;
};

// Go: file n may be let go (it is unchanged, was saved, or the user chose not to save
// it). Stay: it must stay open (the user chose Cancel, or its save failed, which has
// been said in one box).
enum class tOfferAnswer { Go, Stay };
tOfferAnswer OfferToSave(const tOpenFileKind& kind, int n, tSaveOffer why);

// The same for a Close: true when file n may be closed.
inline bool MayClose(const tOpenFileKind& kind, int n) {
  return OfferToSave(kind, n, tSaveOffer::Closing) == tOfferAnswer::Go;
}
