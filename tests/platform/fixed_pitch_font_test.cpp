#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/qt/fixed_pitch_font.h"
#include "platform/scripted_messages.h"
#include "tests/support/fixed_pitch_check.h"

using platform::FixedPitchFont;
using platform::HasEqualAdvances;

// Whatever fonts the machine has (CTest also runs these with the monospaced fonts hidden
// from the program): the font is monospaced where the machine can give one, and the
// program takes its font silently.
TEST(FixedPitchFont, IsMonospacedWheneverTheMachineHasAMonospacedFontAndSaysNothing) {
  platform::ScopedScriptedMessages messages;
  const QFont font = FixedPitchFont();
  const std::string drawn = QFontInfo(font).family().toStdString();
  if (testing_support::MachineHasMonospacedFont()) {
    EXPECT_TRUE(HasEqualAdvances(font)) << drawn;
  }
  EXPECT_GT(font.pointSizeF(), 0);
  EXPECT_TRUE(messages->Texts().empty());
}

TEST(FixedPitchFont, KeepsItsFamilyAndItsEqualAdvancesWhenResizedOrAskedForAFixedPitch) {
  const QFont font = FixedPitchFont();
  QFont asked = font;
  asked.setPointSizeF(font.pointSizeF() * 2);
  asked.setFixedPitch(true);
  asked.setBold(true);
  EXPECT_EQ(QFontInfo(asked).family(), QFontInfo(font).family());
  EXPECT_EQ(HasEqualAdvances(asked), HasEqualAdvances(font));
}

TEST(FixedPitchFont, ATextInItLinesUpInColumns) {
  QPlainTextEdit memo;
  memo.setFont(FixedPitchFont());
  EXPECT_TRUE(testing_support::DrawsInFixedPitch(memo));
  if (!testing_support::MachineHasMonospacedFont()) GTEST_SKIP() << "no monospaced font on this machine";
  // Columns of a listing: every line of the same length ends at the same place.
  const QFontMetrics metrics(memo.font());
  const int width = metrics.horizontalAdvance(QStringLiteral("Camber  -1.250"));
  for (const char* line : {"Toe     +0.031", "Caster   6.500", "KPI     11.000", "WWWWWWWWWWWWWW", "iiiiiiiiiiiiii"})
    EXPECT_EQ(metrics.horizontalAdvance(QString::fromLatin1(line)), width) << line;
}

// The choice is kept while the machine's fonts stand, and made anew when they change: a
// monospaced face the program adds is found at once where the machine had none (the
// models without fonts and without monospaced ones), and the choice before it comes back
// when the face goes.
TEST(FixedPitchFont, IsChosenAnewWhenTheFontsChange) {
  const std::filesystem::path face = std::filesystem::path(ZARIRIZ_TEST_OUTPUT) / "fonts" / "project" / "DejaVuSansMono.ttf";
  if (!std::filesystem::exists(face)) GTEST_SKIP() << "the project's font set is not in this build";
  const bool before = HasEqualAdvances(FixedPitchFont());
  const int added = QFontDatabase::addApplicationFont(QString::fromStdString(face.string()));
  ASSERT_NE(added, -1) << face;
  EXPECT_TRUE(HasEqualAdvances(FixedPitchFont())) << QFontInfo(FixedPitchFont()).family().toStdString();
  ASSERT_TRUE(QFontDatabase::removeApplicationFont(added));
  EXPECT_EQ(HasEqualAdvances(FixedPitchFont()), before);
}
