// The A-arm (.arm) and upright (.fix) jig files: fixed columns, byte-exact round trips,
// the older upright versions, and damaged or refused files that change nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "jig_test_parts.h"
#include "jigs/fixture_data.h"
#include "jigs/jig_aarm.h"
#include "jigs/jig_aarm_file.h"
#include "jigs/jig_upright.h"
#include "jigs/jig_upright_file.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

using namespace jig_tests;
using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;
using ::testing::HasSubstr;

namespace {

// Fills the point groups and the notes of a left, metric arm. The notes hold an empty line and one
// that starts with blanks, which a reader that skips or trims lines would lose. The local message
// script ends with the function, so what the setters show stays out of the caller's log; the
// extension test at the end counts messages around this helper and relies on that.
tJigAarmData LeftMetricArm() {
  tJigAarmData jig;
  Init(jig, "Lower Left A-arm", true, true);
  ScopedScriptedMessages quiet;
  SetAarmPoints(jig, {P(-190.5, -279.4, 152.4), P(0.0, -647.7, 139.7), P(190.5, -279.4, 152.4)}, {1, 2}, 2,
                tInitial::Set);
  SetExtraPoints(jig, {P(0, -600, 140), P(10, -500, 150), P(-10, -500, 150), true, true, true}, tInitial::Set);
  SetAuxPoints(jig, {P(12.7, -533.4, 127), P(1, 2, 3), P(4, 5, 6), P(7, 8, 9), P(10, 11, 12), P(13, 14, 15)},
               tInitial::Set);
  jig.Notes = {"Built 2026", "", "  indented note"};
  return jig;
}

// The right-side counterpart. The four wheel figures 1.5, 4.0, 22.7 and 6.0 come out in this order
// on one line of the saved file; the first is read back as WheelOffset and the last as RimWidth.
tJigUprightData RightUpright() {
  tJigUprightData jig;
  Init(jig, "Right Upright", false);
  ScopedScriptedMessages quiet;
  SetUprightPoints(jig, {P(0.0, 26.0, 11.35), P(0.0, 21.0, 11.3), P(0.9, 23.5, 16.0), P(0.0, 25.5, 5.5),
                         P(-5.0, 25.0, 8.0)},
                   {2, 3}, 0, {1.5, 4.0, 22.7, 6.0});
  SetExtraPoints(jig, P(0.9, 23.0, 16.0), P(0.0, 25.0, 5.5), P(0.5, 24.0, 12.0), false, false);
  SetAuxPoints(jig, {P(0.5, 21, 5), P(0.5, 21, 5.5), P(1, 22, 6), P(2, 22, 6), P(3, 22, 6), P(4, 22, 6)},
               P(0.0, 20.0, 11.3));
  jig.Notes = {"Upright note"};
  return jig;
}

}  // namespace

// Pins the layout of a jig that has a name but no points: an unset coordinate is written as
// -99.000, not left blank, so the line count stays the same. The three coordinates with the blank
// after them take 10 + 11 + 11 + 1 = 33 characters, and the label follows. The nine -9 entries
// fill the option line up to twelve columns of five.
TEST(AarmJigFile, WritesTheOptionsAndTwelvePointLinesInFixedColumns) {
  TempFolder folder;
  tJigAarmData jig;
  Init(jig, "Fresh", true, true);
  ScopedScriptedMessages messages;
  ASSERT_TRUE(SaveAarmFile(jig, folder.File("fresh"), 2));
  const std::string name = folder.File("fresh.arm");
  // The jig keeps the name as typed, without the extension, although the file on disk is
  // fresh.arm.
  EXPECT_EQ(jig.FileName, folder.File("fresh"));
  const std::string unset = "   -99.000    -99.000    -99.000 ";
  EXPECT_EQ(ReadWholeFile(name), "VEMO_ARM_FILE_02 Fresh\r\n"
                                 "    1    1    2   -9   -9   -9   -9   -9   -9   -9   -9   -9\r\n" +
                                     unset + "Fore\r\n" + unset + "BJ\r\n" + unset + "Rear\r\n" + unset + "B2\r\n" +
                                     unset + "P\r\n" + unset + "Q\r\n" + unset + "Aux1\r\n" + unset + "Aux2\r\n" +
                                     unset + "Aux3\r\n" + unset + "Aux4\r\n" + unset + "Aux5\r\n" + unset +
                                     "Aux6\r\n|NOTES\r\n");
  EXPECT_EQ(messages->Messages(), std::vector<std::string>{"Saved file " + name + "\nDescription Fresh"});
}

