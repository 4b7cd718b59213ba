#pragma once
// A computation message that is said when its condition appears and not again at each
// keystroke or click while the condition lasts; once the condition clears, a later
// return of it is said again.

#include <functional>
#include <string>

class tSaidOnce {
public:
  // Shows make()'s text when `holds` is true and was false at the last call; returns `holds`.
  bool Say(bool holds, const std::function<std::string()>& make);
  void Forget() { holding_ = false; }

private:
  bool holding_ = false;
};
