#pragma once
// What a form shows, so that a test can tell what an action changed on the screen: the
// words of every label, edit, memo, list, table and combo box below the form, and the
// picture of every paint box as the screen would show it now. Controls are keyed by the
// path of their object names (a control without a name by its place among its parent's
// children).

#include <map>
#include <string>
#include <vector>
#include <QImage>
#include <QWidget>

namespace testing_support {

struct tFormSnapshot {
  std::map<std::string, std::string> Texts;
  std::map<std::string, QImage> Pictures;
};

tFormSnapshot Snapshot(const QWidget& form);
// The controls whose words or picture differ between two snapshots, or that only one of
// them has.
std::vector<std::string> ChangedControls(const tFormSnapshot& before, const tFormSnapshot& after);
// The controls whose words show the text.
std::vector<std::string> ControlsShowing(const tFormSnapshot& shown, const std::string& text);
// The words a place shows beside one of its boxes, keyed by the controls' names: the texts
// of its shown labels, edits and memos other than the box, which must follow the value in
// force in the box.
std::map<std::string, std::string> WordsBeside(const QWidget& place, const QWidget& box);

}  // namespace testing_support
