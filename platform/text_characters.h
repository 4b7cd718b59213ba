#pragma once
// Characters of UTF-8 text, for what shows texts and names to the user: where one
// character ends, and whether it can be shown.

#include <cstddef>
#include <string_view>

namespace platform {

// The length in bytes of the printable UTF-8 character at text[at] (line breaks and tabs
// count as printable); 0 when the bytes there are no printable character (a control
// character, a broken or overlong sequence).
std::size_t PrintableCharacterLength(std::string_view text, std::size_t at);

}  // namespace platform
