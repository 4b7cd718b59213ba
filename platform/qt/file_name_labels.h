#pragma once
// A label that shows a file's path keeps the width its form gave it: the whole path where
// it fits, else the file's own name, cut at its end with "…" where even that does not fit.
// The whole path stays in the label's tool tip.

#include <QLabel>
#include <string>

namespace platform {

// Shows the path in the label within `room` pixels of width at the label's font.
void SetFileNameText(QLabel& label, const std::string& path, int room);

}  // namespace platform
