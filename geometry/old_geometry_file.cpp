#include "geometry/old_geometry_file.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "core/file_header.h"
#include "core/file_names.h"
#include "core/file_path.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "core/text_file_io.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "platform/messages.h"

namespace {

constexpr double kRadiansToDegrees = 180.0 / std::numbers::pi;

// The end markers of the old file: each says which section follows it. The last marker
// read must be kEndOfData.
enum tOldMarker : int {
  kEndOfData = 999,
  kAttachments = 998,               // attachments, origin and four extra points
  kAttachmentsAndClearance = 995,   // the same, then the clearance points
  kTenNotes = 993,                  // after the attachments: ten note lines
  kFiveNotes = 997,                 // after the attachments: five note lines
  kOffsetAndSpan = 994,             // wheelbase offset and toe span
  kFirstFixtureValues = 996,        // fixture values 1 to 6 of each side
  kLastFixtureValues = 992,         // fixture values 7 to 12 of each side
};

// A type code of kExtendedCode or more marks a file with the extended rows.
constexpr int kExtendedCode = 100;

// Point numbers of the right side as the old file holds them (the left twin is
// LeftTwin(n)). The nine points of a side, A to T, are points 1 to 9.
constexpr int kOrigin = 0;
constexpr int kPointA = 1, kPointE = 5, kPointS = 8, kPointT = 9;
constexpr int kHubCentre = 10, kHubExtension = 11, kStaticContact = 12;
constexpr int kSpringUpper = 27, kSpringLower = 28;
constexpr int kPivotAxisOne = 29, kPivotAxisTwo = 30, kRodPivot = 31, kRodAttach = 32;
constexpr int kSwaybarAxis = 33;  // the four anti-roll bar points X, Y, Z, R: 33 to 36
constexpr int kHalfshaftInboard = 37, kHalfshaftOutboard = 38;
constexpr int kFirstClearance = 41;  // four clearance points: 41 to 44
constexpr int kIdlerAxisOne = 51, kIdlerAxisTwo = 52, kDragLinkFirst = 53;  // drag-link X, Y, Z, R: 53 to 56
constexpr int kShockUpper = 61, kShockLower = 62;
constexpr int kPanhardOnAxle = 71;
constexpr int kCentreOfGravity = 199;
constexpr int kLastTwinnedPoint = 98;

// Step-name letters of the nine points of a side (points 1 to 9, 101 to 109).
constexpr const char* kSideLetters[9] = {"A", "B", "C", "D", "E", "F", "G", "S", "T"};

// What the old program took for the sweeps of a file that gives none.
constexpr double kDefaultSweepDelta = 0.1;
constexpr double kDefaultToeSpan = 28.0;
// Without a wheelbase line: the old program's vehicle.
constexpr double kDefaultWheelbase = 100.0;
// A truck arm's second axle points stand this high above the first.
constexpr double kTruckArmRise = 6.0;
// An old file is some eighty lines of numbers and ten notes, a few kilobytes; 64 KB or
// a thousand lines is beyond any, and a file beyond either is damaged or not an old
// geometry file.
constexpr tReadBound kOldGeometryFileBound{64 << 10, 1000, "old geometry file"};

bool AnyPointSet(const TSuspensionGeometryRecord& r, int first, int last) {
  for (int n = first; n <= last; ++n)
    if (PointIsSet(r, n)) return true;
  return false;
}

bool SameSides(const TSuspensionGeometryRecord& r) {
  if (r.Track_Loaded != r.Track_Unload || r.Tire_Diameter_Loaded != r.Tire_Diameter_Unload ||
      r.Rim_Width_Loaded != r.Rim_Width_Unload || r.Camber_Setting_Loaded != r.Camber_Setting_Unload ||
      r.Toe_Setting_Loaded != r.Toe_Setting_Unload || r.Wheelbase_Offset != 0.0)
    return false;
  for (int n = 1; n <= kLastTwinnedPoint; ++n)
    if (r.Points[n] != r.Points[LeftTwin(n)]) return false;
  return true;
}

void SetSweep(double count, double step, double start, double& first, double& last, double& delta,
              double fallbackFirst, double fallbackLast) {
  if (step > 0.0 && count > 0.0) {
    first = start;
    last = count * step + start;
    delta = step;
  } else {
    first = fallbackFirst;
    last = fallbackLast;
    delta = kDefaultSweepDelta;
  }
}

// The name of the geometry file the import is saved as: the old name up to and
// including the period of its extension, then "GEM".
std::string GeometryNameOf(const std::string& fileName) {
  return FileExtension(fileName).empty() ? fileName : WithExtension(fileName, ".GEM");
}

// The reader of one old file: a cursor over the file with its step handler (every read
// passes its result to the handler under the format's step name; after the first failed
// step nothing more is read, and the file is refused: a car of half-read numbers is no
// car), one routine per section of the file and one per conversion of what the old
// program kept differently.
class tPellowLoader {
public:
  tPellowLoader(TSuspensionGeometryRecord& record, const std::string& fileName, tIOresultHandler& handler,
                std::string contents)
      : r_(record), fileName_(fileName), handler_(handler), file_(std::move(contents)) {}

