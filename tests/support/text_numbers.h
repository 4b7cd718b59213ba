#pragma once
// The reals a text shows: its words that read as numbers, in order. A number glued to a
// word before it ("R10", "3L") is part of that word, not a number of its own.

#include <cctype>
#include <string>
#include <vector>

namespace testing_support {

// The numbers of the text; with `words`, each number's own word as written.
inline std::vector<double> NumbersIn(const std::string& text, std::vector<std::string>* words = nullptr) {
  std::vector<double> numbers;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    const bool starts = std::isdigit(static_cast<unsigned char>(c)) ||
                        ((c == '-' || c == '.') && i + 1 < text.size() &&
                         (std::isdigit(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '.'));
    if (!starts || (i > 0 && std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
      ++i;
      continue;
    }
    std::size_t used = 0;
    try {
      numbers.push_back(std::stod(text.substr(i), &used));
      if (words) words->push_back(text.substr(i, used));
    } catch (...) {
      used = 1;  // "-." and the like read as no number
    }
    i += used;
  }
  return numbers;
}

}  // namespace testing_support
