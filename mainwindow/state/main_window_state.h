#pragma once
// The main window's program-wide state: one object shared by every command of the
// main window, with the start values the program begins with. Reset() gives those
// values back and releases the open front files; the compute state and the 3-D view
// are groups of their own because the window resets them on their own as well.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/filename_history.h"
#include "core/graph_data_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/part_position.h"
#include "geometry/path_data.h"
#include "mainwindow/state/open_map.h"

inline constexpr int MaxGeoFiles = 5;

// What editing puts aside of the compute state and gives back afterwards.
struct tSavedComputeState {
  std::int32_t Mode = 0;
  double Ride = 0.0, Roll = 0.0, Pitch = 0.0, Steer = 0.0;
  tPartPosition SetupChangesRight, SetupChangesLeft;
  double RearRide = 0.0, RearRoll = 0.0;
  tPartPosition RearSetupChangesRight, RearSetupChangesLeft;
  // Put aside and not yet given back: editing is under way.
  bool Held = false;
};

// A side's wheel-travel limits of the travel-limits dialog; off, the ride limit serves.
struct tTravelLimits {
  bool On = false;
  double Upper = 0.0, Lower = 0.0;
};

// The compute mode and the keyboard position (ResetComputeState returns it to this).
// A setup-change record's Count is its file selector: 0 every file, 1 only the current
// file, 2 every other file.
struct tComputeState {
  std::int32_t CurrentCompute = -1, DefaultCompute = -1, CurrentCompCheck = -1;
  std::int32_t PreviousCompute = -1;
  double Ride = 0.0, Roll = 0.0, Pitch = 0.0, Steer = 0.0, LeftValue = 0.0, RightValue = 0.0;
  double RightSteerTarget = 0.0;
  double RearRide = 0.0, RearRoll = 0.0, RearLeftValue = 0.0, RearRightValue = 0.0;
  double RearPitch = 0.0;
  // The setup changes of the position: the part-position records of the two sides.
  tPartPosition SetupChangesRight, SetupChangesLeft, RearSetupChangesRight, RearSetupChangesLeft;
  std::int32_t MasterOption = 0;
  std::string PositionName;  // at most 20 characters
  bool ComputeForceVectors = false;
  bool DesignSetUp = false;
  tTravelLimits RightTravelLimits, LeftTravelLimits;
  tSavedComputeState SavedComputeState;
  std::string ProblemLabel;  // the caption the last preparation gave the keyboard panel
};

// What the redraw of the open files shows: the special-display boxes and the 3-D view
// that follows the solved position (the files drawn are the display options').
struct tRedrawState {
  std::array<std::int32_t, 3> SpecialDisplay{};  // the display of MapPaintBox, SubPaintBox, DampPaintBox
  bool DrawAll = true;  // false: only the current file, drawn plainly
  bool ViewFollowsPosition = false;
  double ViewRideOffset = 0.0, ViewRollOffset = 0.0;
};

// The 3-D view handed to every file before it is computed or drawn.
struct tView3d {
  bool AutoRedraw3d = true;
  double Elevation = 0.0, Rotation = 0.0, Spin = 0.0;  // degrees
  double ViewXcenter = 0.0, ViewYcenter = 0.0, ViewZcenter = 12.0;
  double ViewScale = 0.8;
};

// The program's sweep ranges: start, end, step and value of ride, roll and steer.
struct tIterationSettings {
  bool RideActive = false, RollActive = false, SteerActive = false;
  std::array<double, 4> Ride{}, Roll{}, Steer{};
  // The compute mode of Compute > Iterations, as the geometry control dialog chose it from
  // the axes swept: 2 ride, 3 roll, 4 steer, 7 roll and steer, 8 ride and steer, 9 ride
  // and roll, -1 none; a ride sweep until the user chooses.
  std::int32_t Mode = 2;
};

// The recent-file lists, each in its own section of the settings file.
struct tRecentFiles {
  TFilenameHistory Package, Geometry, LoadOld, Fixture, PathFiles, MapFiles, DataFiles, GeoRear, Table, QTable,
      Translate;

