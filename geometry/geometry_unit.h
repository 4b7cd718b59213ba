#pragma once
// tGeometryUnit: one open geometry file. It owns exactly one geometry record and
// keeps all of its state there: points and options, the changed and symmetry marks,
// springs, listings, the results store and, after a computation, the solved model.
// Everything the slot owns is held by owning members, so Done (or destruction) is a
// plain release. Whoever calls Init calls Done; a slot may be used again after Done.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/point3d.h"
#include "geometry/compute_request.h"
#include "geometry/geo_point.h"
#include "geometry/geometry_unit_hooks.h"
#include "geometry/tire_load_derivatives.h"

struct TSuspensionGeometryRecord;

// Which values a point listing line shows and in which frame.
enum class tPointSource { Design, Current };
enum class tPointFrame { Relative, Absolute };  // absolute adds point 0 (the origin)

// Millimetres per inch of the unit conversion.
inline constexpr double kMillimetresPerInch = 25.4000508;

// Symmetry elements: the origin, points 1-97, the centre of gravity, the side-value
// pairs and the fixture points.
inline constexpr int kSymmetryOrigin = 0;
inline constexpr int kSymmetryCenterOfGravity = 199;
inline constexpr int kSymmetryWheelOffset = 307;
inline constexpr int kSymmetryWheelSpacer = 308;
inline constexpr int kSymmetryWheelbase = 320;
inline constexpr int kSymmetryTireBottom = 321;

class tGeometryUnit;

// The solver behind tGeometryUnit::ComputeSuspension and GetProblemFlag.
struct tSolverHook {
  std::function<void(tGeometryUnit&, const tComputeRequest&)> Compute;
  std::function<bool(const tGeometryUnit&)> ProblemFlag;
  std::function<void(tGeometryUnit&, platform::Canvas*)> Forces;
};
// Installs the solver and returns the hook it replaces (empty at start).
tSolverHook InstallSolverHook(tSolverHook hook);

class tGeometryUnit {
public:
  tGeometryUnit();
  ~tGeometryUnit();
  tGeometryUnit(const tGeometryUnit&) = delete;
  tGeometryUnit& operator=(const tGeometryUnit&) = delete;

  // ---- life cycle, reading, saving and checks ----
  void Init(bool metric);
  void Done();
  bool InUse() const { return record_ != nullptr; }
  // Which opening of a file the slot holds: a number no other Init gave, so that what
  // was kept of an earlier file (its undo history) is never applied to a later one.
  std::uint64_t Serial() const { return serial_; }
  // The slot's record; only between Init and Done.
  TSuspensionGeometryRecord& Geometry() { return *record_; }
  const TSuspensionGeometryRecord& Geometry() const { return *record_; }

  bool ReadGeometryFile(const std::string& fileName, bool debug);
  // An empty name saves under the file's own name. tempCopy writes a copy without
  // renaming the file or clearing its changed marks; closeName saves beside the file as
  // "<name>Close.gem" when the user refuses to overwrite; userCoordinates shifts the
  // points by the origin.
  bool SaveGeometryFile(const std::string& fileName, bool tempCopy, bool closeName, bool userCoordinates);
  // The question that offers the file for saving as file number `fileNumber`: for a
  // changed file, or one read from the old format and not yet saved; "" for neither.
  // Leaving the program and every Close ask it (mainwindow/results/open_file_kinds.h).
  std::string SaveQuestion(int fileNumber) const;
  void SaveGeometryDataName(const std::string& fileName);
  // Whether a save would write other bytes than the file held when it was last read or
  // saved (always true for a record that never came from a file or was not saved yet).
  bool DiffersFromSavedFile() const;
  // The changed mark follows the record's content: set exactly when a save would write
  // other bytes than the file holds.
  void MarkChangedByContent();
  // After an edit of the record: its values become what its file gives back for them
  // (SettleFileValues), so that a save and a reopen give them back exactly, and the
  // changed mark follows the content.
  void AcceptEdit();
  // The record no longer stands for the bytes of a file on disk (it was reloaded from a
  // copy): it differs from it until it is saved.
  void ForgetSavedFile() { savedText_.clear(); }
  // A design started from a file that ships with the program (geometry/new_design.h)
  // carries that file's name until it is saved under a name of its own: a save under the
  // shipped name is refused with a message, so the shipped file stays as it came.
  void StartNewDesign() { newDesign_ = true; }
  bool IsNewDesign() const { return newDesign_; }
  std::string GetFileName() const;
  std::string GetDescription() const;

