#pragma once
// What the tools remember between their openings while the program runs: the folder
// the vicinity check searched last and the window state of the transform-points tool.
// Neither is kept in the settings file.

#include <string>

struct tToolsState {
  std::string VicinityFolder;       // empty until a folder is chosen
  std::string TransformFormState;   // the transform-points window's state string
  void Reset() { *this = tToolsState{}; }
};
extern tToolsState ToolsState;
