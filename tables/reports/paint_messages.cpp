/*
 * Traces each text and returns at once, so a paint does not wait for an answer.
 */
#include "tables/reports/paint_messages.h"

#include "core/trace.h"

void tPaintMessages::Show(platform::MessageKind, const std::string& text) { Trace(text); }

platform::Answer tPaintMessages::Ask(const std::string& text, platform::Buttons, platform::Answer safeAnswer) {
  Trace(text);
  return safeAnswer;
}
