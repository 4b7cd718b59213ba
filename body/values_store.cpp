/*
 * Sizes the store and reads its records back by index, label prefix or screen pixel. NumberValues
 * is the index of the last record, not a count, so records above it may be leftovers of an earlier
 * filling and are not read. Init must come before storing, because a default store has capacity
 * -1. Pixel picking relies on the screen places Draw3dValues leaves in the records.
 */
#include "body/values_store.h"

#include <algorithm>
#include <cstring>

#include "platform/messages.h"

namespace {

constexpr std::size_t kValuesNameLength = 15;
// The pick box of a drawn label, in pixels from its screen place.
constexpr int kPickWidth = 100;
constexpr int kPickHeight = 20;

}  // namespace

void t3Dvalues::Init(std::string_view name, std::int32_t maximumValues) {
  Name = std::string(name.substr(0, kValuesNameLength));
  // The floor of -1 keeps the size below from going negative and wrapping to a huge unsigned
  // number; -5 gives zero records.
  MaximumValues = std::max(maximumValues, -1);
  Values.assign(static_cast<std::size_t>(MaximumValues + 1), t3Dvalue{});
  NumberValues = -1;
}

void t3Dvalues::Done() {
  // Back to the empty store, capacity included: a store that let its records go
  // refuses every value instead of writing past them.
  *this = t3Dvalues{};
}

void t3Dvalues::ReplaceLabel(std::string& text, std::string_view label) {
  text.assign(label);  // reuses the record's buffer
}

void t3Dvalues::RefuseValue(std::string_view routine) const {
  platform::ShowMessage("ERROR O_3body " + std::string(routine) + " - too many values; maximum is " +
                            std::to_string(MaximumValues),
                        platform::MessageKind::Error);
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
    // Only a prefix match advances the count, so k = 2 skips one match and stops at the next; k
    // below 1 finds nothing.
    if (!record.Label.starts_with(prefix) || ++matches != k) continue;
    value1 = record.Value1;
    if (record.n > 1) value2 = record.Value2;
    return;
  }
}

std::int32_t t3Dvalues::ValueAtPixel(int x, int y) const {
  // Drawing runs upward through the records, so searching downward picks the label drawn last
  // where boxes overlap.
  for (std::int32_t i = NumberValues; i >= 0; --i) {
    const t3Dvalue& record = Values[i];
    if (x >= record.ScreenX && x <= record.ScreenX + kPickWidth && y >= record.ScreenY &&
        y <= record.ScreenY + kPickHeight)
      return i;
  }
  return -1;
}
