/*
 * Saves springs to .spr files in a temporary folder, reads them back, and compares bytes, fields
 * and message texts. Two builders make the springs, the second extending the first. A
 * ScopedScriptedMessages object is set up before the saves and reads, because it collects the
 * messages and answers the questions they raise. The rules held here are that a save followed by a
 * read loses nothing, and that a refused read leaves the spring as it was.
 */
#include <gtest/gtest.h>

#include "geometry/spring_forces.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

tSpringForces CoilSpring() {
  tSpringForces spring = NamedSpring("Right spring");
  spring.SetSimpleRate(250);
  spring.UseCompound = true;
  spring.StoreSpringPortion("Coil", 0, 1.5, 300);
  return spring;
}

// Both tables hold positive and negative displacements, so a lost minus sign would show. The
// compound values fit the three decimals the file gives them, which lets the round trip compare
// exactly; a rate of 150.0005 could not come back unchanged.
tSpringForces SpringWithBumpRubbers() {
  tSpringForces spring = CoilSpring();
  spring.StoreSpringPortion("Soft", 0, -1, 150.5);
  spring.SetAdjustOffset(0.125);
  spring.UseBumpRubbers = true;
  // The array has to exist first: without it StoreBumpRubber only warns and stores nothing.
  spring.CreateBumpSteer();
  spring.StoreBumpRubber("ext one", 1, 2, 900);
  spring.StoreBumpRubber("ext two", 2, 2.5, 1800);
  spring.StoreBumpRubber("comp", -0.5, -1.25, 2500);
  return spring;
}

}  // namespace

TEST(SpringFile, WritesHeaderSettingsAndPortionsInFixedColumns) {
  ScopedScriptedMessages script;
  TempFolder folder;
  tSpringForces spring = CoilSpring();
  // The name is given without an extension. The save completes it to coil.spr, and SpringFileName
  // then holds the completed name.
  ASSERT_TRUE(spring.SaveSpringFile(folder.File("coil")));
  const std::string name = folder.File("coil.spr");
  EXPECT_EQ(spring.SpringFileName, name);
  // The second line carries last indexes, not numbers of portions: its leading 0 stands for the
  // single portion Coil, and -1 says there are no bump rubbers.
  EXPECT_EQ(ReadWholeFile(name), "VEMO_SPR_FILE_01 Right spring\r\n"
                                 "    0    1    0    0        -1   -9   -9   -9\r\n"
                                 "   250.000   0.00000 |" + name + "|\r\n"
                                 "     0.000     1.500        300.000 Coil|\r\n"
                                 "|End\r\n");
  EXPECT_TRUE(script->Messages().empty());
}

TEST(SpringFile, RoundTripKeepsEveryValueAndEveryByte) {
  // The one Yes is used by the second save, which finds the file already there. The first save and
  // the read ask nothing, so exactly one question is counted at the end.
  ScopedScriptedMessages script({Answer::Yes});
  TempFolder folder;
  const std::string name = folder.File("front.spr");
  tSpringForces written = SpringWithBumpRubbers();
  ASSERT_TRUE(written.SaveSpringFile(name));
  const std::string bytes = ReadWholeFile(name);
  EXPECT_NE(bytes.find("\r\n|Bump\r\n"), std::string::npos);

  tSpringForces read = NamedSpring("Other");
  ASSERT_TRUE(read.ReadSpringFile(name));
  EXPECT_EQ(read.Name, written.Name);
  EXPECT_EQ(read.UseCompound, written.UseCompound);
  EXPECT_EQ(read.UseBumpRubbers, written.UseBumpRubbers);
  EXPECT_DOUBLE_EQ(read.SimpleRate, written.SimpleRate);
  EXPECT_DOUBLE_EQ(read.AdjustOffset, written.AdjustOffset);
  EXPECT_EQ(read.LastPortion, written.LastPortion);
  EXPECT_EQ(read.LastBumpPortion, written.LastBumpPortion);
  // LastPortion is an index, so the loop includes it; for an empty table it is -1 and the loop
  // would not run.
  for (int i = 0; i <= written.LastPortion; ++i) EXPECT_EQ(read.Portions[i], written.Portions[i]) << i;
  for (int i = 0; i <= written.LastBumpPortion; ++i) EXPECT_EQ(read.BumpPortions[i], written.BumpPortions[i]) << i;
  // The extension line joins both extension rubbers: 1.000 to 2.500 spans them, and 1800 is the
  // higher of the rates 900 and 1800.
  EXPECT_EQ(script->Messages().back(),
            "Opened " + name + "\nName_of_Spring Right spring\nSimpleRate   250.000\nAdjust Offset     0.125\n"
            "Compound 1  max rate   300.000\n"
            "Bump rubber extension 2  max rate  1800.000  Displace     1.000 to      2.500\n"
            "Bump rubber compress  2  max rate  2500.000  Displace    -0.500 to     -1.250");

  // Saving what was read over the same file writes the same bytes (after the overwrite question).
  ASSERT_TRUE(read.SaveSpringFile(name));
  EXPECT_EQ(ReadWholeFile(name), bytes);
  EXPECT_EQ(script->Questions().size(), 1u);
}

