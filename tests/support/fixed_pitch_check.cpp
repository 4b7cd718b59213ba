/*
 * Decides whether a widget's font spaces its letters evenly by measuring advances through
 * platform::HasEqualAdvances, and excuses a machine where no public Latin family passes the same
 * measure.
 */
#include "tests/support/fixed_pitch_check.h"

#include <QFontDatabase>
#include <QFontInfo>

#include "platform/qt/fixed_pitch_font.h"

namespace testing_support {

bool MachineHasMonospacedFont() {
  // The search runs on the first call and its answer is kept, so a font added later goes
  // unnoticed.
  static const bool has = [] {
    for (const QString& family : QFontDatabase::families(QFontDatabase::Latin))
      if (!QFontDatabase::isPrivateFamily(family) && platform::HasEqualAdvances(QFont(family))) return true;
    return false;
  }();
  return has;
}

::testing::AssertionResult DrawsInFixedPitch(const QWidget& widget) {
  if (!MachineHasMonospacedFont() || platform::HasEqualAdvances(widget.font())) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << widget.objectName().toStdString() << " draws in "
                                       << QFontInfo(widget.font()).family().toStdString()
                                       << ", whose letters advance unequally";
}

}  // namespace testing_support
