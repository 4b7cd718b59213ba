/*
 * Parses the slider panel's two texts into the shared view state; stepping only proposes a text,
 * and SliderValue changes when that text passes through TakeSliderText.
 */
#include "dataanalysis/zep_slider.h"

#include <algorithm>
#include <cstdint>

#include "core/text_routines.h"
#include "dataanalysis/analysis_state.h"

bool TakeSliderText(const std::string& text) {
  std::int32_t value = 0;
  if (!TextToInteger(text, value)) return false;
  AnalysisState.View.SliderValue = value;
  return true;
}

bool TakeSliderStepText(const std::string& text) {
  std::int32_t step = 0;
  if (!TextToInteger(text, step)) return false;
  AnalysisState.View.SliderStep = step;
  return true;
}

std::string SteppedSliderText(bool up) {
  const tAnalysisView& view = AnalysisState.View;
  // Widened to 64 bits so negation and addition cannot overflow before the clamp: 99999990 stepped
  // up by 100 gives 99999999.
  const std::int64_t step = up ? std::int64_t{view.SliderStep} : -std::int64_t{view.SliderStep};
  return std::to_string(std::clamp(std::int64_t{view.SliderValue} + step, std::int64_t{kSliderLowest}, std::int64_t{kSliderHighest}));
}
