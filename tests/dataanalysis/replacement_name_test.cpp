// Channel-name files: what a user's .nam file gives each channel, and that a saved file
// reads back to the same names and factors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataanalysis/replacement_name.h"
#include "platform/scripted_messages.h"
#include "tests/support/temp_folder.h"

using platform::Answer;
using platform::ScopedScriptedMessages;
using testing_support::ReadWholeFile;
using testing_support::TempFolder;
using testing_support::WriteWholeFile;

namespace {

// The channels SPEED, RPM and THROTTLE, each exported under its own name.
tReplacementName ThreeChannels() {
  tReplacementName names;
  // Gives the table its size, so it has to come before SetName, which refuses a number outside 1
  // to 3.
  names.Init(3);
  const char* channels[] = {"SPEED", "RPM", "THROTTLE"};
  for (int i = 1; i <= 3; ++i) names.SetName(i, channels[i - 1], channels[i - 1], 1.0, 0.0);
  return names;
}

// Builds a file as the reader expects it: a heading with the version and, after a blank, the
// description, then one line per channel, each ended by CR LF.
std::string NameFile(const std::string& version, const std::vector<std::string>& lines) {
  std::string text = "VEMO_REP_FILE_" + version + " Lap names\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

struct tEntry {
  std::string out;
  double multiple, additive;
};

// Compares the factors to within a few units in the last place; a test that needs the exact value
// compares it itself. The channel number i counts from 1.
void ExpectEntry(const tReplacementName& names, int i, const tEntry& expected, const std::string& label) {
  EXPECT_EQ(names.Entry(i).OutName, expected.out) << label;
  EXPECT_DOUBLE_EQ(names.Entry(i).Multiple, expected.multiple) << label;
  EXPECT_DOUBLE_EQ(names.Entry(i).Additive, expected.additive) << label;
}

}  // namespace

TEST(ReplacementNameTest, LinesOfAFileGiveTheirChannelsNamesAndFactors) {
  struct tCase {
    const char* label;
    std::string version;
    std::string line;
    tEntry speed;  // what channel SPEED gets
  };
  // The channel name ends at the first blank, so "SPEED|Vkph" names no channel. In version 02 bars
  // part the output name, multiplier and additive, and a missing value stays 1 or 0. In version 01
  // the whole rest is the output name, bars included.
  const tCase cases[] = {
      {"bars with both values", "02", "SPEED |Vkph|2|1", {"Vkph", 2.0, 1.0}},
      {"as the writer lays it out", "02", "SPEED       |Vkph         |     1.609 |      0.000", {"Vkph", 1.609, 0.0}},
      {"output name only", "02", "SPEED |Vkph", {"Vkph", 1.0, 0.0}},
      {"a value without its second bar is the multiplier", "02", "SPEED |Vkph |2.5", {"Vkph", 2.5, 0.0}},
      {"version 1: the name after the blanks", "01", "SPEED   Vkph", {"Vkph", 1.0, 0.0}},
      {"version 1 ignores bars", "01", "SPEED Vkph|2|1", {"Vkph|2|1", 1.0, 0.0}},
      {"names match case and length", "02", "speed |Vkph|2|1", {"", 1.0, 0.0}},
      {"a line without a blank names nothing", "02", "SPEED|Vkph", {"", 1.0, 0.0}},
  };
  for (const tCase& c : cases) {
    TempFolder folder;
    ScopedScriptedMessages messages;
    const std::string file = folder.File("lap.nam");
    // A line of an earlier channel must not leak its values into SPEED's.
    WriteWholeFile(file, NameFile(c.version, {c.version == "02" ? "RPM |Engine|3|4" : "RPM Engine", c.line}));
    // SPEED starts with itself as output name, so the empty name expected in the last two cases
    // shows that reading clears what the file does not give.
    tReplacementName names = ThreeChannels();
    ASSERT_TRUE(names.ReadFileName(file)) << c.label;
    ExpectEntry(names, 1, c.speed, c.label);
    // Version 01 carries no factors, so RPM keeps 1 and 0 there, against 3 and 4 in version 02.
    ExpectEntry(names, 2, {"Engine", c.version == "02" ? 3.0 : 1.0, c.version == "02" ? 4.0 : 0.0}, c.label);
    ExpectEntry(names, 3, {"", 1.0, 0.0}, c.label);  // not in the file: not exported
    EXPECT_EQ(names.GetDescription(), "Lap names") << c.label;
    // A line that matches no channel, such as "speed", is passed over without a message.
    EXPECT_TRUE(messages->Texts().empty()) << c.label;
  }
}

TEST(ReplacementNameTest, BadNumbersKeepTheDefaultsAndAreListedInOneMessage) {
  TempFolder folder;
  ScopedScriptedMessages messages;
  const std::string file = folder.File("bad.nam");
  // One bad value does not spoil its line: RPM takes the multiplier 2 and only x7 falls back to 0.
  // The good line after both is still read.
  WriteWholeFile(file, NameFile("02", {"SPEED |Vkph |abc | 0", "RPM |Engine| 2 | x7", "THROTTLE |Pedal|3|1"}));
  tReplacementName names = ThreeChannels();
  ASSERT_TRUE(names.ReadFileName(file));
  ExpectEntry(names, 1, {"Vkph", 1.0, 0.0}, "bad multiplier");
  ExpectEntry(names, 2, {"Engine", 2.0, 0.0}, "bad additive");
  ExpectEntry(names, 3, {"Pedal", 3.0, 1.0}, "good line");
  // Two bad numbers on two lines, yet one message. It quotes them without their blanks: " x7" is
  // said as "x7".
  ASSERT_EQ(messages->Messages().size(), 1u);
  const std::string said = messages->Messages()[0];
  EXPECT_NE(said.find("OOP_Name has Rcode(Mult)=1 and strX=\"abc\""), std::string::npos) << said;
  EXPECT_NE(said.find("OOP_Name has Rcode(Add)=1 and strX=\"x7\""), std::string::npos) << said;
}

TEST(ReplacementNameTest, ASavedFileReadsBackToTheSameNamesAndExactFactors) {
  TempFolder folder;
  ScopedScriptedMessages messages;
  tReplacementName names = ThreeChannels();
  names.SetName(1, "SPEED", "Vkph", 1.609, 0.0);
  names.SetName(2, "RPM", "   ", 1.0, 0.0);  // blank: not exported, no line
  // Needs more than three decimals: 0.0254 would come back as 0.025, and -1/3 has no finite
  // decimal form. The output name holds a blank, which must not end it.
  names.SetName(3, "THROTTLE", "lap time&x", 0.0254, -1.0 / 3.0);
  names.SetDescription("Metric laps");
  const std::string file = folder.File("round.nam");
  ASSERT_TRUE(names.SaveFileName(file));

  const std::string text = ReadWholeFile(file);
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "VEMO_REP_FILE_02 Metric laps");
  // Three decimals hold 1.609 and keep the layout the reader expects.
  EXPECT_NE(text.find("SPEED       |Vkph         |     1.609 |      0.000\r\n"), std::string::npos) << text;
  // The blank output name leaves RPM out of the file altogether, which is why it reads back as not
  // exported.
  EXPECT_EQ(text.find("RPM"), std::string::npos);