  // False at the first failed step (the handler has said it).
  bool ReadSections();
  void Convert(double entryUnit);

private:
  bool Failed() const { return handler_.HasError(); }
  // Only blanks and line ends remain.
  bool Ended() const { return file_.AtEndAfterSpace(); }
  bool AtLineEnd() const { return file_.AtLineEnd(); }
  void Reals(const std::string& step, std::initializer_list<double*> values) {
    if (Failed()) return;
    int code = 0;
    for (double* value : values)
      if (!code) code = file_.ReadReal(*value);
    handler_.Check(code, step);
  }
  void Integer(const std::string& step, int& value) {
    if (!Failed()) handler_.Check(file_.ReadInteger(value), step);
  }
  void Point(const std::string& step, int n) {
    auto& p = r_.Points[n];
    Reals(step, {&p.X, &p.Y, &p.Z});
    EndLine();
  }
  void EndLine() { file_.SkipLine(); }
  std::string Line(const std::string& step) {
    std::string line;
    handler_.Check(file_.ReadRestOfLine(line), step);
    return line;
  }
  void Marker(const std::string& step) {
    Integer(step, marker_);
    EndLine();
  }

  void ReadTypeLine();
  void ReadSide(int side, const char* word, const char* wheelStep, double& track, double& diameter, double& rim);
  void ReadExtendedRows(int side, const char* word);
  void ReadSweeps();
  void ReadWheelbaseAndCamber();
  void ReadAttachmentSection();
  void ReadAttachmentLine();
  void ReadNotes();
  void ReadOffsetAndSpan();
  void ReadFixtureValues(int rightRow, int leftRow, const char* rightStep, const char* leftStep,
                         const char* markerStep);

  void ConvertToe();
  void ConvertUnits(double entryUnit);
  void SetHubPoints();
  void ConvertTruckArm();

