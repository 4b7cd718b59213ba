#include "body/values_store.h"

#include <algorithm>
#include <cstring>

#include "platform/messages.h"

namespace {

constexpr std::size_t kValuesNameLength = 15;
constexpr std::size_t kLabelLength = 8;
// The pick box of a drawn label, in pixels from its screen place.
constexpr int kPickWidth = 100;
constexpr int kPickHeight = 20;

}  // namespace

void t3Dvalues::Init(std::string_view name, std::int32_t maximumValues) {
  Name = std::string(name.substr(0, kValuesNameLength));
  MaximumValues = std::max(maximumValues, -1);
  Values.assign(static_cast<std::size_t>(MaximumValues + 1), t3Dvalue{});
  NumberValues = -1;
}

void t3Dvalues::Done() {
  Values = {};
  NumberValues = -1;
}

namespace {

template <std::size_t kCount>
bool SameCharacters(const char* a, const char* b) {
  return std::memcmp(a, b, kCount) == 0;
}

// Labels are at most 8 characters: a comparison of known length is a load or two, where
// one of any length is a loop or a library call.
inline bool SameLabel(const char* a, const char* b, std::size_t count) {
  switch (count) {
    case 0: return true;
    case 1: return SameCharacters<1>(a, b);
    case 2: return SameCharacters<2>(a, b);
    case 3: return SameCharacters<3>(a, b);
    case 4: return SameCharacters<4>(a, b);
    case 5: return SameCharacters<5>(a, b);
    case 6: return SameCharacters<6>(a, b);
    case 7: return SameCharacters<7>(a, b);
    case 8: return SameCharacters<8>(a, b);
    default: return std::memcmp(a, b, count) == 0;
  }
}

// Out of line: the usual store keeps the label, and the fast path stays free of the copy.
[[gnu::noinline]] void ReplaceLabel(std::string& text, std::string_view label) {
  text.assign(label);  // reuses the record's buffer
}

// A store refilled at every solved position gets the same labels in the same records:
// a label already there is compared, not copied again.
void SetLabel(std::string& text, std::string_view label) {
  const std::string_view cut(label.data(), std::min(label.size(), kLabelLength));
  if (text.size() == cut.size() && SameLabel(text.data(), cut.data(), cut.size())) return;
  ReplaceLabel(text, cut);
}

}  // namespace

void t3Dvalues::RefuseValue(std::string_view routine) const {
  platform::ShowMessage("ERROR O_3body " + std::string(routine) + " - too many values; maximum is " +
                            std::to_string(MaximumValues),
                        platform::MessageKind::Error);
}

inline void t3Dvalues::Append(std::string_view routine, std::string_view label, std::int32_t n, double x, double y,
                              double z, double value1, double value2, double value3, std::int32_t extra,
                              std::int32_t arrows) {
  if (NumberValues >= MaximumValues) {
    RefuseValue(routine);
    return;
  }
  t3Dvalue& slot = Values[static_cast<std::size_t>(++NumberValues)];
  slot.LocateX = x;
  slot.LocateY = y;
  slot.LocateZ = z;
  SetLabel(slot.Label, label);
  slot.Value1 = value1;
  slot.Value2 = value2;
  slot.Value3 = value3;
  slot.n = n;
  slot.Extra = extra;
  slot.Arrows = arrows;
  slot.ScreenX = slot.ScreenY = -1;
}

void t3Dvalues::StoreValue(std::string_view label, std::int32_t n, double x, double y, double z, double value1,
                           double value2, std::int32_t extra, std::int32_t arrows) {
  Append("StoreValue", label, n, x, y, z, value1, value2, kNoValue, extra, arrows);
}

void t3Dvalues::StoreValue3(std::string_view label, std::int32_t n, double x, double y, double z, double value1,
                            double value2, double value3, std::int32_t extra, std::int32_t arrows) {
  Append("StoreValue3", label, n, x, y, z, value1, value2, value3, extra, arrows);
}

void t3Dvalues::GetValues(std::int32_t k, std::string& label, double& value1, double& value2) const {
  if (k < 0 || k > NumberValues) {
    platform::ShowMessage("O_3body  GetValues is invalid ValueNumber=" + std::to_string(k) +
                              "  NumberValues=" + std::to_string(NumberValues),
                          platform::MessageKind::Error);
    label = "Unknown";
    value1 = value2 = kNoValue;
    return;
  }
  const t3Dvalue& record = Values[k];
  label = record.Label;
  value1 = record.Value1;
  value2 = record.n >= 2 ? record.Value2 : kNoValue;
}

void t3Dvalues::FindValue(std::string_view prefix, std::int32_t k, double& value1, double& value2) const {
  value1 = value2 = kNoValue;
  std::int32_t matches = 0;
  for (std::int32_t i = 0; i <= NumberValues; ++i) {
    const t3Dvalue& record = Values[i];
    if (!record.Label.starts_with(prefix) || ++matches != k) continue;
    value1 = record.Value1;
    if (record.n > 1) value2 = record.Value2;
    return;
  }
}

std::int32_t t3Dvalues::ValueAtPixel(int x, int y) const {
  for (std::int32_t i = NumberValues; i >= 0; --i) {
    const t3Dvalue& record = Values[i];
    if (x >= record.ScreenX && x <= record.ScreenX + kPickWidth && y >= record.ScreenY &&
        y <= record.ScreenY + kPickHeight)
      return i;
  }
  return -1;
}
