#include "geometry/geometry_value_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "geometry/geometry_record.h"

// A new row must keep every line whole: six fields in order, each record member carried
// once, and a field without a member written as a filler.
TEST(ValueFields, EveryLineHoldsSixFieldsInOrderAndEveryMemberOnce) {
  std::vector<double TSuspensionGeometryRecord::*> members;
  for (const tValueLine line : kValueLines) {
    std::vector<int> positions;
    for (const auto& field : ValueFields()) {
      if (field.Line != line) continue;
      positions.push_back(field.Position);
      if (!field.Member) {
        EXPECT_EQ(field.Filler, -1.0) << ValueLineName(line) << " field " << field.Position;
        continue;
      }
      EXPECT_EQ(std::find(members.begin(), members.end(), field.Member), members.end())
          << ValueLineName(line) << " field " << field.Position;
      members.push_back(field.Member);
      EXPECT_EQ(&ValueFieldOf(field.Member), &field);
    }
    EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 5, 6})) << ValueLineName(line);
  }
  // Every side value but the steering box's sign, which the reader sets, is carried.
  for (const auto member : kSideValueBlock) {
    if (member == &TSuspensionGeometryRecord::Steering_Box_Sign) continue;
    EXPECT_NE(std::find(members.begin(), members.end(), member), members.end());
  }
}

TEST(SpringSections, TheRightAndLeftSpringsComeFirstAndEverySpringOnce) {
  const auto sections = SpringSections();
  ASSERT_EQ(sections.size(), 7u);
  EXPECT_FALSE(sections[0].Optional());
  EXPECT_FALSE(sections[1].Optional());
  std::vector<tSpringForces TSuspensionGeometryRecord::*> springs;
  for (const auto& section : sections) {
    EXPECT_EQ(std::find(springs.begin(), springs.end(), section.Spring), springs.end()) << section.HeadStep;
    springs.push_back(section.Spring);
    // Only the springs of the VEMO_POINT2 section keep a rate of the record in their head line.
    EXPECT_EQ(section.Second == nullptr, section.Optional()) << section.HeadStep;
    EXPECT_EQ(section.AbsentName == nullptr, !section.Optional()) << section.HeadStep;
  }
}
