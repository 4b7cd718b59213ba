#pragma once
// The peak memory of a piece of code, in kilobytes: the process's peak resident size
// (VmHWM of /proc/self/status) is first set back to what the process holds now (writing
// "5" to /proc/self/clear_refs), so the figure is the code's own. Where the system does
// not allow that, the growth of the peak stands in, which can only be less.

#include <fstream>
#include <functional>
#include <string>

namespace testing_support {

inline long StatusKilobytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  return 0;
}

// Sets the process's peak resident size back to what it holds now; false where the
// system does not allow it.
inline bool SetPeakBack() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.close();
  return clear.good();
}

inline long PeakKilobytesOf(const std::function<void()>& code) {
  const long before = SetPeakBack() ? StatusKilobytes("VmRSS") : StatusKilobytes("VmHWM");
  code();
  return StatusKilobytes("VmHWM") - before;
}

}  // namespace testing_support
