#pragma once
// Changing every control of a form as a user would, for the tests that check what a
// dialog keeps when it is cancelled, closed or accepted.

#include <QWidget>
#include <set>
#include <string>

namespace testing_support {

// Every check box clicked, every list moved to its next item, every radio group to
// another item, every edit given another number (a step off, within the edit's bounds
// where it has them) or text, every scroll bar moved, every paint box clicked and every
// other button pressed. Controls named in `skip` are left alone.
void ChangeEveryControl(QWidget& root, const std::set<std::string>& skip);

}  // namespace testing_support