  void ConvertUnits(bool toMetric);
  void ScaleGeometry(double factor);
  void BackupPoints(const std::string& routineName);
  bool RestorePoints();

  bool ValidAttachTierod(int objectNumber, bool report) const;
  bool ValidAttachCrossTie(int objectNumber, bool report) const;
  bool ValidAttachSpring(int objectNumber, bool report) const;
  bool ValidAttachOther(int objectNumber, bool report) const;
  void SetSuspensionTypeFlags() const;
  void DudiForRecompute();
  void UpdateHubPoints();

  // ---- symmetry ----
  // Compares the left side with the right, element by element: only reports, repairs
  // every asymmetric element (makeSymmetric), or asks about each (examine). True when
  // no element stayed asymmetric.
  bool VerifySymmetric(bool examine, bool makeSymmetric);
  // dataAsymmetric: the data is not symmetric; the result: marked or found asymmetric.
  bool IsAsymmetric(bool& dataAsymmetric);

  // ---- points, jig points, edits ----
  bool IsPointUsed(int n) const;
  t3Dpoint GetGeometryPoint(int n) const;
  tGeoPoint GetAbsolutePoint(int n) const;
  void SaveUserEditPoint(int nPoint, int EditSides, const tGeoPoint& absolutePoint);
  tGeoPoint GetJigPoint(int nEdit, int nJig, int side) const;
  // One coordinate of a jig point, with its body point carried through the jig's
  // placement by the installed jig point editor (geometry/jig_points.h).
  void SaveJigPoint(int nEdit, int nJig, int coordinate, int side, double value);
  std::string GetJigPartName(int nEdit, int side) const;
  void SaveJigPartName(int nEdit, int side, const std::string& name);
  double GetJigDistance(int nEdit, int nJig1, int nJig2, int side) const;
  double GetJigPointToLine(int nEdit, int nJigPoint, int nJigLine1, int nJigLine2, int side) const;
  double GetJigMeanX(int nEdit, int nJig1, int nJig2, int nJig3, int side) const;
  // The two slope angles (signs changed) of the line through two jig points where it
  // meets the plane of third coordinate 0, and the first coordinate found there.
  void GetJigKPI(int nEdit, int nJig1, int nJig2, int side, double& angle1, double& angle2, double& coordinate) const;
  bool AbandonJigDoubleAarm(bool ask);
  bool AbandonJigBellCrank(bool ask);
  bool AbandonJigDragLink(bool ask);
  bool AbandonJigPitmanArm(bool ask);
  bool AbandonJigRearAxle(bool ask);
  bool AbandonJigRearLinks(bool ask);
  void ExtendUpper(int selector, double value);
  void ExtendLower(int selector, double value);
  void FitUpper(int selector, double value);
  void FitLower(int selector, double value);

  // ---- demonstration, old-file and exchange-file loads and saves (geometry_unit_exchange.cpp) ----
  // Built-in demonstration 88 or 89, converted to millimetres when metric is set.
  bool LoadGeometryDemoFile(int number, bool metric);
  // A geometry file of the predecessor program (.geo); the file then offers a save on close.
  bool ReadOldGeoFile(const std::string& fileName);
  // New positions from a setup-points file (.gep), with the reader's report in the memo.
  bool ReadSetupPointsFile(const std::string& fileName, std::vector<std::string>& memo);
  // The current-car file and the steering-program file (.kng) of this geometry.
  void SaveGeometryCar(const std::string& fileName);
  bool SaveSteeringProgramFile(const std::string& fileName);

  // ---- steering input ----
  void UpdateDraglinkSteering();
  void ProcessSteeringInput();
  void GetSteeringArm();

