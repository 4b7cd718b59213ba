#pragma once
// What the travel-limits dialog's boxes mean: a text is read by the word it begins with,
// upper-cased, so that a typed "camber" picks the camber though no item says so. A choice
// of a part the record does not have is refused with the part's own message.

#include <optional>
#include <string>

#include "geometry/geometry_record.h"

namespace bars {

enum class tLimitsBox { Limit, CorrelY, CorrelX, Analysis };

struct tLimitsChoice {
  std::optional<int> Code;  // none: the text is refused
  std::string Missing;      // the message of a part the record lacks ("" when it has it)
};

// The code of a box's text for the record. A refused Analysis text gives -1.
tLimitsChoice DecodeLimitsChoice(tLimitsBox box, const std::string& text, const TSuspensionGeometryRecord& g);

}  // namespace bars
