#include <QFontDatabase>
#include <QFontInfo>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRawFont>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iomanip>
#include <sstream>

#include "platform/qt/fixed_pitch_font.h"
#include "platform/scripted_messages.h"
#include "tests/support/fixed_pitch_check.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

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

namespace {

constexpr const char* kChoiceOutput = "ZARIRIZ_FIXED_PITCH_CHOICE_OUTPUT";
const char kListing[] = "Camber -1.250 Toe +0.031 (in) 100% KPI: 11.000 QXZ_qjy/=*";

// How a face writes a listing, glyph by glyph, as its outlines and design advances give it
// at 40 pixels: two faces give the same text only when they draw with the same glyphs.
std::string GlyphsOf(const QRawFont& raw) {
  if (!raw.isValid()) return "no face";
  const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromLatin1(kListing));
  const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
  std::ostringstream text;
  text << raw.familyName().toStdString() << '\n' << std::fixed << std::setprecision(1);
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    const QRectF ink = raw.pathForGlyph(glyphs[i]).boundingRect();
    text << advances.value(i).x() << ' ' << ink.left() << ' ' << ink.top() << ' ' << ink.right() << ' '
         << ink.bottom() << '\n';
  }
  return text.str();
}

std::string GlyphsOf(QFont font) {
  font.setPixelSize(40);
  return GlyphsOf(QRawFont::fromFont(font));
}

// The program's choice on another machine's fonts, made in a child (a process reads its
// fonts once): what the fixed-pitch font and the toolkit's general face draw, and the
// messages said, as the child below writes them.
struct tChoice {
  std::string Fixed, General, Messages;
};

tChoice ChooseInChild(const fs::path& fontconfig, const fs::path& output) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(kChoiceOutput, QString::fromStdString(output.string()));
  environment.insert("FONTCONFIG_FILE", QString::fromStdString(fontconfig.string()));
  child.setProcessEnvironment(environment);
  child.start(QString::fromStdString(fs::read_symlink("/proc/self/exe").string()),
              {"--gtest_filter=FixedPitchChoiceProbe.*", "--gtest_brief=1"});
  if (!child.waitForFinished(60000) || child.exitCode() != 0) return {"probe failed: " + child.readAll().toStdString(), "", ""};
  tChoice choice;
  std::istringstream parts(testing_support::ReadWholeFile(output.string()));
  std::getline(parts, choice.Fixed, '|');
  std::getline(parts, choice.General, '|');
  std::getline(parts, choice.Messages, '|');
  return choice;
}

}  // namespace

// Run only as the child of the test below.
TEST(FixedPitchChoiceProbe, WritesWhatTheChoiceDraws) {
  const char* output = std::getenv(kChoiceOutput);
  if (!output) GTEST_SKIP() << "a child of FixedPitchChoice only";
  platform::ScopedScriptedMessages messages;
  const std::string fixed = GlyphsOf(FixedPitchFont());
  const std::string general = GlyphsOf(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
  testing_support::WriteWholeFile(output, fixed + "|" + general + "|" + std::to_string(messages->Texts().size()));
}

// Machines without a monospaced face whose other faces are symbols (math faces, one with
// empty glyphs, and a dingbat face): a listing is written in the one text face there, with
// its glyphs; with no text face at all, in the toolkit's general face; and nothing is said.
TEST(FixedPitchChoice, AmongSymbolFacesTakesTheTextFaceOrElseTheGeneralFace) {
  const fs::path fonts = fs::path(ZARIRIZ_TEST_OUTPUT) / "fonts";
  const fs::path text = fonts / "symbols-and-text" / "DejaVuSans.ttf";
  if (!fs::exists(text) || !fs::exists(fonts / "symbols-only" / "D050000L.otf"))
    GTEST_SKIP() << "the symbol faces' font sets are not in this build";
  testing_support::TempFolder folder;

  const tChoice beside = ChooseInChild(fonts / "symbols-and-text.conf", folder.Path() / "beside.txt");
  EXPECT_EQ(beside.Fixed, GlyphsOf(QRawFont(QString::fromStdString(text.string()), 40)));
  EXPECT_EQ(beside.Messages, "0");

  const tChoice alone = ChooseInChild(fonts / "symbols-only.conf", folder.Path() / "alone.txt");
  EXPECT_EQ(alone.Fixed, alone.General);
  EXPECT_NE(alone.Fixed, "no face");
  EXPECT_EQ(alone.Messages, "0");
}
