#pragma once
// A computation message that is said when its condition appears and not again at each
// keystroke or click while the condition lasts; once the condition clears, a later
// return of it is said again. A message held back and dropped unread (a number box
// drops what the forms said at a key when the next key comes) was not said: while its
// condition lasts it is said again.

#include <functional>
#include <memory>
#include <string>

class tSaidOnce {
public:
  // Shows make()'s text when `holds` is true and was false at the last call, or when the
  // text shown then was dropped unread; returns `holds`.
  bool Say(bool holds, const std::function<std::string()>& make);
  void Forget() {
    holding_ = false;
    read_.reset();
  }

private:
  bool Dropped() const;

  bool holding_ = false;
  // Whether the text last shown was read; shared with the text while a handler keeps it
  // unmade, so that the last owner left is this: the text was dropped.
  std::shared_ptr<bool> read_;
};