  // ---- computation (geometry_unit_compute.cpp) ----
  // The solver lies above this layer: ComputeSuspension and GetProblemFlag run it
  // through the installed solver hook (suspension/unit_computation.h installs it; without
  // it a computation only says so). The model it builds stays in the record until the
  // next preparation or Done.
  void ComputeSuspension(const tComputeRequest& request);
  bool GetProblemFlag() const;
  // The member forces of the solved model; ComputeForcesFinish has nothing left to do.
  void ComputeForces(platform::Canvas* canvas);
  void ComputeForcesFinish(platform::Canvas*) {}
  // The parts of the computation that need no solver.
  // The seven 3-D view values of the file's displays, in the order given.
  void Set3d(double v1, double v2, double v3, double v4, double v5, double v6, double v7);
  void Get3d(double& v1, double& v2, double& v3, double& v4, double& v5, double& v6, double& v7) const;
  // Called before every sweep run; it only leaves its trace.
  void EditRideIteration() const;
  // True when both simple spring rates are usable; otherwise the message that a load
  // cannot be solved for without them.
  bool CheckSpringForces() const;

  // ---- listings and displays (geometry_unit_listings.cpp, geometry_unit_displays.cpp) ----
  // Each listing clears its memo or list box first (listing 1 and unknown numbers only
  // show a message).
  void PrintFile(tListingLines& memo) const;
  void ShowPoints(tListingLines& memo, tPointFrame frame) const;
  void ListPointLine(int n, tPointSource source, tListingLines& memo, tPointFrame frame) const;
  void FancyPrint(tListingLines& memo, const tPrintoutOptions& options) const;
  void FancyParts(tListingLines& memo, const tPrintoutOptions& options) const;
  void ShowSuspension(int n, tListingLines& listBox) const;
  void SpecialDisplay(const tSpecialDisplayRequest& request, platform::Canvas& paintBox) const;
  void Show3dsuspension(const tShow3dRequest& request, const std::array<double, 7>& viewValues, platform::Canvas& canvas);
  void DisplaySuspension(int width, int height, platform::Canvas& canvas);
  // overall 2 when the file wants its sketch, else 0; type the sketch vehicle.
  void GetSketchSystem(int& overall, int& type) const;
  void SetSketchSystem(int overall, int type);
  // Display marks 1 to 3: the roll centre, an instant centre (type 1 to 4, off for 0 or
  // less) and a solved point (off for 0 or less).
  void DudiPoint400();
  void DudiSpecialPoint(int type);
  void DudiPoint(int n);
  // The signed turn, in degrees, of the right or left bell crank between its static and
  // its solved place, measured at the crank's rod end (atRod) or at its spring point V:
  // the chord between the point's two places on the circle about the pivot axis P-Q.
  // The file must have been computed; 0 without a solved bell crank.
  double BellCrankRotationAngle(bool right, bool atRod) const;
  // Compares each side's H, K, N, E, B and S with its jig-assembly solution; one message
  // per point that is 0.001 or more away, or one that all agree.
  void VerifyAssemble() const;
  // From the last solved position's motion ratios and the springs, for the given tire loads.
  void ComputeTireLoadDerivatives(double leftLoad, double rightLoad, tTireLoadDerivatives& out) const;

private:
  void CheckAttachments(const std::string& routine);
  void CheckSymmetryAfterLoad(const std::string& questionHead, const std::string& notice);
  void ScaleLengths(double factor);

  void RememberSavedFile();
  // The file on disk as this record last read or wrote it (its time and size), so that a
  // save over it can tell whether something else wrote it since.
  struct tDiskStamp {
    std::string Name;
    std::filesystem::file_time_type Time{};
    std::uintmax_t Size = 0;
    bool operator==(const tDiskStamp&) const = default;
  };
  static tDiskStamp StampOf(const std::string& name);
  // True when the save may go on: the file is as this record left it, or the user agrees
  // to replace what was written since.
  bool MayReplaceOwnFile(const std::string& name) const;
  tDiskStamp diskStamp_;

  std::unique_ptr<TSuspensionGeometryRecord> record_;
  std::uint64_t serial_ = 0;
  // The lines of the file as last read or saved; empty when there is none.
  std::vector<std::string> savedText_;
  bool newDesign_ = false;
};