  // A fresh table, so that what is checked below can only come from the file.
  tReplacementName again = ThreeChannels();
  ASSERT_TRUE(again.ReadFileName(file));
  ExpectEntry(again, 1, {"Vkph", 1.609, 0.0}, "SPEED");
  ExpectEntry(again, 2, {"", 1.0, 0.0}, "RPM");
  EXPECT_EQ(again.Entry(3).OutName, "lap time&x");
  // EXPECT_EQ on purpose: the factor must come back to the last bit, not just close to it.
  EXPECT_EQ(again.Entry(3).Multiple, 0.0254);
  EXPECT_EQ(again.Entry(3).Additive, -1.0 / 3.0);
  EXPECT_EQ(again.GetDescription(), "Metric laps");

  // The grid's texts carry the exact value too.
  std::string var, out, multiple, additive;
  EXPECT_TRUE(again.GetName(3, var, out, multiple, additive));
  EXPECT_EQ(multiple, "  0.0254");
  // False marks a channel that is not exported, but the texts are filled all the same, here with
  // the default multiplier.
  EXPECT_FALSE(again.GetName(2, var, out, multiple, additive));
  EXPECT_EQ(multiple, "   1.000");
}

TEST(ReplacementNameTest, ARefusedHeaderBlanksEveryNameAndSaysSoOnce) {
  TempFolder folder;
  ScopedScriptedMessages messages{Answer::No};  // "not the expected version": do not go on
  const std::string file = folder.File("other.nam");
  WriteWholeFile(file, "VEMO_MAP_FILE_04 not a name file\r\nSPEED |Vkph|2|1\r\n");
  tReplacementName names = ThreeChannels();
  // True although the user said No: the file could be read, only its heading was refused. The
  // result is a table with blank names, and the well-formed SPEED line is not used.
  ASSERT_TRUE(names.ReadFileName(file));
  for (int i = 1; i <= 3; ++i) ExpectEntry(names, i, {"", 1.0, 0.0}, "channel " + std::to_string(i));
  EXPECT_EQ(messages->Questions().size(), 1u);
  EXPECT_EQ(messages->Messages().size(), 1u);
}

TEST(ReplacementNameTest, AFileThatCannotBeReadChangesNothing) {
  TempFolder folder;
  ScopedScriptedMessages messages;
  tReplacementName names = ThreeChannels();
  // Values unlike the defaults, so that a reset to 1 and 0 would show.
  names.SetName(1, "SPEED", "Vkph", 2.0, 1.0);
  EXPECT_FALSE(names.ReadFileName(folder.File("missing.nam")));
  ExpectEntry(names, 1, {"Vkph", 2.0, 1.0}, "kept");
  EXPECT_TRUE(names.Entry(1).Assigned);
  const std::string empty = folder.File("empty.nam");
  WriteWholeFile(empty, "");
  // An empty file has no heading line and counts as unreadable: false is returned and no question
  // about the version clears the names.
  EXPECT_FALSE(names.ReadFileName(empty));
  ExpectEntry(names, 1, {"Vkph", 2.0, 1.0}, "kept after an empty file");
}

TEST(ReplacementNameTest, ABadIndexIsSaidAndChangesNothing) {
  ScopedScriptedMessages messages;
  tReplacementName names = ThreeChannels();
  // 0 and 4 lie just outside the valid 1 to 3 on either side. Each call adds its own message and
  // returns without storing anything.
  names.SetName(0, "X", "Y", 2.0, 2.0);
  names.SetName(4, "X", "Y", 2.0, 2.0);
  EXPECT_EQ(messages->Messages(),
            (std::vector<std::string>{"OOP_Name ERROR in SequenceNumber 0", "OOP_Name ERROR in SequenceNumber 4"}));
  ExpectEntry(names, 1, {"SPEED", 1.0, 0.0}, "first");
}
