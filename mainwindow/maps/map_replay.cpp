/*
 * Solves the car at track-map points, one at a time or as a timed replay. StartMapAnalysis and
 * MapAnalysisDialog store the settings and call StartReplay, which sets DelayExec to kMapReplay;
 * each MapReplayStep then moves the index, passes the point to ProcessMapPoint and sets the next
 * delay. ProcessMapPoint turns the point's travels into targets, computes the car and records path
 * and Jpeg output. MapReplayActive outlasts a pause while DelayExec does not, and the buttons rely
 * on that difference. MapView holds what the map box draws, so drawing needs no solving.
 */
#include "mainwindow/maps/map_replay.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "core/formatting.h"
#include "core/program_options.h"
#include "mainwindow/compute/animation.h"
#include "mainwindow/compute/compute_files.h"
#include "mainwindow/compute/compute_modes.h"
#include "mainwindow/compute/keyboard_panel.h"
#include "mainwindow/compute/path_files.h"
#include "mainwindow/compute/rear_compute.h"
#include "mainwindow/compute/steering_limit.h"
#include "mainwindow/maps/map_analysis_settings.h"
#include "mainwindow/maps/map_analysis_window.h"
#include "mainwindow/results/table_of_values.h"
#include "mainwindow/state/delay_timer.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/program_state.h"

tMapView MapView;
[[maybe_unused]] static const bool registered = platform::RegisterProgramState([] { MapView.Reset(); });

