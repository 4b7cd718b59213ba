// A box asked for while one of the program's paint boxes paints fails the test that
// asked for it; the same box outside a paint is a message like any other.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "core/forms/paint_box.h"
#include "platform/messages.h"
#include "platform/scripted_messages.h"

TEST(PaintGuard, ABoxAskedForWhilePaintingFailsTheTest) {
  TPaintBox box;
  box.resize(40, 20);
  box.OnPaint = [](platform::Canvas&) { platform::ShowMessage("said from a paint"); };
  platform::ScopedScriptedMessages script;
  EXPECT_NONFATAL_FAILURE(box.grab(), "said from a paint");
  EXPECT_FALSE(platform::PaintInProgress());
  platform::ShowMessage("said from a command");
  EXPECT_EQ(script->Messages().size(), 2u);
}
