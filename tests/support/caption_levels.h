#pragma once
// Whether each caption still stands level with the box it names, as the form's design put
// it: a caption is a label with a text, and its box is the box (an edit, a combo box, a
// spin box) it is the buddy of, or else the nearest control after it on its row where
// that is a box; on its row means the control's designed bounds (the form's own, before
// any fitting to the fonts) span the caption's middle. Judged only for captions level
// with their box by design (their middles a few pixels apart at most).

#include <string>
#include <vector>
#include <QWidget>

namespace testing_support {

// One line a caption whose middle stands more than a few pixels from where its design
// puts it beside its box: the caption's text, its box's path and both places.
std::vector<std::string> CaptionsOffTheirBoxes(const QWidget& form);

}  // namespace testing_support