namespace {

constexpr int kVehicleDynamicsOption = 30;
// Assigned straight to AnimationDelay by the buttons, so NormalAnimationDelay keeps the speed to
// return to.
constexpr int kFastReplayDelay = 10;  // ms, the "<<" and ">>" buttons
constexpr std::size_t kPositionNameLength = 20;

double NowSeconds() {
  // The steady clock does not jump when the system time is changed, so the elapsed time stays
  // right.
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string ClockTime() {
  const std::time_t now = std::time(nullptr);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", std::localtime(&now));
  return text;
}

tMainWindowMap* OpenMap() {
  auto& st = MainWindowState;
  // Yields a map only when the flag is set and the pointer is held, so callers need just one null
  // test.
  return st.MapOpen ? st.Map.get() : nullptr;
}

std::string Trimmed(double value) { return RealToTrimmedText10(value); }

std::string PointNumberText(int p) {
  char text[16];
  std::snprintf(text, sizeof text, "%5d", p);
  return text;
}

// Clearing MapReplayActive is what separates an end from a pause: the replay buttons do nothing
// afterwards.
void EndReplay(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.DelayExec = kNoAnimation;
  st.MapReplayActive = false;
  HideAnimationProgress(hooks);
}

// Solve-for types from 11 name the corners of their targets in the map box.
void AddTargetLabels(int end) {
  auto& c = MainWindowState.Compute;
  auto& labels = MapView.Labels;
  const bool rearOnly = end == 1;
  labels.push_back({rearOnly ? tMapLabelPlace::BottomLeft : tMapLabelPlace::TopLeft, Trimmed(c.LeftValue) + "=LF"});
  labels.push_back({rearOnly ? tMapLabelPlace::BottomRight : tMapLabelPlace::TopRight, Trimmed(c.RightValue) + "=RF"});
  if (end == 2) {
    labels.push_back({tMapLabelPlace::BottomLeft, Trimmed(c.RearLeftValue) + "=LR"});
    labels.push_back({tMapLabelPlace::BottomRight, Trimmed(c.RearRightValue) + "=RR"});
  }
}

// The vehicle-dynamics computation of front and rear together is not part of the
// program yet: the replay says so once and stops, rather than at every point.
void VehicleDynamicsPoint(int p, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  MapView.MapEditText = PointNumberText(p);
  MapView.Labels = {{tMapLabelPlace::PointLine, std::to_string(st.MapCurrentPoint) + " point"}};
  hooks.ShowMapState();
  st.Compute.CurrentCompute = 1;
  // Ended before the call below, so no further step is due when it runs. A point chosen by hand,
  // with no replay running, skips this.
  if (st.DelayExec == kMapReplay) EndReplay(hooks);
  VehicleDynamicsFrontRear();
}

// The replay from its first point: the results cleared, the compute screen with its
// progress bar, and the timer in state 2 with `compute` as the compute mode.
void StartReplay(bool markRollCentres, int compute, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  // An animation still running shares DelayExec and the delay index, so it is stopped before they
  // are set up again.
  if (st.DelayExec >= 1) StopAnimation();
  st.DudiRcOn = markRollCentres;
  if (markRollCentres) hooks.DudiRcAllFiles();
  ClearResultArrays();
  AnimationState.DelayStartTime = NowSeconds();
  // Needs an open map; both callers have checked for one.
  tMainWindowMap& map = *st.Map;
  const int last = map.GetNumberPoints();
  // The number is that of the last point, so 0 means one point and a negative value an empty map.
  // Returning here leaves DelayExec unset, and no step follows.
  if (last < 0) {
    platform::ShowMessage("The Map \"" + map.GetMapFileName() + "\" has no entries.");
    return;
  }
  DrawMapIfPending(hooks);
  st.ShowProgressBar = true;
  hooks.PrepareForm(4);
  st.Compute.CurrentCompute = compute;
  hooks.PreparePanel(1, false);
  // Points 0 to last are solved, so a last point of 499 makes 500 steps.
  StartAnimationProgress(last + 1, hooks);
  st.MapReverse = false;
  st.DelayExec = kMapReplay;
  st.DelayLast = last;
  // The first step adds 1 before it solves, so the replay opens at point 0.
  st.DelayIndex = -1;
  st.MapReplayActive = true;
  SetDelayTicks(st.AnimationDelay);
}

// A delay of 2000 ms becomes both the current and the normal one; 50 ms changes only the current
// one.
void TakeDelay(int delay) {
  auto& st = MainWindowState;
  st.AnimationDelay = delay;
  // The normal speed that "<" and ">" restore is never the fast one.
  if (delay >= 100) st.NormalAnimationDelay = delay;
}

}  // namespace

// The track goes first so that the cursor and labels lie on top of it.
void DrawMapBox(platform::Canvas& canvas, int width, int height) {
  DrawMapTrack(canvas, width, height);
  DrawMapMarks(canvas, width, height);
}

void DrawMapTrack(platform::Canvas& canvas, int width, int height) {
  if (tMainWindowMap* map = OpenMap()) map->DisplayMap(canvas, width, height);
}

// Gives a text that changes when the track picture would: another map, another box size or another
// look. The cursor and labels are left out because DrawMapMarks draws them separately, so moving
// the point does not change the key.
std::string MapTrackKey(int width, int height) {
  const tMainWindowMap* map = OpenMap();
  if (!map) return "no map";
  return std::to_string(MapView.MapsOpened) + " " + std::to_string(width) + "x" + std::to_string(height) + " " +
         map->DisplayLook();
}

void DrawMapMarks(platform::Canvas& canvas, int width, int height) {
  auto& st = MainWindowState;
  tMainWindowMap* map = OpenMap();
  if (!map) return;
  if (MapView.CursorShown && st.MapCurrentPoint >= 0) map->ShowMapPoint(canvas, st.MapCurrentPoint);
  const int h = canvas.TextHeight("X");
  // Counts only the LeftEdge labels, which stack downwards in list order. With a text height of 12
  // the point line is at 30 and the edge labels at 44, 56 and 68, clear of the top corner label at
  // 2.
  int edgeLine = 0;
  for (const tMapPointLabel& label : MapView.Labels) {
    const int w = canvas.TextWidth(label.Text);
    switch (label.Place) {
      case tMapLabelPlace::PointLine: canvas.TextOut(2, 2 * h + 6, label.Text); break;
      case tMapLabelPlace::LeftEdge: canvas.TextOut(2, 3 * h + 8 + h * edgeLine++, label.Text); break;
      case tMapLabelPlace::TopLeft: canvas.TextOut(2, 2, label.Text); break;
      case tMapLabelPlace::TopRight: canvas.TextOut(width - w - 2, 2, label.Text); break;
      case tMapLabelPlace::BottomLeft: canvas.TextOut(2, height - h - 2, label.Text); break;
      case tMapLabelPlace::BottomRight: canvas.TextOut(width - w - 2, height - h - 2, label.Text); break;
    }
  }
}

// Reads the travels of point p, scales them by the settings, writes them to the compute state as
// ride and roll or as wheel targets, refreshes the map box, and then solves. It does not move the
// current point: callers set MapCurrentPoint first, and the point label is taken from there.
void ProcessMapPoint(int p, tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  auto& c = st.Compute;
  auto& s = MapAnalysisSettings;
  tMainWindowMap* map = OpenMap();
  if (!map) {
    platform::ShowMessage("RazOvuva  ProcessMapPoint must have a Map open.");
    return;
  }
  if (s.MapOption == kVehicleDynamicsOption) {
    VehicleDynamicsPoint(p, hooks);
    return;
  }
  tMapTravel travel;
  // A point whose travel cannot be read is not solved and turns Jpeg frames off. The replay itself
  // is not ended here, so later points are still tried.
  if (!map->GetSuspensionTravel(p, travel)) {
    s.MapJpegFiles = false;
    return;
  }
  c.PositionName = ("Map " + std::to_string(p)).substr(0, kPositionNameLength);
  c.MasterOption = s.MapOption;
  const double lf = s.AdjustedTravel(kMapLF, travel.LF), rf = s.AdjustedTravel(kMapRF, travel.RF);
  const double lr = s.AdjustedTravel(kMapLR, travel.LR), rr = s.AdjustedTravel(kMapRR, travel.RR);
  const int end = s.MapSuspensionEnd;
  const bool front = end <= 0;
  const double a = front ? lf : lr, b = front ? rf : rr;
  if (s.MapOption < 1) {
    // Ride is the mean of the two travels and roll is left minus right: 1.0 and 0.5 give a ride of
    // 0.75 and a roll of 0.5.
    c.Ride = (a + b) * 0.5;
    c.Roll = a - b;
    // The rear of a whole car follows its own wheels when the map drives both ends, else
    // it stands where the front does.
    if (end == 2 && st.RearActive) {
      c.RearRide = (lr + rr) * 0.5;
      c.RearRoll = lr - rr;
    } else {
      CarryToRear(true, true, hooks);
    }
  } else {
    c.LeftValue = end == 1 ? lr : lf;
    c.RightValue = end == 1 ? rr : rf;
    if (end == 2) {
      c.RearLeftValue = lr;
      c.RearRightValue = rr;
    }
    // The table of values gets the map's own data for this point, and only when solving for
    // targets; ride and roll leave it alone.
    tTableMapValues& values = TableOfValues.Map;
    map->GetMapXY(p, values.MapX, values.MapY);
    tMapVehicleState state;
    if (map->GetVehicleState(p, 0, state)) {
      values.Speed = state.Speed;
      values.LateralG = state.LateralG;
      values.LongitudinalG = state.LongG;
      values.VerticalG = state.VerticalG;
    }
    // The table shows the steering as the map holds it; the adjusted value goes only to the solver
    // below.
    values.Steering = travel.Steering;
  }
  // With an adjust of 2 and a multiple of 0.5, a map value of 10 steers 4. Without map steering
  // the input is set to 0, so no earlier steer carries over.
  c.Steer = s.MapSteering ? s.AdjustedSteering(travel.Steering) : 0.0;

  MapView.MapEditText = PointNumberText(p);
  // Assigning a new list drops the labels of the previous point; the lines below add to it.
  MapView.Labels = {{tMapLabelPlace::PointLine, std::to_string(st.MapCurrentPoint) + " point"}};
  if (s.MapOption < 11) {
    const std::string side = front ? "front" : "rear";
    MapView.Labels.push_back({tMapLabelPlace::LeftEdge, Trimmed(a) + " left " + side});
    MapView.Labels.push_back({tMapLabelPlace::LeftEdge, Trimmed(b) + " right " + side});
  } else {
    AddTargetLabels(end);
  }
  if (s.MapSteering) MapView.Labels.push_back({tMapLabelPlace::LeftEdge, Trimmed(c.Steer) + " steer"});
  hooks.ShowMapState();

  // The controls are brought in line with the new targets before the car is computed.
  UpdateMasterControls(hooks);
  ComputeCarInForce("Process Map Point", hooks);
  // The path records the position as solved; a path that refuses it has said why once,
  // and the replay goes on without recording.
  if (st.MapCreatePath && !AddPathPoint()) st.MapCreatePath = false;
  // Comes last so that the frame is taken after this point has been computed.
  if (s.MapJpegFiles) SaveJpegFrame(s.MapJpegFileName, p, hooks);
}

void SaveJpegFrame(const std::string& f, int n, tMainWindowHooks& hooks) {
  auto& s = MapAnalysisSettings;
  const std::string name = JpegFrameFileName(f, n);
  // An empty name with a number up to 9999 skips just this frame and leaves the later ones on.
  if (name.empty()) {
    // A refused frame number has been said; the frames after it would be refused too.
    if (n > 9999) s.MapJpegFiles = false;
    return;
  }
  std::string error;
  if (hooks.SaveWindowJpeg(name, error)) return;
  // Said once: the replay goes on without frames.
  s.MapJpegFiles = false;
  platform::ShowMessage(platform::Lines({"The Jpeg file " + name + " was not saved.", error,
                                         "The replay goes on without Jpeg files."}));
}

// Starts from values handed in by the caller, without the dialog. They are stored even when
// start.Start is false, so they then serve points chosen by hand.
void StartMapAnalysis(const tMapAnalysisStart& start, tMainWindowHooks& hooks) {
  auto& s = MapAnalysisSettings;
  if (!OpenMap()) {
    platform::ShowMessage("You must Open a Map file before computing.");
    return;
  }
  s.MapSuspensionEnd = start.SuspensionEnd;
  s.MapOption = start.SolveFor;
  s.MapSteering = start.Steering;
  // Zeroed because the start carries no steering offset: the steer is then simply value x
  // multiple. The travel adjusts and multiples are left as they stand.
  s.MapSteerAdjust = 0.0;
  s.MapSteerMultiple = start.SteeringMultiple;
  TakeDelay(start.Delay);
  if (start.Start) StartReplay(start.MarkRollCentres, 11, hooks);
}

void MapAnalysisDialog(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  auto& s = MapAnalysisSettings;
  tSteerLimitOption& steerLimit = ProgramOptions.SteerLimitOption;
  tMainWindowMap* map = OpenMap();
  if (!map) {
    platform::ShowMessage("You must Open a Map file before computing.");
    return;
  }
  tMapAnalysisDialogRequest request;
  request.Map = map->Copy();
  request.AnimationDelay = st.AnimationDelay;
  // The box shows the one steering limit of the program, the Utility menu's too.
  request.LimitToesteer = steerLimit.Active;
  request.ToesteerLimit = steerLimit.Target;
  // False means that no dialog is installed; nothing has been changed by then.
  if (!ShowMapAnalysisWindow(request)) return;
  // Cancel takes nothing of the dialog's answers (its edits of the settings stand).
  if (!request.Accepted) return;
  st.DudiRcOn = request.DudiRC;
  TakeDelay(request.AnimationDelay);
  if (request.LimitToesteer) {
    double limit = request.ToesteerLimit;
    // A limit of 0.5 is reported and replaced by 30; a limit of exactly 1.0 is kept.
    if (limit < 1.0) {
      platform::ShowMessage(platform::Lines({"The limit on toesteer must be positive and at least than 1.0",
                                             "The limit will be set at 30 degrees."}));
      limit = 30.0;
    }
    LimitSteeringByToeSteer(false, limit, hooks);
  } else if (steerLimit.Active) {
    steerLimit.Active = false;
    hooks.PrepareMenus();
  }
  s.MapJpegFiles = request.JpegFiles;
  s.MapJpegFileName = request.JpegFileName;
  // The question is asked only while a path is open; otherwise recording is turned off without
  // asking.
  st.MapCreatePath = st.PathOpen && platform::AskYesNo("Do you want to create a PATH file?");
  // Checked after the answers are stored, so the delay, steering limit and Jpeg choices remain
  // although no replay starts.
  if (st.nGeoFiles < 1) {
    platform::ShowMessage("RazOvuva  You must Open a suspension file.");
    return;
  }
  // Options below 30 run in compute mode 11, and vehicle dynamics in mode 1.
  StartReplay(request.DudiRC, s.MapOption < kVehicleDynamicsOption ? 11 : 1, hooks);
}

// Does one tick of the replay: move the index, end if it has left the map, else show and solve the
// point and set the next delay.
void MapReplayStep(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  st.DelayIndex += st.MapReverse ? -1 : 1;
  // Wraps only at the far end: with a last point of 499, index 500 becomes 0. Running backwards
  // past 0 gives -1, which ends the replay even with wrap on.
  if (AnimationState.MapReplayWrap && st.DelayIndex > st.DelayLast) st.DelayIndex = 0;
  if (st.DelayIndex < 0 || st.DelayIndex > st.DelayLast) {
    EndReplay(hooks);
    const double elapsed = NowSeconds() - AnimationState.DelayStartTime;
    hooks.SetStatusText("Calculation time: " + ClockTime() + " E.T. " + FixedPointText(elapsed, 9, 2) + " secs.");
    return;
  }
  DrawMapIfPending(hooks);
  // Erased before the current point changes, so that ShowMapCursor sees the cursor hidden and
  // refreshes the box at the new point.
  EraseMapCursor(hooks);
  st.MapCurrentPoint = st.DelayIndex;
  ShowMapCursor(hooks);
  ProcessMapPoint(st.DelayIndex, hooks);
  // A step that stopped the replay (a problem answered with Abort) sets no next delay.
  if (st.DelayExec != kMapReplay) return;
  SetAnimationProgress(st.DelayIndex + 1, hooks);
  SetDelayTicks(st.AnimationDelay);
}

// Acts on a running or paused replay. Pause toggles DelayExec and leaves the index alone, so the
// replay resumes from the point it reached; the other buttons set speed and direction.
void MapReplayButton(tMapButton button) {
  auto& st = MainWindowState;
  if (!st.MapReplayActive) return;
  if (button == tMapButton::Pause) {
    if (st.DelayExec == kMapReplay)
      st.DelayExec = kNoAnimation;
    else if (st.DelayExec == kNoAnimation)
      st.DelayExec = kMapReplay;
    return;
  }
  // Speed and direction are set separately: Rewind is fast and backwards, Fast is fast and
  // forwards, Reverse is normal speed and backwards.
  const bool fast = button == tMapButton::Rewind || button == tMapButton::Fast;
  st.AnimationDelay = fast ? kFastReplayDelay : st.NormalAnimationDelay;
  st.MapReverse = button == tMapButton::Rewind || button == tMapButton::Reverse;
  // A speed or direction button also resumes a paused replay.
  if (st.DelayExec == kNoAnimation) st.DelayExec = kMapReplay;
  SetDelayTicks(st.AnimationDelay);
}

void MapStopAnimation() {
  auto& st = MainWindowState;
  if (st.MapReplayActive && st.DelayExec == kMapReplay) {
    // Halts as Pause does: MapReplayActive stays set, so the buttons can start the replay again.
    st.DelayExec = kNoAnimation;
    return;
  }
  platform::ShowMessage("Stop animation  DelayExec=" + std::to_string(st.DelayExec));
}

void ShowMapCursor(tMainWindowHooks& hooks) {
  // The box is refreshed only when the cursor goes from hidden to shown, so a second call costs
  // nothing.
  if (!OpenMap() || MapView.CursorShown || MainWindowState.MapCurrentPoint < 0) return;
  MapView.CursorShown = true;
  hooks.ShowMapState();
}

void EraseMapCursor(tMainWindowHooks& hooks) {
  if (!OpenMap() || !MapView.CursorShown) return;
  MapView.CursorShown = false;
  hooks.ShowMapState();
}

void DrawMapIfPending(tMainWindowHooks& hooks) {
  if (!MapView.DrawPending) return;
  // Cleared before the hook is called, and even when no map is open, so one request leads to at
  // most one refresh.
  MapView.DrawPending = false;
  if (OpenMap()) hooks.ShowMapState();
}
