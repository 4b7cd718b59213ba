#include "geometry/geometry_option_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "geometry/geometry_record.h"

// A new row must keep every line whole: twelve fields in order (and the suspension type
// before those of the Type line), each record member carried once.
TEST(OptionFields, EveryLineHoldsTwelveFieldsInOrderAndEveryMemberOnce) {
  const tOptionLine lines[] = {tOptionLine::Type, tOptionLine::Want1, tOptionLine::Want2, tOptionLine::Want3,
                               tOptionLine::Attach};
  // Member pointers have no order: kept in lists.
  std::vector<bool TSuspensionGeometryRecord::*> flags;
  std::vector<int TSuspensionGeometryRecord::*> codes;
  const auto once = [](auto& seen, auto member) {
    const bool first = std::find(seen.begin(), seen.end(), member) == seen.end();
    seen.push_back(member);
    return first;
  };
  for (const tOptionLine line : lines) {
    std::vector<int> positions;
    for (const auto& field : OptionFields()) {
      if (field.Line != line) continue;
      positions.push_back(field.Position);
      EXPECT_EQ(field.Width, 5);
      if (field.Flag) {
        EXPECT_TRUE(once(flags, field.Flag)) << field.Position;
      }
      if (field.Code) {
        EXPECT_TRUE(once(codes, field.Code)) << field.Position;
      }
    }
    std::vector<int> expected;
    for (int p = line == tOptionLine::Type ? 0 : 1; p <= kOptionLineFields; ++p) expected.push_back(p);
    EXPECT_EQ(positions, expected) << static_cast<int>(line);
  }
  EXPECT_EQ(OptionLineFirstVersion(tOptionLine::Type), 1);
  EXPECT_EQ(OptionLineFirstVersion(tOptionLine::Want2), 3);
  EXPECT_EQ(OptionLineFirstVersion(tOptionLine::Want3), 6);
  EXPECT_EQ(OptionLineFirstVersion(tOptionLine::Attach), 1);
}