// Two comparisons work together here: the fields show that the values came back, and the second
// save shows that reading and writing lose no column, blank or line end.
TEST(AarmJigFile, RoundTripRestoresJigPointsAndNotesByteForByte) {
  TempFolder folder;
  tJigAarmData written = LeftMetricArm();
  ScopedScriptedMessages messages;
  ASSERT_TRUE(SaveAarmFile(written, folder.File("left.arm"), 2));
  const std::string bytes = ReadWholeFile(folder.File("left.arm"));

  // Read onto the same placement: body points follow the jig points.
  tJigAarmData read = LeftMetricArm();
  // The notes, units and side are spoiled before reading, so a match afterwards can come from the
  // file alone and not from the helper that built both jigs.
  read.Notes = {"replaced"};
  read.Metric = read.LeftSide = false;
  ASSERT_TRUE(ReadAarmFile(read, folder.File("left.arm")));
  EXPECT_EQ(read.Notes, written.Notes);
  EXPECT_TRUE(read.Metric && read.LeftSide);
  EXPECT_EQ(read.AarmDescrip, "Lower Left A-arm");
  // The file holds jig points with three decimals, and the body points are worked out from them
  // through the placement the jig already has. Hence the tolerance of 1e-3, and hence a jig built
  // with the same placement.
  EXPECT_TRUE(Near(FromGeo(read.BodyB), P(0.0, -647.7, 139.7), 1e-3));
  EXPECT_TRUE(Near(FromGeo(read.BodyAux[0]), P(12.7, -533.4, 127), 1e-3));
  ASSERT_TRUE(SaveAarmFile(read, folder.File("again.arm"), 2));
  EXPECT_EQ(ReadWholeFile(folder.File("again.arm")), bytes);
}

TEST(AarmJigFile, AFileWithoutNotesKeepsTheNotesAndAPeriodKeepsTheName) {
  TempFolder folder;
  tJigAarmData jig = LeftMetricArm();
  ScopedScriptedMessages messages;
  // The name already holds a period, so no .arm is added, and the same name must open the file
  // again.
  ASSERT_TRUE(SaveAarmFile(jig, folder.File("crank.BCK"), 1));
  std::string bytes = ReadWholeFile(folder.File("crank.BCK"));
  // Cuts the file just before the notes marker. The reader must then leave the notes alone instead
  // of emptying them, which the replaced note "kept" makes visible.
  WriteWholeFile(folder.File("crank.BCK"), bytes.substr(0, bytes.find("|NOTES")));
  jig.Notes = {"kept"};
  ASSERT_TRUE(ReadAarmFile(jig, folder.File("crank.BCK")));
  EXPECT_EQ(jig.Notes, std::vector<std::string>{"kept"});
  EXPECT_EQ(jig.FileName, folder.File("crank.BCK"));
}

