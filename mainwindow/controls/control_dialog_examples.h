#pragma once
// The teaching examples of the geometry control dialog's Explanations page: each shows
// one suspension topic by switching on the values and parts that illustrate it (over
// the minimum packages, or the maximum ones), highlighting the part it is about, and
// naming the definition text that explains it.

#include <optional>
#include <string>
#include <vector>

#include "geometry/display_options.h"

// The examples as the page lists them.
const std::vector<std::string>& ExampleItems();
// Applies example `item` to the options; the number of its definition text (0 none).
int ApplyExample(int item, TGeoDisplayOptionsRecord& o);
// The help topic of a definition; none for a definition without one.
std::optional<int> ExampleHelpContext(int definition);