  TSuspensionGeometryRecord& r_;
  const std::string& fileName_;
  tIOresultHandler& handler_;
  tFreeFormatText file_;
  bool extended_ = false;
  bool dragLink_ = false;
  int marker_ = kEndOfData;
  double unitValue_ = 1.0;
};

void tPellowLoader::ReadTypeLine() {
  // The code, one skipped character, the description.
  int typeCode = r_.Suspension_Type;
  Integer("Read Type", typeCode);
  char skipped = ' ';
  file_.ReadChar(skipped);
  r_.Description = Line("Read Type");
  extended_ = typeCode >= kExtendedCode;
  if (extended_) typeCode -= kExtendedCode;
  r_.Suspension_Type = typeCode;
}

void tPellowLoader::ReadSide(int side, const char* word, const char* wheelStep, double& track, double& diameter,
                             double& rim) {
  for (int i = 0; i < 9; ++i) Point(std::string("Read ") + word + " " + kSideLetters[i], side + kPointA + i);
  Reals(wheelStep, {&track, &diameter, &rim});
  EndLine();
}

// The extended rows of one side; side 0 right, kLeftTwinOffset left.
void tPellowLoader::ReadExtendedRows(int side, const char* word) {
  const std::string prefix = std::string("Read ") + word + " ";
  Point(prefix + "U", side + kSpringUpper);
  Point(prefix + "V", side + kSpringLower);
  if (dragLink_) {
    Point(prefix + "Pdrag", side + kIdlerAxisOne);
    Point(prefix + "Qdrag", side + kIdlerAxisTwo);
    if (side == 0 && !Failed() && !PointIsSet(r_, kIdlerAxisTwo))
      platform::ShowMessage(platform::Lines({"WARNING  This is the OLD draglink model.  Be sure to enter",
                                             "         a second axis point for the Idler arm on the right",
                                             "         side.  Failure to do so will cause problems."}),
                            platform::MessageKind::Warning);
  } else {
    Point(prefix + "Ppvt1", side + kPivotAxisOne);
    Point(prefix + "Qpvt2", side + kPivotAxisTwo);
  }
  Point(prefix + "M", side + kRodPivot);
  Point(prefix + "W", side + kRodAttach);
  const int first = side + (dragLink_ ? kDragLinkFirst : kSwaybarAxis);
  const char* letters[4] = {"X", "Y", "Z", "R"};
  for (int i = 0; i < 4; ++i) Point(prefix + letters[i], first + i);
}

void tPellowLoader::ReadSweeps() {
  int rideCount = 0, rollCount = 0, steerInteger = 0;
  double rideStep = 0, rideStart = 0, rollStep = 0, rollStart = 0, steerFirst = 0, steerSecond = 0;
  Integer("Read Iter_Count1", rideCount);
  Reals("Read Iter_Count1", {&rideStep, &rideStart});
  EndLine();
  SetSweep(rideCount, rideStep, rideStart, r_.Ride_Start, r_.Ride_Finish, r_.Ride_Delta, -2.0, 2.0);
  r_.Ride_Value = 0.0;
  Integer("Read Iter_Count2", rollCount);
  Reals("Read Iter_Count2", {&rollStep, &rollStart});
  EndLine();
  SetSweep(rollCount, rollStep, rollStart, r_.Roll_Start, r_.Roll_Finish, r_.Roll_Delta, 0.0, 4.0);
  r_.Roll_Value = 0.0;
  Reals("Read Rack_Travel", {&steerFirst, &steerSecond});
  Integer("Read Rack_Travel", steerInteger);
  EndLine();
  // Which of the steer line's values means what is not known; the range follows the roll line's validity.
  if (rollStep > 0.0 && rollCount > 0) {
    r_.Steer_Start = 0.0;
    r_.Steer_Finish = steerInteger + steerSecond;
    r_.Steer_Delta = steerSecond;
  } else {
    r_.Steer_Start = 0.0;
    r_.Steer_Finish = 4.0;
    r_.Steer_Delta = kDefaultSweepDelta;
  }
  r_.Steer_Value = 0.0;
}

// The wheelbase, camber and first marker lines, each present only while the file goes on.
void tPellowLoader::ReadWheelbaseAndCamber() {
  if (Ended()) {
    r_.Wheelbase = kDefaultWheelbase;
    r_.Wheelbase_Offset = 0.0;
    r_.OldFormatFile = true;
  } else {
    double cgX = 0.0, cgZ = 0.0;
    Reals("Read Wheelbase", {&r_.Wheelbase, &cgX, &cgZ, &unitValue_});
    if (AtLineEnd()) {
      r_.Wheelbase_Offset = 0.0;
      handler_.Check(0, "Read EOLN");
    } else {
      Reals("Read Wheelbase_Offset", {&r_.Wheelbase_Offset});
    }
    EndLine();
    r_.Points[kCentreOfGravity] = {.X = cgX, .Y = 0.0, .Z = cgZ};
  }
  if (Ended()) {
    r_.Camber_Setting_Loaded = r_.Camber_Setting_Unload = 0.0;
    r_.Toe_Setting_Loaded = r_.Toe_Setting_Unload = 0.0;
    r_.OldFormatFile = true;
  } else {
    Reals("Read Camber",
          {&r_.Camber_Setting_Loaded, &r_.Camber_Setting_Unload, &r_.Toe_Setting_Loaded, &r_.Toe_Setting_Unload});
    EndLine();
  }
  r_.Side_Extra_Loaded = r_.Side_Extra_Unload = 0.0;
  if (Ended())
    r_.OldFormatFile = true;
  else
    Marker("Check_Read #1");
}

void tPellowLoader::ReadAttachmentLine() {
  if (Failed()) return;
  int flags[4] = {0, 0, 0, 0};
  handler_.Check([&] {
    for (int* code : {&r_.Attach_Tierod, &r_.Attach_Spring, &r_.Attach_Push_Pull, &r_.Attach_Swaybar, &flags[0],
                      &flags[1]})
      if (const int result = file_.ReadInteger(*code)) return result;
    return 0;
  }(), "Attach_Tierod");
  if (AtLineEnd()) {
    // A short line: the members found from the points stand.
    handler_.Check(0, "Readln EOLN");
    flags[0] = r_.Want_Halfshaft ? 1 : 0;
    flags[1] = r_.Want_Spring ? 1 : 0;
    flags[2] = r_.Want_Swaybar ? 1 : 0;
    flags[3] = r_.Want_Shock_Pivot ? 1 : 0;
    r_.OldFormatFile = true;
  } else {
    int code = file_.ReadInteger(flags[2]);
    if (!code) code = file_.ReadInteger(flags[3]);
    handler_.Check(code, "Readln Boo");
  }
  EndLine();
  r_.Want_Halfshaft = flags[0] >= 1;
  r_.Want_Spring = flags[1] >= 1;
  r_.Want_Swaybar = flags[2] >= 1;
  r_.Want_Shock_Pivot = flags[3] >= 1;
  r_.Want_Monoshock = false;
  r_.Want_Ubar = r_.Want_Swaybar;
  r_.Want_Tbar = false;
}

// After marker kAttachments or kAttachmentsAndClearance: the attachments, the origin, the
// extra points, the clearance points, the second marker and the notes it announces.
void tPellowLoader::ReadAttachmentSection() {
  ReadAttachmentLine();
  auto& origin = r_.Points[kOrigin];
  Reals("Readln Xorigin", {&origin.X, &origin.Y, &origin.Z});
  if (!AtLineEnd()) Reals("Readln PitchOrigin", {&r_.Pitch_Origin_1, &r_.Pitch_Origin_2});
  EndLine();
  if (r_.Want_Separate_Shock) {
    Point("Read loaded Ushock", kShockUpper);
    Point("Read loaded Vshock", kShockLower);
    Point("Read unload Ushock", LeftTwin(kShockUpper));
    Point("Read unload Vshock", LeftTwin(kShockLower));
  } else {
    Point("Read loaded Ihalf", kHalfshaftInboard);
    Point("Read loaded Jhalf", kHalfshaftOutboard);
    Point("Read unload I", LeftTwin(kHalfshaftInboard));
    Point("Read unload J", LeftTwin(kHalfshaftOutboard));
  }
  if (marker_ == kAttachmentsAndClearance) {
    for (const auto& [side, first] :
         {std::pair{"loaded", kFirstClearance}, std::pair{"unload", LeftTwin(kFirstClearance)}}) {
      for (int i = 1; i <= 4; ++i) Point(std::string("Read ") + side + " Lclr" + std::to_string(i), first + i - 1);
      for (int i = 1; i <= 4; ++i) Line(std::string("Read ") + side + " unused" + std::to_string(i));
    }
  } else {
    r_.OldFormatFile = true;
  }
  r_.Want_Clearance = PointIsSet(r_, kFirstClearance);
  Marker("Check_Read #2");
  ReadNotes();
}

void tPellowLoader::ReadNotes() {
  const std::string sourceNote = "This data came from the old PELLOW file \"" + fileName_ + "\".";
  if (marker_ == kTenNotes) {
    for (int k = 1; k <= 10; ++k) r_.Data_Description[k] = Line("Descrip " + std::to_string(k));
    Marker("Check_Read #3");
  } else if (marker_ == kFiveNotes) {
    for (int k = 1; k <= 5; ++k) r_.Data_Description[k] = Line("Descrip " + std::to_string(k));
    r_.Data_Description[6] = sourceNote;
    for (int k = 7; k <= 10; ++k) r_.Data_Description[k].clear();
    Marker("Check_Read #4");
  } else {
    r_.Data_Description[1] = sourceNote;
    for (int k = 2; k <= 10; ++k) r_.Data_Description[k].clear();
  }
}

void tPellowLoader::ReadOffsetAndSpan() {
  Reals("Wheelbase_Offset 994", {&r_.Wheelbase_Offset, &r_.Toe_Inch_Span});
  EndLine();
  Marker("Check_Read #5");
}

void tPellowLoader::ReadFixtureValues(int rightRow, int leftRow, const char* rightStep, const char* leftStep,
                                      const char* markerStep) {
  for (const auto& [row, step] : {std::pair{rightRow, rightStep}, std::pair{leftRow, leftStep}}) {
    auto& v = r_.FIX_Extra[row];
    Reals(step, {&v[1], &v[2], &v[3], &v[4], &v[5], &v[6]});
    EndLine();
  }
  Marker(markerStep);
}

bool tPellowLoader::ReadSections() {
  ReadTypeLine();
  ReadSide(0, "loaded", "Read Track", r_.Track_Loaded, r_.Tire_Diameter_Loaded, r_.Rim_Width_Loaded);
  r_.Attach_Tierod = -1;
  SetOptionsFromOldType(r_, extended_);
  dragLink_ = r_.DragLink_Type;
  if (extended_) ReadExtendedRows(0, "loaded");
  ReadSide(kLeftTwinOffset, "unload", "Read Track Unloaded", r_.Track_Unload, r_.Tire_Diameter_Unload,
           r_.Rim_Width_Unload);
  ReadSweeps();
  if (extended_) ReadExtendedRows(kLeftTwinOffset, "unload");
  ReadWheelbaseAndCamber();

  // The members an extended file has, from its points (the tests read the points of the
  // non-drag-link rows whatever the rows held).
  r_.Want_Monoshock = false;
  if (extended_) {
    r_.Want_Spring = PointIsSet(r_, kSpringUpper) || PointIsSet(r_, kSpringLower);
    r_.Want_Shock_Pivot = AnyPointSet(r_, kPivotAxisOne, kRodAttach);
    r_.Want_Swaybar = AnyPointSet(r_, kSwaybarAxis, kSwaybarAxis + 3);
    r_.Want_Halfshaft = PointIsSet(r_, kHalfshaftInboard) || PointIsSet(r_, kHalfshaftOutboard);
  } else {
    r_.OldFormatFile = true;
  }

  if (marker_ == kAttachments || marker_ == kAttachmentsAndClearance) {
    ReadAttachmentSection();
  } else {
    r_.Points[kOrigin] = {};
    r_.Attach_Tierod = r_.Attach_Spring = r_.Attach_Push_Pull = r_.Attach_Swaybar = -1;
    r_.OldFormatFile = true;
  }

  r_.Toe_Inch_Span = kDefaultToeSpan;
  if (marker_ == kOffsetAndSpan) ReadOffsetAndSpan();
  r_.Fixture_Ready_Right = r_.Fixture_Ready_Left = false;
  for (auto& row : r_.FIX_Extra)
    for (double& value : row) value = -99.0;
  if (marker_ == kFirstFixtureValues && !Failed()) {
    r_.Fixture_Values_Present = true;
    platform::ShowMessage(
        platform::Lines({"O_PELLOW  NOTE: This file has FIX points.", "Need to implement FIX points"}),
        platform::MessageKind::Note);
    ReadFixtureValues(kFixtureRowRight, kFixtureRowLeft, "FIX Load 1-6", "FIX Unload 1-6", "Check_Read #6");
  }
  if (marker_ == kLastFixtureValues)
    // The second row of each side.
    ReadFixtureValues(kFixtureRowRight + 1, kFixtureRowLeft + 1, "FIX Load 7-12", "FIX Unload 7-12", "Check_Read #7");
  if (Failed()) return false;
  handler_.Check(0, "Close");
  if (marker_ != kEndOfData)
    platform::ShowMessage("INVALID DATA FILE: " + r_.Suspension_File_Name + "  Check_Read = " +
                              std::to_string(marker_) + ".",
                          platform::MessageKind::Error);
  return true;
}

// Toe given as a length over the span: the user says which it is.
void tPellowLoader::ConvertToe() {
  const double span = r_.Toe_Inch_Span;
  const bool toeGiven = std::fabs(r_.Toe_Setting_Loaded) > 0.0001 || std::fabs(r_.Toe_Setting_Unload) > 0.0001;
  const bool inDegrees =
      !(toeGiven && std::fabs(span) > 0.001) ||
      platform::AskYesNo(platform::Lines({"The Pellow file has a Toe_Span of " + RealToText10(span),
                                          "and initial Toe values of " + RealToText10(r_.Toe_Setting_Unload) +
                                              " Left and " + RealToText10(r_.Toe_Setting_Loaded) + " Right.",
                                          "These Toe values could be in Degrees or Inches/Millimeters",
                                          "Are these values in Degrees?"}),
                         true);
  if (inDegrees) {
    r_.Toe_Inch_Setting_Loaded = std::sin(r_.Toe_Setting_Loaded / kRadiansToDegrees) * span;
    r_.Toe_Inch_Setting_Unload = std::sin(r_.Toe_Setting_Unload / kRadiansToDegrees) * span;
  } else {
    r_.Toe_Inch_Setting_Loaded = r_.Toe_Setting_Loaded;
    r_.Toe_Inch_Setting_Unload = r_.Toe_Setting_Unload;
    r_.Toe_Setting_Loaded = InverseSine(r_.Toe_Inch_Setting_Loaded / span) * kRadiansToDegrees;
    r_.Toe_Setting_Unload = InverseSine(r_.Toe_Inch_Setting_Unload / span) * kRadiansToDegrees;
  }
}

// A file in centimetres becomes millimetres; one in millimetres is only marked metric.
void tPellowLoader::ConvertUnits(double entryUnit) {
  if (unitValue_ == 0.0) unitValue_ = 1.0;
  if (unitValue_ == entryUnit) return;
  if (unitValue_ >= 25.0) {
    r_.Metric_Units = r_.Metric_Display = true;
  } else if (unitValue_ >= 2.0) {
    r_.Metric_Units = true;
    r_.Metric_Display = false;
    for (auto& p : r_.Points) {
      p.X *= 10.0;
      p.Y *= 10.0;
      p.Z *= 10.0;
    }
    for (double* length : {&r_.Track_Loaded, &r_.Tire_Diameter_Loaded, &r_.Rim_Width_Loaded, &r_.Track_Unload,
                           &r_.Tire_Diameter_Unload, &r_.Rim_Width_Unload, &r_.Toe_Inch_Span, &r_.Wheelbase,
                           &r_.Wheelbase_Offset})
      *length *= 10.0;
  }
}

// The hub points, which the old file does not hold, from each side's wheel values.
void tPellowLoader::SetHubPoints() {
  auto hubPoints = [&](double track, double diameter, double camber, double toe, double contactX, int side) {
    auto& centre = r_.Points[side + kHubCentre];
    auto& extension = r_.Points[side + kHubExtension];
    GeoMath::DetermineHubPoints(ProgramOptions.UseNewSteer, track, diameter, camber, toe, contactX, centre.X,
                                centre.Y, centre.Z, extension.X, extension.Y, extension.Z);
    r_.Points[side + kStaticContact] = {.X = 0.0, .Y = 0.5 * track, .Z = 0.0};
  };
  hubPoints(r_.Track_Loaded, r_.Tire_Diameter_Loaded, r_.Camber_Setting_Loaded, r_.Toe_Setting_Loaded, 0.0, 0);
  hubPoints(r_.Track_Unload, r_.Tire_Diameter_Unload, r_.Camber_Setting_Unload, r_.Toe_Setting_Unload,
            r_.Wheelbase_Offset, kLeftTwinOffset);
}

// The old truck arm kept its links in other points.
void tPellowLoader::ConvertTruckArm() {
  platform::ShowMessage("O_PELLOW  NOTE: LoadOldGeometry calculate TruckArm S points:", platform::MessageKind::Note);
  if (r_.Attach_Spring == 9) r_.Attach_Spring = 8;
  r_.Points[kPivotAxisOne] = r_.Points[kPointT];
  r_.Points[kPanhardOnAxle] = r_.Points[kPointS];
  r_.TwistAxle_Type = platform::AskQuestion("Do you want the rear axle to TWIST", platform::Buttons::YesNoCancel,
                                            platform::Answer::No) == platform::Answer::Yes;
  if (r_.TwistAxle_Type) {
    r_.Points[kPointT] = r_.Points[kPointA];
    r_.Points[kPointS] = r_.Points[kPointE];
    r_.Points[kPointS].Z += kTruckArmRise;
  }
  r_.Points[LeftTwin(kPointS)] = r_.Points[LeftTwin(kPointE)];
  r_.Points[LeftTwin(kPointS)].Z += kTruckArmRise;
}

void tPellowLoader::Convert(double entryUnit) {
  const bool dataAsymmetric = !SameSides(r_);
  SetOptionsFromOldType(r_, extended_);
  ConvertToe();
  bool twoDimensional = true;
  for (int n = 1; n <= 6; ++n) twoDimensional = twoDimensional && r_.Points[n].X == 0.0;
  if (twoDimensional) platform::ShowMessage("WARNING - Data is only Two Dimensional", platform::MessageKind::Warning);
  ConvertUnits(entryUnit);
  Trace("GEO_READ GeometryReadFile Have_Pro_Init=false");
  handler_.Done();
  SetHubPoints();
  if (r_.RearAxle_Type)
    platform::ShowMessage("O_Pellow  This is a Rearaxle Type: There may be problems converting to Tarvix3.",
                          platform::MessageKind::Warning);
  if (r_.Truckarm_Type) ConvertTruckArm();
  r_.Want_Asymmetric = dataAsymmetric;
  platform::ShowMessage(platform::Lines({std::string("O_Pellow  NOTE: This data is ") +
                                             (dataAsymmetric ? "Asymmetric" : "Symmetric"),
                                         "Finished LoadPellowFile( " + fileName_ + " )"}),
                        platform::MessageKind::Note);
}

}  // namespace

