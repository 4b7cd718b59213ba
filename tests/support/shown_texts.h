#pragma once
// Everything a form shows in words, so that a test can tell what an action changed on
// the screen: the text of every label, edit, memo, list, table cell and combo box below
// the form, keyed by the path of the controls' object names (a control without a name by
// its place among its parent's children).

#include <QWidget>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

using tShownTexts = std::map<std::string, std::string>;

tShownTexts ShownTexts(const QWidget& form);
// The controls whose words differ between two snapshots, or that only one of them has.
std::vector<std::string> ChangedControls(const tShownTexts& before, const tShownTexts& after);
// The controls that show the text anywhere in their words.
std::vector<std::string> ControlsShowing(const tShownTexts& shown, const std::string& text);

}  // namespace testing_support
