#pragma once
// The one hub-and-spindle fixture the program keeps in memory and in its .fix file: the
// fixture coordinates of the upper ball joint, the lower ball joint and the steering
// tie-rod point (and the wheel centre) for the right and the left wheel, the wheel extras,
// the tire diameter, a description, notes and the kingpin and caster the two ball joints
// give. The current file's record and the fixture form keep working copies of the same
// arrays and exchange them through GetFixtureCoords, StoreFixtureCoords and
// CompareFixtureCoords. No operation fails loudly: each reports through a message (or a
// question) and goes on.

#include <string>
#include <vector>

#include "core/one_based.h"
#include "geometry/geo_point.h"

// The arrays exchanged with the callers, in the record's shapes: points [side][1..4]
// (1 upper ball joint E, 2 lower ball joint B, 3 steering tie-rod S, 4 the wheel centre in
// car coordinates) and extras six to a row: rows 1, 2 the right wheel's values 1 to 12,
// rows 3, 4 the left's (1 offset, 2 spacer, 3 to 8 the A-arm reference values, 9 rim width).
using tFixturePoints = OneBasedTable<tGeoPoint, 2, 4>;
using tFixtureExtras = OneBasedTable<double, 4, 6>;
// Extra value j (1 to 12) of a side (1 right, 2 left).
double& FixtureExtra(tFixtureExtras& extras, int side, int j);
double FixtureExtra(const tFixtureExtras& extras, int side, int j);

struct TFixtureDataRecord {
  bool Metric = false;  // millimetres, else inches
  std::string FileName;
  std::string Description;
  bool Loaded = false;  // a file was read to its end
  int FileSideX = 1;    // 0 both, 1 right, 2 left
  int PermitSideX = 1;  // a second side the data serve without asking; 0 serves both
  tFixturePoints FIXcoords{};
  tFixtureExtras FIXextra{};
  double TireDiam = -99.0;
  double BallJointSpread = 0.0, KingpinAngle = 0.0, KingpinHubOffset = 0.0, CasterAngle = 0.0, CasterHubTrail = 0.0;
};

struct tFixtureData {
  bool Changed = false;  // the data differ from the file
  TFixtureDataRecord Rec;
  std::vector<std::string> Notes;

  void Init();
  void ClearData();
  bool DefaultFixtureData();
  void DeclareSide(int SideX, int Permit);
  int GetFixtureSideX() const;
  std::string GetFileName() const { return Rec.FileName; }
  // The question that offers the fixture for saving, asked when the program is left and
  // when the fixture is closed (FixtureFileKind).
  std::string SaveQuestion() const;

  // The .fix file (fixture_file.cpp).
  bool ReadFixtureData(const std::string& Name);
  bool SaveFixtureData(const std::string& Name, bool SaveAs, int SideX);
  void ListFixtureData(std::vector<std::string>& memo) const;

  // Kingpin angle and offset, caster angle and trail and the ball joints' spread of the
  // file's side.
  void ComputeKingpin();
  std::string GetFixtureInfo(int nInfo);
  // Hands the data of side SideX out in the caller's units; asks before handing one
  // side's data to the other. False when the user refused.
  bool GetFixtureCoords(tFixturePoints& Coords, tFixtureExtras& Extras, double& TireDiameter, std::string& Description,
                        bool Metric, std::vector<std::string>& NoteLines, int SideX);
  // Takes the caller's data (both sides) as the fixture's; NoteLines may be null.
  void StoreFixtureCoords(const tFixturePoints& Coords, const tFixtureExtras& Extras, double TireDiameter,
                          const std::string& Description, bool Metric, const std::vector<std::string>* NoteLines,
                          int SideX);
  // Asks to take the caller's data over when they differ from the fixture's by more than 0.005.
  void CompareFixtureCoords(const tFixturePoints& Coords, const tFixtureExtras& Extras, double TireDiameter, int SideX);
  void ConvertUnits(tFixturePoints& Coords, tFixtureExtras& Extras, int SideX, bool Metric) const;
  void CopySides();
  void CheckSideX(int SideX, const std::string& Caller) const;
  // After Done the fixture is empty: no notes and the start values.
  void Done();
};

// The program's one fixture: the data, whether they hold an open fixture, and the side of
// the current fixture.
struct tFixtureFile {
  tFixtureData FixtureData;
  bool FixtureOpen = false;
  int FixtureSideX = 1;

  void Reset();
};
extern tFixtureFile FixtureFile;

// The open fixture as one kind of open file (core/open_file_kind.h): its save question,
// its save under its own name for its own side, and its release. An open fixture alone is
// not something open that the exit asks to leave.
struct tOpenFileKind;
const tOpenFileKind& FixtureFileKind();
