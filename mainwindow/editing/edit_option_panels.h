#pragma once
// The option panels of the edit panel and its other boxes: for the edit number, up to
// three panels with a caption, a combo box of the codes the file's attachment checks
// allow and an option check box; the origin's explanation and the file's notes with its
// description in the memo. UpdateComboBoxes shows the record's current codes in the
// combo boxes; a code outside its list is said once and the box keeps its text.

// Places and fills the option panels, the memo and the description box of edit number n.
void PrepareOptionPanels(int n);
// Writes the record's attachment codes and yes/no options of the edit number into the
// combo boxes (a negative data-pot code becomes 0 in the record first).
void UpdateComboBoxes();
