#pragma once
// What the shaded 3-D window keeps for the life of the program: its form state string
// (window state and bounds), whether the minimum-size question is still asked, and how it
// finds the prime surface that the solver built for a record. Until the solver's surface
// sets are installed the source finds none and the window shows its own stores only.

#include <string>

struct TSuspensionGeometryRecord;
struct t3DsurfaceDraw;

struct tRenderWindowState {
  std::string FormState;
  // The program's "UpOnChange" setting: a typed value applies at once, not on leaving the box.
  bool UpOnChange = false;
  // The prime surface of a solved record (shared with the file's model), or null.
  t3DsurfaceDraw* (*PrimeSurfaceOf)(const TSuspensionGeometryRecord&) = nullptr;

  void Reset() { *this = tRenderWindowState{}; }
};

extern tRenderWindowState RenderWindowState;
