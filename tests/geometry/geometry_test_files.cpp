/*
 * Supplies the file-text edits and the record comparison that the geometry tests share. Texts are
 * split into bare lines, edited and joined again with "\r\n", which lets a test derive an altered
 * or older file from a good one. The comparison walks the option, value and spring tables, so a
 * field added to a table is compared without a change here.
 */
#include "tests/geometry/geometry_test_files.h"

#include <gtest/gtest.h>

#include "geometry/geometry_option_fields.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_value_fields.h"

std::string DemoFixturePath(bool pitmanArm) {
  return std::string(ZARIRIZ_TEST_DATA) + (pitmanArm ? "/geometry/demo89.gem" : "/geometry/demo88.gem");
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // A text that ends in a line end yields no extra empty line, and a last line without one is
  // still kept: "a\r\nb" gives "a" and "b", and an empty text gives none.
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // The expectation above does not stop the function, so this check keeps replace from throwing on
  // npos; the text then comes back unchanged.
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string WithoutLinesStarting(const std::string& text, const std::string& start) {
  std::vector<std::string> kept;
  for (const auto& line : SplitLines(text))
    if (!line.starts_with(start)) kept.push_back(line);
  return JoinLines(kept);
}

std::string OlderVersionText(std::vector<std::string> lines, int version) {
  // Exactly two characters are replaced, so 5 is written as "05" and the rest of the header keeps
  // its columns.
  lines[0].replace(14, 2, std::string(version < 10 ? "0" : "") + std::to_string(version));
  // Index 4 goes before index 3, as erasing index 3 first would move Want3 down to it. Version 5
  // loses one line, version 2 both.
  if (version < 6) lines.erase(lines.begin() + 4);  // Want3
  if (version < 3) lines.erase(lines.begin() + 3);  // Want2
  return JoinLines(lines);
}

#define EXPECT_FIELD(field) EXPECT_EQ(actual.field, expected.field) << #field

void ExpectSameFilePart(const TSuspensionGeometryRecord& actual, const TSuspensionGeometryRecord& expected) {
  EXPECT_FIELD(Description);
  for (int n = 0; n <= MaxPointNumber; ++n) EXPECT_EQ(actual.Points[n], expected.Points[n]) << "point " << n;
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(actual.Data_Description[k], expected.Data_Description[k]) << "note " << k;
  // Type, Want1, Want2, Want3 and Attach lines, and what the reader derives from them.
  for (const auto& field : OptionFields()) {
    const std::string where = "option line " + std::to_string(static_cast<int>(field.Line)) + " field " +
                              std::to_string(field.Position);
    if (field.Flag) {
      EXPECT_EQ(actual.*field.Flag, expected.*field.Flag) << where;
    }
    if (field.Code) {
      EXPECT_EQ(actual.*field.Code, expected.*field.Code) << where;
    }
  }
  EXPECT_FIELD(Want_Sketch);
  // Value1 to Value9, and the side value the reader sets.
  for (const auto& field : ValueFields()) {
    if (field.Member) {
      EXPECT_EQ(actual.*field.Member, expected.*field.Member)
          << ValueLineName(field.Line) << " field " << field.Position;
    }
  }
  EXPECT_FIELD(Steering_Box_Sign);
  EXPECT_FIELD(Fixture_Values_Present);
  EXPECT_FIELD(FIX_Extra);
  EXPECT_FIELD(SKP);
  for (const auto& section : SpringSections()) {
    const tSpringForces& a = actual.*section.Spring;
    const tSpringForces& e = expected.*section.Spring;
    if (section.Second) {
      EXPECT_EQ(actual.*section.Second, expected.*section.Second) << e.Name;
    }
    if (e.HasSpring()) {  // a spring out of use is not carried
      EXPECT_EQ(a.Name, e.Name);
    }
    // Rates and portions are compared even when the expected spring is out of use.
    EXPECT_EQ(a.UseCompound, e.UseCompound) << e.Name;
    EXPECT_EQ(a.GetSimpleRate(), e.GetSimpleRate()) << e.Name;
    for (int i = 0; i < kSpringPortionCount; ++i) {
      double az, at, ar, ez, et, er;
      std::string an, en;
      a.GetSpringPortion(i, az, at, ar, an);
      e.GetSpringPortion(i, ez, et, er, en);
      EXPECT_EQ(std::tie(az, at, ar, an), std::tie(ez, et, er, en)) << e.Name << " portion " << i;
    }
  }
  // Looks at actual alone: none of these may be set, whatever expected holds.
  EXPECT_FALSE(actual.Have_PitmanArm || actual.Have_RightFix || actual.Have_LeftLower || actual.Have_RearAxleJig);
}
