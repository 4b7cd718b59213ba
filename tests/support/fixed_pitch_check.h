#pragma once
// Checks a text in columns as a user sees it: where the machine has any monospaced
// font, the font a widget really draws makes narrow and wide letters advance alike. A
// machine without one passes (the program then takes the nearest font it has), so the
// tests lean on none of the machine's fonts.

#include <QWidget>
#include <gtest/gtest.h>

namespace testing_support {

// True when some family of the machine that writes Latin draws all its letters alike.
bool MachineHasMonospacedFont();

// Success when the widget's text lines up in columns, or the machine cannot give that.
::testing::AssertionResult DrawsInFixedPitch(const QWidget& widget);

}  // namespace testing_support
