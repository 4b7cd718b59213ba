#pragma once
// How many of the program's dialogs are open one inside the other (ShowModal counts
// them). A hold of texts that began outside a dialog knows by it that a dialog opened
// since is the user's now: what the dialog says is said while it is open.

namespace platform {

int ModalDepth();

}  // namespace platform
