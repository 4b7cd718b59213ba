#pragma once
// The state string of a form: its window state and bounds between openings and runs,
// such as "State=NORMAL|FormSize=120,80,640,480". Items are "key=value" texts separated
// by "|"; "State" (MAX, MIN or NORMAL) and "FormSize" (left,top,width,height) are read
// into fields, every other item is carried through unchanged.

#include <cstdint>
#include <string>
#include <vector>

struct tParameterString {
  bool HasFormSize = false;
  std::uint8_t State = 0;  // 0 normal, 1 minimised, 2 maximised
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::vector<std::string> Items;  // between Init and Done
  std::string LastValue;           // value of the item FindParameter found last

  // Parses the string. Fields without an item in it keep their previous values.
  void Init(const std::string& stateString);
  // Number (from 1) of the first item that begins with the key and holds "=", or -1.
  std::int32_t FindParameter(const std::string& key);
  // Composes the string from the fields and the other items, and frees the items.
  void Done(std::string& stateString);
};