bool PointIsSet(const TSuspensionGeometryRecord& record, int point) {
  const auto& p = record.Points[point];
  auto set = [](double v) { return v != 0.0 && v != 99.0; };
  return set(p.X) || set(p.Y) || set(p.Z);
}

double InverseSine(double x) {
  if (std::fabs(x) >= 1.0) return std::copysign(std::numbers::pi / 2.0, x);
  return std::atan(x / std::sqrt(1.0 - x * x));
}

void SetOptionsFromOldType(TSuspensionGeometryRecord& r, bool extendedFormat) {
  const int t = r.Suspension_Type;
  r.MacPherson_Type = t == 1 || t == 13;
  r.Truckarm_Type = t == 18;
  r.RearAxle_Type = (t >= 7 && t <= 9) || r.Truckarm_Type;
  r.WattsPivot_Type = t == 8;
  r.DragLink_Type = t == 12;
  r.Want_Separate_Shock = r.DragLink_Type || r.Truckarm_Type;
  r.TwistAxle_Type = t == 16 || t == 17;
  r.DoubleCrank_Type = t == 15;
  r.RockerSteer_Type = t == 19;
  r.Save_Separate_Shock = r.Want_Separate_Shock;
  r.Want_Shock = r.Want_Separate_Shock;
  if (r.Want_Separate_Shock) r.Want_Halfshaft = false;

  if (r.Attach_Tierod < 0) {
    r.Want_Spring = r.MacPherson_Type || (extendedFormat && t >= 2 && t <= 6);
    r.Want_Shock = r.Want_Data_Pot = r.Want_Third_Spring = r.Want_Monoshock = false;
    r.Want_Halfshaft = r.Want_Clearance = false;
    r.Want_Swaybar = r.Want_Spring;
    r.Want_Shock_Pivot = t >= 4 && t <= 5;
    switch (t) {
      case 0: r.Want_Swaybar = r.Want_Shock_Pivot = false; break;
      case 1: case 13: r.Want_Spring = true; r.Want_Swaybar = t == 13; r.Want_Shock_Pivot = false; break;
      case 2: case 3: case 6: case 10: case 11: case 12:
        r.Want_Spring = r.Want_Swaybar = true;
        r.Want_Shock_Pivot = false;
        break;
      case 4: case 5: case 14: case 15: r.Want_Spring = r.Want_Swaybar = r.Want_Shock_Pivot = true; break;
      case 7: case 8: case 9: r.Want_Spring = true; r.Want_Swaybar = false; r.Want_Shock_Pivot = t == 8; break;
      default: break;
    }
    r.Want_Clearance = PointIsSet(r, kFirstClearance);
    struct Codes {
      int tierod, spring, pushPull, swaybar;
    };
    static constexpr Codes byType[15] = {
        {1, 3, 0, 0}, {1, 3, 0, 0}, {1, 3, 0, 3}, {1, 2, 0, 2}, {1, 4, 2, 4}, {1, 4, 3, 4}, {1, 3, 0, 3}, {9, 9, 0, 0},
        {9, 9, 0, 0}, {9, 9, 0, 0}, {9, 4, 3, 4}, {9, 4, 3, 4}, {1, 3, 0, 3}, {1, 3, 3, 0}, {1, 3, 0, 3},
    };
    if (t >= 0 && t <= 14) {
      r.Attach_Tierod = byType[t].tierod;
      r.Attach_Spring = byType[t].spring;
      r.Attach_Push_Pull = byType[t].pushPull;
      r.Attach_Swaybar = byType[t].swaybar;
    }
  }
  r.Want_Data_Pot = false;
  r.Attach_Shock = r.Attach_Spring;
  r.Attach_Poten = -1;
  r.Attach_Extra = -1;
}

