#pragma once
// The replay of the open track map in the main window: each map point becomes a
// position (ride and roll, or the solve-for targets of the map-analysis settings, with
// the steering when it is on), is solved and drawn, and may be written as a numbered
// JPEG frame. The replay runs in the delay timer (state 2); the map panel, the mouse on
// the map and the replay buttons move it by hand. The map boxes draw from MapView: the
// map, the cursor at the current point and the labels of the point last processed.

#include <string>
#include <vector>

#include "mainwindow/state/main_window_hooks.h"

namespace platform {
class Canvas;
}

// Where a label of the map point stands in the map box.
enum class tMapLabelPlace { PointLine, LeftEdge, TopLeft, TopRight, BottomLeft, BottomRight };
struct tMapPointLabel {
  tMapLabelPlace Place;
  std::string Text;
};

// What the map boxes and the map panel show.
struct tMapView {
  bool CursorShown = false;
  bool DrawPending = false;     // the map is drawn anew at the next step
  bool DisplayChosen = true;    // a map display was chosen (Data/Maps)
  bool FlyingCarpet = false;    // the flying carpet shows the predicted travels too
  bool UnknownPickSaid = false;  // an unknown display pick has been said for this choice
  int MapsOpened = 0;            // maps opened so far: a new map is never an old one's picture
  std::string MapEditText = "  0";
  std::vector<tMapPointLabel> Labels;

  void Reset() { *this = tMapView{}; }
};
extern tMapView MapView;

// The map boxes' drawing: the map, the cursor at MapCurrentPoint while shown, the labels.
void DrawMapBox(platform::Canvas& canvas, int width, int height);
// The same in two layers: the track, which stays as it is from one replay step to the
// next and may be drawn once for all of them while MapTrackKey gives the same key, and
// the cursor and labels, which move, drawn over a picture of the track.
void DrawMapTrack(platform::Canvas& canvas, int width, int height);
void DrawMapMarks(platform::Canvas& canvas, int width, int height);
std::string MapTrackKey(int width, int height);

// One map point solved and shown as the map-analysis settings say.
void ProcessMapPoint(int p, tMainWindowHooks& hooks);

// Frame n of a replay written as <stem><nnnn>.JPG of the JPEG file name f. A frame
// number above 9999 or a failed save is said once and ends the JPEG output.
void SaveJpegFrame(const std::string& f, int n, tMainWindowHooks& hooks);

// The map replay's settings and, with start, the replay itself (demonstration sets).
struct tMapAnalysisStart {
  int SuspensionEnd = 0, SolveFor = 0;
  bool Steering = false;
  double SteeringMultiple = 1.0;
  bool Start = false, MarkRollCentres = false;
  int Delay = 2000;  // ms
};
void StartMapAnalysis(const tMapAnalysisStart& start, tMainWindowHooks& hooks);

// Compute > Map analysis > "&Show computations" and Data/Maps > "Compute &Map /
// Animation Edit": the map-analysis dialog, then the replay when it was accepted.
void MapAnalysisDialog(tMainWindowHooks& hooks);

// One step of the replay (delay timer state 2), past either end the end of the run.
void MapReplayStep(tMainWindowHooks& hooks);

// The replay buttons of the map panel, each acting only on a replay under way.
enum class tMapButton { Rewind, Reverse, Pause, Forward, Fast };
void MapReplayButton(tMapButton button);
// Data/Maps > "Stop animation".
void MapStopAnimation();

// The cursor at MapCurrentPoint, shown once until erased; erasing it.
void ShowMapCursor(tMainWindowHooks& hooks);
void EraseMapCursor(tMainWindowHooks& hooks);
// The map drawn anew when a drawing is pending.
void DrawMapIfPending(tMainWindowHooks& hooks);