  // Every list, in the order the exit writes them.
  std::array<TFilenameHistory*, 11> InExitOrder() {
    return {&Package, &Geometry, &LoadOld,   &Fixture,   &PathFiles, &MapFiles,
            &Table,   &QTable,   &Translate, &DataFiles, &GeoRear};
  }
};

// The design slider of the edit screen: its first change prepares it, every change counts.
struct tDesignSlider {
  bool FirstChange = true;
  double Base = 0.0, Scale = 10.0;
  std::int32_t ChangeCount = 0;
};

// The fixture panel's values: the rotation choice (0 to 5) and its lengths and angles.
struct tFixtureValues {
  std::int32_t RotateChoice = 0;
  double HubHalfTrack = 33.0, Offset = 0.0, Spacer = 0.0, Camber = 0.0, Toe = 0.0, Lbj = 0.0, Caster = 0.0;
  bool DisplayEnabled = true;
  // The lengths of the forward and rearward arms at the lower ball joint (the lower-ball-
  // joint edits), which the fixture drawing draws with.
  double LBJForward = 0.0, LBJRearward = 0.0;
};

struct tWindowRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

// What the screen layouts and the menus read of the data graphs, the table of values,
// the other open files and the editor, kept here until their own commands own them.
// The records of data graphs 1 to 6 start on their first automatic scale.
inline std::array<TGraphDataRecord, 6> StartDataGraphs() {
  std::array<TGraphDataRecord, 6> graphs{};
  for (TGraphDataRecord& graph : graphs) graph.YaxisScaleMode = 1;
  return graphs;
}

// The screen layout code is the display options' (Layout), which the views draw by.
struct tDisplayState {
  std::int32_t DataGraphWidthMode = 0;  // 0 narrow, 1 wide, 2 very wide
  bool SmartScaling = false, FreezeScale = false, DataMarker1 = false;
  std::array<TGraphDataRecord, 6> DataGraphs = StartDataGraphs();
  bool Show3dRotations = false, TireCircumference = false;
  // Table of values.
  bool TableShown = false, TableAsText = false, DesignTablesOpen = false, QuickTablesOpen = false;
  std::int32_t TableHeight = 200, TableSize = 2, TableNumber = 1;
  // Other open files.
  std::string PathFileName, FixtureFileName;
  bool FixtureOpen = false;
  // The editor.
  std::int32_t EditSides = 0, DesignNumber = 0, BuildRotation = 0;
  bool DesignRefresh = false, KingpinDisplayShown = false, AssembleNotesShown = false, EditIsMacPherson = false;
  bool EditSideChoice = false;
  // Taken when editing of the current file starts: the extra rows of the upright jig
  // (second ball joint upper and lower, strut, halfshaft) and the attachment codes of
  // spring, shock, data pot, swaybar, third spring and push-pull rod (-1: not wanted).
  std::array<bool, 4> JigRowFlags{};
  std::array<std::int32_t, 6> JigAttachCodes{-1, -1, -1, -1, -1, -1};
  bool MouseReady = false;
  // The graph-edit screen's selected point, its companion point and its factor.
  std::int32_t GraphEditPoint = -1, GraphEditCompanion = -1;
  double GraphEditFactor = 1.0;
  // Utility choices without a settings key of their own.
  std::int32_t BackgroundColor = 0, LabelColor = 15;
  bool ShowChrs = false, JigSolidModel = false;
};