// An older arm file is accepted: the read returns true, sets OldFormat and ends with a notice. The
// queued Yes answers the question asked on the way.
TEST(AarmJigFile, AnOlderVersionIsReadAfterItsQuestionsAndFlaggedOld) {
  TempFolder folder;
  tJigAarmData jig = LeftMetricArm();
  ScopedScriptedMessages messages({Answer::Yes});
  ASSERT_TRUE(SaveAarmFile(jig, folder.File("old.arm"), 2));
  std::string bytes = ReadWholeFile(folder.File("old.arm"));
  // The header word is 16 characters long and so is its replacement, so the lines behind it stay
  // as they were and the version is the one thing that differs.
  bytes.replace(0, 16, "VEMO_ARM_FILE_01");
  WriteWholeFile(folder.File("old.arm"), bytes);
  ASSERT_TRUE(ReadAarmFile(jig, folder.File("old.arm")));
  EXPECT_TRUE(jig.OldFormat);
  EXPECT_EQ(messages->Messages().back(), "_Jig_Aarm_Unit The file \"" + folder.File("old.arm") +
                                             "\" is an Old Format File\nThese should not exist for AArm files.");
}

// Damaged files of both kinds: the reader reports and refuses them, and the jig that
// was open stays exactly as it was.
TEST(JigFiles, DamagedOrRefusedFilesChangeNothing) {
  // Each case is written as an arm file and as an upright file, then read into a copy of a good
  // jig. A reader that stored values while still parsing would fail the comparison with that jig,
  // since several cases break off after valid lines.
  TempFolder folder;
  ScopedScriptedMessages setup;
  tJigAarmData arm = LeftMetricArm();
  ASSERT_TRUE(SaveAarmFile(arm, folder.File("good.arm"), 2));
  tJigUprightData upright = RightUpright();
  ASSERT_TRUE(SaveUprightFile(upright, folder.File("good.fix"), 1));
  const std::string armBytes = ReadWholeFile(folder.File("good.arm"));
  const std::string fixBytes = ReadWholeFile(folder.File("good.fix"));
  // Keeps the first lines of a file, line ends included. Seven lines of the arm are the header,
  // the options and the points Fore to P, so the file ends where Q should start. The count must
  // not exceed the lines present: a failed find gives npos, and npos + 1 wraps to 0.
  const auto cut = [](const std::string& bytes, int lines) {
    std::size_t at = 0;
    for (int i = 0; i < lines; ++i) at = bytes.find('\n', at) + 1;
    return bytes.substr(0, at);
  };
  const auto junkLine = [](std::string bytes, int line) {
    std::size_t at = 0;
    for (int i = 0; i < line; ++i) at = bytes.find('\n', at) + 1;
    return bytes.replace(at, 10, "  abc#$%^ ");
  };
  // The answers are the ones queued for the questions a case raises; the file is refused with the
  // Yes of the binary case as well as with a No. The binary strings are given with their length,
  // because the arm one holds a zero byte that would otherwise end it after five characters.
  const struct {
    const char* name;
    std::string arm, fix;
    std::vector<Answer> answers;
    const char* message;  // part of a message or question
  } cases[] = {
      {"truncated", cut(armBytes, 7), cut(fixBytes, 9), {}, "Disk read error"},
      {"junk point", junkLine(armBytes, 3), junkLine(fixBytes, 4), {}, "Invalid numeric format"},
      {"junk options", junkLine(armBytes, 1), junkLine(fixBytes, 1), {}, "Operation Option"},
      {"empty", "", "", {}, "Description"},
      {"binary", std::string("\x01\x02\xff\r\n\x00zz", 8), std::string("\x7f\x80\n\n", 4), {Answer::Yes},
       "This is not a current Vemo file"},
      {"wrong header", "VEMO_SPR_FILE_01 spring\r\n" + armBytes.substr(armBytes.find('\n') + 1),
       "VEMO_GEM_FILE_06 car\r\n" + fixBytes.substr(fixBytes.find('\n') + 1), {Answer::No},
       "This is not the expected version"},
      {"wrong version", "VEMO_ARM_FILE_X1" + armBytes.substr(16), "VEMO_FIX_FILE_XY" + fixBytes.substr(16),
       {Answer::No}, "This file has an invalid type"},
      {"missing file", "", "", {}, "Reset"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The missing case writes nothing and reads a name that was never created, so bad files left
    // by the case before cannot stand in for it.
    const bool missing = std::string(c.name) == "missing file";
    if (!missing) {
      WriteWholeFile(folder.File("bad.arm"), c.arm);
      WriteWholeFile(folder.File("bad.fix"), c.fix);
    }
    const std::string armName = folder.File(missing ? "none.arm" : "bad.arm");
    const std::string fixName = folder.File(missing ? "none.fix" : "bad.fix");
    {
      // The arm gets a message script of its own, closed before the upright is read, so answers or
      // texts of the first read cannot satisfy the checks on the second.
      ScopedScriptedMessages messages;
      for (Answer a : c.answers) messages->answers.push_back(a);
      tJigAarmData read = arm;
      EXPECT_FALSE(ReadAarmFile(read, armName));
      EXPECT_EQ(read, arm);
      // Printing the whole list of texts as one string lets the expected piece stand in any
      // message or question, whatever its position.
      EXPECT_THAT(::testing::PrintToString(messages->Texts()), HasSubstr(c.message));
    }
    ScopedScriptedMessages messages;
    for (Answer a : c.answers) messages->answers.push_back(a);
    tJigUprightData read = upright;
    EXPECT_FALSE(OpenUprightJigFile(read, fixName));
    EXPECT_EQ(read, upright);
    EXPECT_THAT(::testing::PrintToString(messages->Texts()), HasSubstr(c.message));
  }
}

// Four saves are refused: two for a character the name may not hold, two because the file is still
// untitled. Case does not matter for the latter, as "untitled" and "Untitled" are both caught.
TEST(JigFiles, InvalidAndUntitledNamesAreNotWritten) {
  TempFolder folder;
  tJigAarmData arm = LeftMetricArm();
  tJigUprightData upright = RightUpright();
  ScopedScriptedMessages messages({Answer::No, Answer::No});
  EXPECT_FALSE(SaveAarmFile(arm, folder.File("bad*name"), 2));
  EXPECT_FALSE(SaveUprightFile(upright, folder.File("bad*name"), 1));
  EXPECT_FALSE(SaveAarmFile(arm, folder.File("untitled.arm"), 2));
  EXPECT_FALSE(SaveUprightFile(upright, folder.File("Untitled.fix"), 1));
  // Printing a list of strings escapes the quotes inside them, so the expected text below carries
  // a backslash before each quote. The message names bad*name.arm: the extension is added before
  // the name is judged.
  const std::string shown = ::testing::PrintToString(messages->Messages());
  EXPECT_THAT(shown, HasSubstr("The AArm filename \\\"" + folder.File("bad*name.arm") + "\\\" is not valid"));
  EXPECT_THAT(shown, HasSubstr("Repeat the Save As command with a new filename to save the AArm file."));
  EXPECT_THAT(shown, HasSubstr("Repeat the Save As command with a new filename to save the Upright file."));
  EXPECT_EQ(messages->Questions().size(), 2u);
  EXPECT_THAT(messages->Questions()[1], HasSubstr("This UNTITLED file should be renamed (with Save As) before saving."));
  EXPECT_FALSE(std::filesystem::exists(folder.File("untitled.arm")));
}

TEST(UprightJigFile, WritesVersionFourInFixedColumnsAndReadsItBackByteForByte) {
  TempFolder folder;
  tJigUprightData written = RightUpright();
  ScopedScriptedMessages messages;
  ASSERT_TRUE(SaveUprightFile(written, folder.File("right"), 1));
  const std::string bytes = ReadWholeFile(folder.File("right.fix"));
  // The coordinates of JigP and JigE are copied from the file itself, so this pins the header, the
  // options, the labels and their places, but not those six figures. The search from position 40
  // starts inside the option line, since the header line takes 32 characters, and so finds the end
  // of the options. The figures are covered by the read below.
  EXPECT_EQ(bytes.substr(0, bytes.find("JigE")),
            "VEMO_FIX_FILE_04 Right Upright\r\n"
            "    1    0    0    1   -9   -9   -9   -9   -9   -9   -9   -9   -9\r\n" +
                bytes.substr(bytes.find("\r\n", 40) + 2, 33) + "JigP\r\n" +
                bytes.substr(bytes.find("JigP\r\n") + 6, 33));
  // The wheel line holds the four figures of RightUpright, followed by three unused columns
  // written as -9.999.
  EXPECT_NE(bytes.find("\r\n     1.500     4.000    22.700     6.000     -9.999    -9.999    -9.999\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find(" Jig6\r\n"), std::string::npos);
  EXPECT_NE(bytes.find(" JigJ\r\n|NOTES\r\nUpright note\r\n"), std::string::npos);

  tJigUprightData read = RightUpright();
  read.Notes.clear();
  // Offset, rim width, side and notes are set to other values first, so that the checks below
  // prove they were read.
  read.WheelOffset = read.RimWidth = 0.0;
  read.LeftSide = true;
  ASSERT_TRUE(OpenUprightJigFile(read, folder.File("right")));
  EXPECT_FALSE(read.LeftSide);
  EXPECT_EQ(read.WheelOffset, 1.5);
  EXPECT_EQ(read.RimWidth, 6.0);
  EXPECT_EQ(read.Notes, written.Notes);
  EXPECT_TRUE(Near(FromGeo(read.BodyE), P(0.9, 23.5, 16.0), 1e-3));
  ASSERT_TRUE(SaveUprightFile(read, folder.File("again.fix"), 1));
  EXPECT_EQ(ReadWholeFile(folder.File("again.fix")), bytes);
}

// Versions 1 and 2 share one body here and differ in what the reader takes from it: the 23.5 on
// the last line becomes the tire diameter in version 2, while version 1 leaves the 99.0 that was
// there.
TEST(UprightJigFile, OlderVersionsReadTheirOwnLayout) {
  TempFolder folder;
  const std::string kNines = "   -9   -9   -9   -9   -9   -9   -9   -9   -9   -9";
  // There is no JigP line in this layout, so JigE comes first. The figures stand in loose columns,
  // and the wheel values are spread over two lines: 1.25 and 3.5 are offset and spacer, and the
  // third figure of the last line, 7.5, is the rim width.
  const std::string points = "     1.000      2.000      3.000 JigE\r\n"
                             "     4.000      5.000      6.000 JigB\r\n"
                             "     7.000      8.000      9.000 JigS\r\n"
                             "  111.0 0 0\r\n"
                             "  1.25 3.5\r\n"
                             "  0 0 7.5\r\n";
  const struct {
    int version;
    double tireDiameter;
  } cases[] = {{1, 99.0}, {2, 23.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    WriteWholeFile(folder.File("old.fix"), "VEMO_FIX_FILE_0" + std::to_string(c.version) + " Old upright\r\n    0    1    1    1" + kNines + "\r\n" + points + "  23.5\r\n");
    tJigUprightData jig = RightUpright();
    jig.TireDiameter = 99.0;
    // JigG is not in the old file and must survive the read, whereas JigP, also absent, is set to
    // a zero point.
    const tGeoPoint G = jig.JigG;
    ScopedScriptedMessages messages({Answer::No});
    ASSERT_TRUE(OpenUprightJigFile(jig, folder.File("old.fix")));
    EXPECT_EQ(jig.JigP, tGeoPoint{});
    EXPECT_EQ(jig.JigB, (tGeoPoint{4, 5, 6}));
    EXPECT_EQ(jig.WheelOffset, 1.25);
    EXPECT_EQ(jig.WheelSpacer, 3.5);
    EXPECT_EQ(jig.RimWidth, 7.5);
    EXPECT_EQ(jig.TireDiameter, c.tireDiameter);
    EXPECT_EQ(jig.JigG, G);
    EXPECT_TRUE(jig.Metric && jig.LeftSide);
    EXPECT_EQ(messages->Messages().back(), "This is an old FIXTURE file\nVersion is " + std::to_string(c.version) +
                                               "\nIt does not contain Auxiliary points");
  }
}

// Raises the version digits, characters 14 and 15 of the header, above the current 4 while the
// body keeps the version 4 layout. JigJ stands on the last point line, so finding it right shows
// that the reader went through the whole layout.
TEST(UprightJigFile, AnUndefinedVersionIsAnnouncedAndReadAsTheCurrentOne) {
  TempFolder folder;
  tJigUprightData jig = RightUpright();
  ScopedScriptedMessages messages;
  ASSERT_TRUE(SaveUprightFile(jig, folder.File("v5.fix"), 1));
  std::string bytes = ReadWholeFile(folder.File("v5.fix"));
  bytes.replace(14, 2, "05");
  WriteWholeFile(folder.File("v5.fix"), bytes);
  tJigUprightData read = RightUpright();
  ASSERT_TRUE(OpenUprightJigFile(read, folder.File("v5.fix")));
  EXPECT_TRUE(Near(FromGeo(read.JigJ), FromGeo(jig.JigJ), 1e-3));
  EXPECT_EQ(messages->Messages().back(), "Version 5 is not defined by Dax\nO_Jig_Upright_Unit  OpenUprightJigFile");
}

// A name typed without its extension gets the kind's extension from the file's own
// name, also in a folder whose name holds a period; a folder is refused with one message.
TEST(JigFiles, NamesGetTheirExtensionFromTheFileAndAFolderIsRefused) {
  // Puts the three kinds of file behind the same two calls. The arm and upright entries build a
  // new jig for each call; the fixture entries work on the shared FixtureFile, whose data stays
  // changed after the test.
  struct tJigKind {
    const char* extension;
    std::function<bool(const std::string&)> save, read;
  };
  const tJigKind kinds[] = {
      {".arm", [](const std::string& name) { tJigAarmData jig = LeftMetricArm(); return SaveAarmFile(jig, name, 2); },
       [](const std::string& name) { tJigAarmData jig = LeftMetricArm(); return ReadAarmFile(jig, name); }},
      {".fix",
       [](const std::string& name) { tJigUprightData jig = RightUpright(); return SaveUprightFile(jig, name, 1); },
       [](const std::string& name) { tJigUprightData jig = RightUpright(); return OpenUprightJigFile(jig, name); }},
      {".fix", [](const std::string& name) { return FixtureFile.FixtureData.SaveFixtureData(name, true, 1); },
       [](const std::string& name) { return FixtureFile.FixtureData.ReadFixtureData(name); }},
  };
  for (const tJigKind& kind : kinds) {
    TempFolder folder;
    // The period in the folder name is the point of the test: a search for an extension over the
    // full path would find ".2026/part" and add nothing.
    const std::string cars = folder.File("jigs.2026");
    std::filesystem::create_directory(cars);
    {
      ScopedScriptedMessages messages;
      ASSERT_TRUE(kind.save(cars + "/part")) << kind.extension;
      EXPECT_TRUE(std::filesystem::is_regular_file(cars + "/part" + kind.extension)) << kind.extension;
      EXPECT_TRUE(kind.read(cars + "/part")) << kind.extension;
    }
    // Empties the folder again, so that the last check can show that the refused names wrote
    // nothing into it.
    std::filesystem::remove(cars + "/part" + kind.extension);
    // One name ends in a slash and so has no file part; the other has "..", which is a folder.
    // Both contain periods that must not pass for an extension.
    for (const std::string& name : {cars + "/", cars + "/.."}) {
      ScopedScriptedMessages messages;
      EXPECT_FALSE(kind.save(name)) << kind.extension << " " << name;
      EXPECT_FALSE(kind.read(name)) << kind.extension << " " << name;
      EXPECT_EQ(messages->Messages().size(), 2u) << kind.extension << " " << name;  // one for each
      EXPECT_TRUE(messages->Questions().empty()) << kind.extension << " " << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(cars)) << kind.extension;
  }
}
