/*
 * Splits a form's state string into items, reads the window state and bounds from them, and later
 * joins everything into one string again. Init fills Items and relies on FindParameter, which
 * hands over the text it found through LastValue. Done writes the fields first and the remaining
 * items after them, then empties Items, so another Init must come before the next Done if those
 * items are to be carried along.
 */
#include "core/parameter_string.h"

#include "core/text_routines.h"
#include "core/trace.h"

namespace {

// Takes the text before the next comma into `field` (when it reads as an integer) and
// moves past the comma; false when no comma follows.
bool TakeCommaPart(std::string& rest, std::int32_t& field) {
  const auto comma = rest.find(',');
  if (comma == std::string::npos) return false;
  TextToInteger(rest.substr(0, comma), field);
  rest.erase(0, comma + 1);
  return true;
}

}  // namespace

void tParameterString::Init(const std::string& stateString) {
  Trace("O_Parms tParameterString.Init");
  Items.clear();
  std::string rest = stateString;
  while (!rest.empty()) {
    const auto bar = rest.find('|');
    Items.push_back(rest.substr(0, bar));
    // A bar at the very end leaves rest empty and adds no item, while two bars in a row add an
    // empty one.
    rest = bar == std::string::npos ? std::string() : rest.substr(bar + 1);
  }

  if (FindParameter("State") > 0) {
    if (LastValue.find("MAX") != std::string::npos)
      State = 2;
    else if (LastValue.find("MIN") != std::string::npos)
      State = 1;
    else if (LastValue.find("NOR") != std::string::npos)
      State = 0;
  }

  HasFormSize = FindParameter("FormSize") > 0;
  if (HasFormSize) {
    std::string rest = LastValue;
    // Stops at the first missing comma: "120,80" sets Left to 120 and leaves Top, Width and Height
    // as they were.
    if (TakeCommaPart(rest, Left) && TakeCommaPart(rest, Top) && TakeCommaPart(rest, Width))
      TextToInteger(rest, Height);
  }
}

std::int32_t tParameterString::FindParameter(const std::string& key) {
  for (std::size_t i = 0; i < Items.size(); ++i) {
    const std::string& item = Items[i];
    const auto equals = item.find('=');
    // rfind from position 0 tests only the start of the item, so a key inside a value does not
    // match.
    if (item.rfind(key, 0) == 0 && equals != std::string::npos) {
      LastValue = item.substr(equals + 1);
      return static_cast<std::int32_t>(i + 1);
    }
  }
  return -1;
}

void tParameterString::Done(std::string& stateString) {
  Trace("O_Parms tParameterString.Done");
  switch (State) {
    case 2: stateString = "State=MAX|"; break;
    case 1: stateString = "State=MIN|"; break;
    case 0: stateString = "State=NORMAL|"; break;
    default: stateString.clear();
  }
  if (HasFormSize)
    stateString += "FormSize=" + std::to_string(Left) + "," + std::to_string(Top) + "," + std::to_string(Width) + "," +
                   std::to_string(Height);
  // Empty items carry nothing; keeping them would add one more "|" at every round trip.
  for (const auto& item : Items)
    if (!item.empty() && item.find("FormSize") == std::string::npos && item.find("State") == std::string::npos)
      stateString += "|" + item;
  Items.clear();
}
