/*
 * Keeps the program's single observer slot and registers its clearing with the program state.
 */
#include "platform/qt/paint_observer.h"

#include "platform/program_state.h"

namespace platform {

tPaintObserving PaintObserving;
[[maybe_unused]] const bool kPaintObservingRegistered = RegisterProgramState([] { PaintObserving.Reset(); });

}  // namespace platform
