#pragma once
// Whether a text is what the program promises of every text it shows, lists, copies or
// writes: valid UTF-8, with no character the toolkit put in for bytes it could not read
// (U+FFFD, the sign of a text that was not UTF-8 when it was shown).

#include <string_view>

namespace testing_support {

inline bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
    if (n == 3 && text.substr(i, 3) == "\xEF\xBF\xBD") return false;
    i += n;
  }
  return true;
}

}  // namespace testing_support