struct tMainWindowValues {
  std::string VersionText = "Version 6.01";
  bool EditsLive = false;
  bool OKtoPlot = true;
  // Animation (delay timer).
  std::int32_t DelayExec = 0, DelayIndex = -1, DelayLast = -1, DelayTicks = 0;
  bool MapReplayActive = false, MapReverse = false, MapCreatePath = false;
  std::int32_t AnimationDelay = 2000, NormalAnimationDelay = 2000;  // ms
  bool DisplayDone = true;
  bool ExtraEditViews = false;
  // Data graphs and special displays.
  bool SpecialDisplaysOn = false, SpotEditing = false;
  std::int32_t CurrentDataPanels = 0, DataGraphXVariable = 0, CurrentDataLast = -1;
  std::array<std::int32_t, 6> DataGraphVariables{-1, -1, -1, -1, -1, -1};
  bool DudiRcOn = false;
  std::int32_t TraceKind = 0, TracedPoint = 0;
  // Screen and files.
  std::int32_t CurrentForm = 0;
  std::string ProgramDir;
  std::int32_t nGeoFiles = 0, nGeoFileX = 0, nGeoFeature = 0, nGeoReportFile = 0, nGeoReport = 0;
  std::int32_t nRearFiles = 0, nRearFeature = 0;
  std::string CurrentFileName;
  // The last package read or written: the proposed name of the next save.
  std::string PackageFileName;
  bool PathOpen = false, MapOpen = false, RearActive = false, FrontRearTogether = false;
  bool RearDisplayReady = false;  // the rear files were drawn since the last rear load
  bool FirstLoadDebug = false, AsymmetryAlert = false;
  std::int32_t DisplaySuspTrace = 0;
  std::int32_t OddPrimeSurfaceCount = 0;
  bool OddPrimeSurfaceError = false;
  // Mouse control panel and mouse box.
  bool MouseControlOn = false, MouseUseLimits = false, MouseButtonDown = false;
  std::int32_t MouseCentreX = -1, MouseCentreY = -1, MouseLastX = -1, MouseLastY = -1;
  std::int32_t MouseBoxStartX = -1, MouseBoxStartY = -1, MouseBoxEndX = -1, MouseBoxEndY = -1;
  bool MouseBoxActive = false, MouseBoxDrawn = false;
  // The points nearest the two corners of the last box and the value label under its
  // start (-1 none), with the corners in the plane of the view (horizontal, vertical).
  std::int32_t PickedStartPoint = -1, PickedEndPoint = -1, PickedValue = -1;
  double PickStartH = 0.0, PickStartV = 0.0, PickEndH = 0.0, PickEndV = 0.0;
  // Editing.
  std::int32_t EditNumber = 0, EditJigMode = 0, EditSubMode = 0;
  bool SingleFileDisplay = false;
  std::int32_t DesignSliderNumber = 0;
  tDesignSlider DesignSlider;
  std::array<std::int32_t, 4> UndoMarkers{-1, -1, -1, -1};
  std::int32_t MapCurrentPoint = 0, MapDisplayPick = 1;
  tComputeState Compute;
  tRedrawState Redraw;
  double UpDownStep = 0.1, UpDownFineStep = 0.05;
  // Painting.
  bool PermitAutoPaint = true, AllowAutoPaint = true, DoMotionRatio = true, AllowAutoUpdate = false;
  bool Show3dPanel = true, ShowProgressBar = false;
  tView3d View;
  double DefaultViewScale = 0.8;
  bool DefaultViewScaleMetric = false;
  std::int32_t FixtureMethod = 2;
  tFixtureValues Fixture;
  tIterationSettings Iteration;
  // The compute trace list.
  bool TraceOn = true;
  std::vector<std::string> TraceList;
  std::int32_t ComputeCount = 0;
  bool ExitDone = false;
  // The main window's rectangle, which other forms fit themselves into.
  bool FitFormsToMain = false;
  tWindowRect MainRect;
  double DisplaySizeFactor = 1.0;
  tRecentFiles RecentFiles;
  tDisplayState Display;
};

class tMainWindowState : public tMainWindowValues {
public:
  // The open front files; slot k (1 to 5) is GeometryArray[k - 1].
  std::array<tGeometryUnit, MaxGeoFiles> GeometryArray;
  tGeometryUnit& GeoFile(int k) { return GeometryArray.at(k - 1); }
  // The open rear files, slot k (1 to 5) likewise.
  std::array<tGeometryUnit, MaxGeoFiles> RearGeometryArray;
  tGeometryUnit& RearFile(int k) { return RearGeometryArray.at(k - 1); }
  // The one motion path, valid while PathOpen.
  tPathData Path;
  // The one track map, open while MapOpen.
  std::unique_ptr<tMainWindowMap> Map;

  // Releases the open files and gives every value its start value.
  void Reset();
};

extern tMainWindowState MainWindowState;

// Whether the display options show front file n (1 to 5).
bool FileShown(int n);
