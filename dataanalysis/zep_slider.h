#pragma once
// The slider panel of the analysis window: a whole-number value and the step its up-down
// moves it by. A text that does not read as a whole number changes nothing.

#include <cstdint>
#include <string>

// The box shows at most eight characters: a value or step beyond these would be cut to another.
inline constexpr std::int32_t kSliderLowest = -9'999'999, kSliderHighest = 99'999'999;

// The value typed in the slider's edit box; false, with the value kept, when the text is
// not a whole number.
bool TakeSliderText(const std::string& text);
// The step typed in the step box; false, with the step kept, when it is not a whole number.
bool TakeSliderStepText(const std::string& text);
// The text the edit box shows after a step up or down: the value moved by the step, held
// where its text still fits the box's eight characters.
std::string SteppedSliderText(bool up);