bool LoadPellowFile(TSuspensionGeometryRecord& r, const std::string& fileName) {
  Trace("O_PELLOW  LoadPellowFile");
  r.Suspension_File_Name = GeometryNameOf(fileName);
  r.Original_File_Name = fileName;
  const double entryUnit = r.Metric_Units && r.Metric_Display ? 25.4 : r.Metric_Units ? 2.54 : 1.0;
  for (int n = 1; n <= MaxPointNumber; ++n) r.Points[n] = {};
  r.Pitch_Origin_1 = r.Pitch_Origin_2 = 0.0;

  if (!FileIsPresent(fileName)) {
    platform::ShowMessage("O_Pellow ERROR: The file " + fileName + " does not exist or can not be found.",
                          platform::MessageKind::Error);
    r.Want_Asymmetric = false;
    return false;
  }

  tIOresultHandler handler;
  handler.Init(fileName);
  std::string contents;
  if (!ReadWholeTextFile(handler, fileName, kOldGeometryFileBound, contents)) {
    // There but not readable: every further step would fail alike, and nothing was loaded.
    handler.Done();
    r.Want_Asymmetric = false;
    return false;
  }
  tPellowLoader loader(r, fileName, handler, std::move(contents));
  if (!loader.ReadSections()) {
    handler.Done();
    r.Want_Asymmetric = false;
    return false;
  }
  loader.Convert(entryUnit);
  return true;
}
