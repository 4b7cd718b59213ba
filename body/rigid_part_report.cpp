// The part's own report: the error text followed by enough of the part (its first
// eleven lines and points) to tell which part and which definition went wrong.

#include <algorithm>
#include <vector>

#include "body/part_text.h"
#include "body/rigid_part.h"
#include "core/formatting.h"
#include "platform/messages.h"

namespace {

constexpr std::int32_t kLastListedEntry = 10;

}  // namespace

void t3Dpart::ShowError(const std::string& text) const {
  std::vector<std::string> lines{text, "Name_of_Part is \"" + Name + "\".",
                                 "Lines: NumberLines=" + IntegerCut5(NumberLines) +
                                     "  MaximumLines=" + IntegerCut5(MaximumLines)};
  for (std::int32_t i = 0; i <= std::min(NumberLines, kLastListedEntry); ++i)
    lines.push_back("  Line " + IntegerCut5(i) + " Point1=" + IntegerCut5(Lines[i].Point1) +
                    " Point2=" + IntegerCut5(Lines[i].Point2));
  if (HaveLocalPoints) {
    lines.push_back("Points: NumberPoints=" + IntegerCut5(NumberPoints) +
                    "  MaximumPoints=" + IntegerCut5(MaximumPoints));
    for (std::int32_t i = 0; i <= std::min(NumberPoints, kLastListedEntry); ++i) {
      const t3Dpoint& p = CurrentPoints[i];
      lines.push_back("  Point " + IntegerCut5(i) + " Xpoint=" + RealToText10(p.X) + " Ypoint=" + RealToText10(p.Y) +
                      " Zpoint=" + RealToText10(p.Z));
    }
  } else {
    lines.push_back("NO local points.");
  }
  std::string message;
  for (const auto& line : lines) message += (message.empty() ? "" : platform::kLineBreak) + line;
  platform::ShowMessage(message, platform::MessageKind::Error);
}