TEST(SpringFile, ASpringWithoutBumpRubbersSummarisesNoForces) {
  ScopedScriptedMessages script;
  TempFolder folder;
  tSpringForces spring = CoilSpring();
  ASSERT_TRUE(spring.SaveSpringFile(folder.File("coil.spr")));
  ASSERT_TRUE(spring.ReadSpringFile(folder.File("coil.spr")));
  const std::string summary = script->Messages().back();
  EXPECT_NE(summary.find("\nBump rubber extension No extension forces\n"), std::string::npos);
  EXPECT_TRUE(summary.ends_with("\nBump rubber compress  No compression forcces"));
}

TEST(SpringFile, BadFilesAreRefusedAndLeaveTheSpringUnchanged) {
  const std::string good = "VEMO_SPR_FILE_01 Coil\r\n"
                           "    1    1    0    0        -1   -9   -9   -9\r\n"
                           "   250.000   0.00000 |coil.spr|\r\n"
                           "     0.000     1.500        300.000 One|\r\n"
                           "     1.500     3.000        600.000 Two|\r\n"
                           "|End\r\n";
  struct Case {
    const char* what;
    std::string contents;
  };
  // The replacements have the length of the text they replace, so the columns after them stay in
  // place. The indexes 10 and 5001 are one past the highest allowed, 9 and 5000. A last bump index
  // of 0 announces one bump rubber, but no line for it follows.
  const Case cases[] = {
      {"missing file", ""},
      {"truncated", good.substr(0, good.find("     1.500"))},
      {"truncated before the end line", good.substr(0, good.find("|End"))},
      {"wrong header", "VEMO_PTH_FILE_01 Coil\r\n" + good.substr(good.find("\r\n") + 2)},
      {"non-numeric count", "VEMO_SPR_FILE_01 Coil\r\n    x    1    0    0        -1   -9   -9   -9\r\n"},
      {"non-numeric rate", std::string(good).replace(good.find("300.000"), 7, "3O0.000")},
      {"too many portions", std::string(good).replace(good.find("    1    1"), 5, "   10")},
      {"too many bump rubbers", std::string(good).replace(good.find("       -1"), 9, "     5001")},
      {"bump rubbers without their line", std::string(good).replace(good.find("       -1"), 9, "        0")},
  };
  for (const auto& c : cases) {
    ScopedScriptedMessages script;  // the header question takes its safe answer: No
    TempFolder folder;
    const std::string name = folder.File("bad.spr");
    // The missing file case must leave nothing on disk; writing its contents would create an empty
    // file, which is a different case.
    if (std::string(c.what) != "missing file") WriteWholeFile(name, c.contents);
    tSpringForces spring = CoilSpring();
    const tSpringForces before = spring;
    EXPECT_FALSE(spring.ReadSpringFile(name)) << c.what;
    EXPECT_EQ(spring.Name, before.Name) << c.what;
    EXPECT_EQ(spring.LastPortion, before.LastPortion) << c.what;
    EXPECT_EQ(spring.Portions, before.Portions) << c.what;
    EXPECT_DOUBLE_EQ(spring.SimpleRate, before.SimpleRate) << c.what;
    // The case with the index 5001 would show here if the read created the bump array before it
    // refused the file.
    EXPECT_FALSE(spring.BumpArrayCreated) << c.what;
    // Calling back() on an empty list is undefined, so the test stops here when no message came.
    ASSERT_FALSE(script->Messages().empty()) << c.what;
    EXPECT_EQ(script->Messages().back(), "Failed to open " + name) << c.what;
  }

  // The undamaged text must be accepted, otherwise the refusals above would prove nothing about
  // the damage. The file name inside it, coil.spr, differs from the file being read, and that is
  // no reason to refuse it.
  ScopedScriptedMessages script;
  TempFolder folder;
  WriteWholeFile(folder.File("good.spr"), good);
  tSpringForces spring = CoilSpring();
  ASSERT_TRUE(spring.ReadSpringFile(folder.File("good.spr")));
  EXPECT_EQ(spring.Portions[1].PortionName, "Two");
}

// An extension other than .spr is refused, not corrected, and the refused name must not end up in
// SpringFileName.
TEST(SpringFile, AnInvalidNameIsRefused) {
  ScopedScriptedMessages script;
  TempFolder folder;
  tSpringForces spring = CoilSpring();
  const std::string name = folder.File("coil.sprx");
  EXPECT_FALSE(spring.SaveSpringFile(name));
  EXPECT_EQ(script->Messages().back(), "The Spring filename \"" + name +
                                           "\" is not valid\nRepeat the Save As command with a new filename to "
                                           "save the Spring file.");
  EXPECT_EQ(spring.SpringFileName, "");
}
