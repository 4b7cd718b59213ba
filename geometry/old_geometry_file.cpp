#include "geometry/old_geometry_file.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "core/file_header.h"
#include "core/file_names.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "core/text_file_io.h"
#include "core/text_routines.h"
#include "core/trace.h"
#include "platform/messages.h"

namespace {

constexpr double kRadiansToDegrees = 180.0 / std::numbers::pi;

// Step-name letters of the nine points of a side (points 1 to 9, 101 to 109).
constexpr const char* kSideLetters[9] = {"A", "B", "C", "D", "E", "F", "G", "S", "T"};

// The reader's cursor over the file with its step handler: every read passes its
// result to the handler under the format's step name, and reading goes on after a
// failed step (a field whose read failed keeps what it held).
class tPellowReader {
public:
  tPellowReader(tFreeFormatText& file, tIOresultHandler& handler) : file_(file), handler_(handler) {}

  // Only blanks and line ends remain.
  bool Ended() const { return file_.AtEndAfterSpace(); }
  bool AtLineEnd() const { return file_.AtLineEnd(); }

  void Reals(const std::string& step, std::initializer_list<double*> values) {
    int code = 0;
    for (double* value : values)
      if (!code) code = file_.ReadReal(*value);
    handler_.Check(code, step);
  }
  void Integer(const std::string& step, int& value) { handler_.Check(file_.ReadInteger(value), step); }
  void Point(const std::string& step, TSuspensionGeometryRecord& record, int n) {
    auto& p = record.Points[n];
    Reals(step, {&p.X, &p.Y, &p.Z});
    EndLine();
  }
  void EndLine() { file_.SkipLine(); }
  std::string Line(const std::string& step) {
    std::string line;
    handler_.Check(file_.ReadRestOfLine(line), step);
    return line;
  }

private:
  tFreeFormatText& file_;
  tIOresultHandler& handler_;
};

bool SameSides(const TSuspensionGeometryRecord& r) {
  if (r.Track_Loaded != r.Track_Unload || r.Tire_Diameter_Loaded != r.Tire_Diameter_Unload ||
      r.Rim_Width_Loaded != r.Rim_Width_Unload || r.Camber_Setting_Loaded != r.Camber_Setting_Unload ||
      r.Toe_Setting_Loaded != r.Toe_Setting_Unload || r.Wheelbase_Offset != 0.0)
    return false;
  for (int n = 1; n <= 98; ++n) {
    const auto& right = r.Points[n];
    const auto& left = r.Points[n + 100];
    if (right.X != left.X || right.Y != left.Y || right.Z != left.Z) return false;
  }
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
    delta = 0.1;
  }
}

// The name of the geometry file the import is saved as: the old name up to and
// including the period of its extension, then "GEM".
std::string GeometryNameOf(const std::string& fileName) {
  std::size_t nameStart = 0;
  for (std::size_t i = 0; i < fileName.size(); ++i)
    if (IsPathSeparator(fileName[i])) nameStart = i + 1;
  const std::size_t period = fileName.find('.', nameStart);
  return period == std::string::npos ? fileName : fileName.substr(0, period + 1) + "GEM";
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
    r.Want_Clearance = PointIsSet(r, 41);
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
  for (int n = 1; n <= 200; ++n) r.Points[n] = {};
  r.Pitch_Origin_1 = r.Pitch_Origin_2 = 0.0;

  if (!FileIsPresent(fileName)) {
    platform::ShowMessage("O_Pellow ERROR: The file " + fileName + " does not exist or can not be found.",
                          platform::MessageKind::Error);
    r.Want_Asymmetric = false;
    return false;
  }

  tIOresultHandler handler;
  handler.Init(fileName);
  int checkRead = 999;
  std::string contents;
  if (!ReadWholeTextFile(handler, fileName, contents)) {
    // There but not readable: every further step would fail alike, and nothing was loaded.
    handler.Done();
    r.Want_Asymmetric = false;
    return false;
  }
  tFreeFormatText file(std::move(contents));
  tPellowReader in(file, handler);

  // Type line: the code, one skipped character, the description.
  int typeCode = r.Suspension_Type;
  in.Integer("Read Type", typeCode);
  char skipped = ' ';
  file.ReadChar(skipped);
  r.Description = in.Line("Read Type");
  const bool extended = typeCode >= 100;
  if (extended) typeCode -= 100;
  r.Suspension_Type = typeCode;

  for (int i = 0; i < 9; ++i) in.Point(std::string("Read loaded ") + kSideLetters[i], r, i + 1);
  in.Reals("Read Track", {&r.Track_Loaded, &r.Tire_Diameter_Loaded, &r.Rim_Width_Loaded});
  in.EndLine();
  r.Attach_Tierod = -1;
  SetOptionsFromOldType(r, extended);
  const bool dragLink = r.DragLink_Type;

  // The extended rows of one side; side 0 right, 100 left.
  auto extendedRows = [&](int side, const char* word) {
    const std::string prefix = std::string("Read ") + word + " ";
    in.Point(prefix + "U", r, side + 27);
    in.Point(prefix + "V", r, side + 28);
    if (dragLink) {
      in.Point(prefix + "Pdrag", r, side + 51);
      in.Point(prefix + "Qdrag", r, side + 52);
      if (side == 0 && !PointIsSet(r, 52))
        platform::ShowMessage(platform::Lines({"WARNING  This is the OLD draglink model.  Be sure to enter",
                                               "         a second axis point for the Idler arm on the right",
                                               "         side.  Failure to do so will cause problems."}),
                              platform::MessageKind::Warning);
    } else {
      in.Point(prefix + "Ppvt1", r, side + 29);
      in.Point(prefix + "Qpvt2", r, side + 30);
    }
    in.Point(prefix + "M", r, side + 31);
    in.Point(prefix + "W", r, side + 32);
    const int first = side + (dragLink ? 53 : 33);
    const char* letters[4] = {"X", "Y", "Z", "R"};
    for (int i = 0; i < 4; ++i) in.Point(prefix + letters[i], r, first + i);
  };
  if (extended) extendedRows(0, "loaded");

  for (int i = 0; i < 9; ++i) in.Point(std::string("Read unload ") + kSideLetters[i], r, i + 101);
  in.Reals("Read Track Unloaded", {&r.Track_Unload, &r.Tire_Diameter_Unload, &r.Rim_Width_Unload});
  in.EndLine();

  int rideCount = 0, rollCount = 0, steerInteger = 0;
  double rideStep = 0, rideStart = 0, rollStep = 0, rollStart = 0, steerFirst = 0, steerSecond = 0;
  in.Integer("Read Iter_Count1", rideCount);
  in.Reals("Read Iter_Count1", {&rideStep, &rideStart});
  in.EndLine();
  SetSweep(rideCount, rideStep, rideStart, r.Ride_Start, r.Ride_Finish, r.Ride_Delta, -2.0, 2.0);
  r.Ride_Value = 0.0;
  in.Integer("Read Iter_Count2", rollCount);
  in.Reals("Read Iter_Count2", {&rollStep, &rollStart});
  in.EndLine();
  SetSweep(rollCount, rollStep, rollStart, r.Roll_Start, r.Roll_Finish, r.Roll_Delta, 0.0, 4.0);
  r.Roll_Value = 0.0;
  in.Reals("Read Rack_Travel", {&steerFirst, &steerSecond});
  in.Integer("Read Rack_Travel", steerInteger);
  in.EndLine();
  // Which of the steer line's values means what is not known; the range follows the roll line's validity.
  if (rollStep > 0.0 && rollCount > 0) {
    r.Steer_Start = 0.0;
    r.Steer_Finish = steerInteger + steerSecond;
    r.Steer_Delta = steerSecond;
  } else {
    r.Steer_Start = 0.0;
    r.Steer_Finish = 4.0;
    r.Steer_Delta = 0.1;
  }
  r.Steer_Value = 0.0;
  if (extended) extendedRows(100, "unload");

  double unitValue = 1.0;
  if (in.Ended()) {
    r.Wheelbase = 100.0;
    r.Wheelbase_Offset = 0.0;
    r.OldFormatFile = true;
  } else {
    double cgX = 0.0, cgZ = 0.0;
    in.Reals("Read Wheelbase", {&r.Wheelbase, &cgX, &cgZ, &unitValue});
    if (in.AtLineEnd()) {
      r.Wheelbase_Offset = 0.0;
      handler.Check(0, "Read EOLN");
    } else {
      in.Reals("Read Wheelbase_Offset", {&r.Wheelbase_Offset});
    }
    in.EndLine();
    r.Points[199] = {};
    r.Points[199].X = cgX;
    r.Points[199].Z = cgZ;
  }
  if (in.Ended()) {
    r.Camber_Setting_Loaded = r.Camber_Setting_Unload = 0.0;
    r.Toe_Setting_Loaded = r.Toe_Setting_Unload = 0.0;
    r.OldFormatFile = true;
  } else {
    in.Reals("Read Camber",
             {&r.Camber_Setting_Loaded, &r.Camber_Setting_Unload, &r.Toe_Setting_Loaded, &r.Toe_Setting_Unload});
    in.EndLine();
  }
  r.Side_Extra_Loaded = r.Side_Extra_Unload = 0.0;
  if (in.Ended()) {
    r.OldFormatFile = true;
  } else {
    in.Integer("Check_Read #1", checkRead);
    in.EndLine();
  }

  r.Want_Monoshock = false;
  if (extended) {
    r.Want_Spring = PointIsSet(r, 27) || PointIsSet(r, 28);
    r.Want_Shock_Pivot = PointIsSet(r, 29) || PointIsSet(r, 30) || PointIsSet(r, 31) || PointIsSet(r, 32);
    r.Want_Swaybar = PointIsSet(r, 33) || PointIsSet(r, 34) || PointIsSet(r, 35) || PointIsSet(r, 36);
    r.Want_Halfshaft = PointIsSet(r, 37) || PointIsSet(r, 38);
  } else {
    r.OldFormatFile = true;
  }

  if (checkRead == 998 || checkRead == 995) {
    int flags[4] = {0, 0, 0, 0};
    handler.Check([&] {
      for (int* code : {&r.Attach_Tierod, &r.Attach_Spring, &r.Attach_Push_Pull, &r.Attach_Swaybar, &flags[0], &flags[1]})
        if (const int result = file.ReadInteger(*code)) return result;
      return 0;
    }(), "Attach_Tierod");
    if (in.AtLineEnd()) {
      handler.Check(0, "Readln EOLN");
      flags[0] = r.Want_Halfshaft ? 1 : 0;
      flags[1] = r.Want_Spring ? 1 : 0;
      flags[2] = r.Want_Swaybar ? 1 : 0;
      flags[3] = r.Want_Shock_Pivot ? 1 : 0;
      r.OldFormatFile = true;
    } else {
      int code = file.ReadInteger(flags[2]);
      if (!code) code = file.ReadInteger(flags[3]);
      handler.Check(code, "Readln Boo");
    }
    in.EndLine();
    r.Want_Halfshaft = flags[0] >= 1;
    r.Want_Spring = flags[1] >= 1;
    r.Want_Swaybar = flags[2] >= 1;
    r.Want_Shock_Pivot = flags[3] >= 1;
    r.Want_Monoshock = false;
    r.Want_Ubar = r.Want_Swaybar;
    r.Want_Tbar = false;

    in.Reals("Readln Xorigin", {&r.Points[0].X, &r.Points[0].Y, &r.Points[0].Z});
    if (!in.AtLineEnd()) in.Reals("Readln PitchOrigin", {&r.Pitch_Origin_1, &r.Pitch_Origin_2});
    in.EndLine();
    if (r.Want_Separate_Shock) {
      in.Point("Read loaded Ushock", r, 61);
      in.Point("Read loaded Vshock", r, 62);
      in.Point("Read unload Ushock", r, 161);
      in.Point("Read unload Vshock", r, 162);
    } else {
      in.Point("Read loaded Ihalf", r, 37);
      in.Point("Read loaded Jhalf", r, 38);
      in.Point("Read unload I", r, 137);
      in.Point("Read unload J", r, 138);
    }
    if (checkRead == 995) {
      for (const auto& [side, first] : {std::pair{"loaded", 41}, std::pair{"unload", 141}}) {
        for (int i = 1; i <= 4; ++i)
          in.Point(std::string("Read ") + side + " Lclr" + std::to_string(i), r, first + i - 1);
        for (int i = 1; i <= 4; ++i) in.Line(std::string("Read ") + side + " unused" + std::to_string(i));
      }
    } else {
      r.OldFormatFile = true;
    }
    r.Want_Clearance = PointIsSet(r, 41);

    in.Integer("Check_Read #2", checkRead);
    in.EndLine();
    const std::string sourceNote = "This data came from the old PELLOW file \"" + fileName + "\".";
    if (checkRead == 993) {
      for (int k = 1; k <= 10; ++k) r.Data_Description[k] = in.Line("Descrip " + std::to_string(k));
      in.Integer("Check_Read #3", checkRead);
      in.EndLine();
    } else if (checkRead == 997) {
      for (int k = 1; k <= 5; ++k) r.Data_Description[k] = in.Line("Descrip " + std::to_string(k));
      r.Data_Description[6] = sourceNote;
      for (int k = 7; k <= 10; ++k) r.Data_Description[k].clear();
      in.Integer("Check_Read #4", checkRead);
      in.EndLine();
    } else {
      r.Data_Description[1] = sourceNote;
      for (int k = 2; k <= 10; ++k) r.Data_Description[k].clear();
    }
  } else {
    r.Points[0] = {};
    r.Attach_Tierod = r.Attach_Spring = r.Attach_Push_Pull = r.Attach_Swaybar = -1;
    r.OldFormatFile = true;
  }

  r.Toe_Inch_Span = 28.0;
  if (checkRead == 994) {
    in.Reals("Wheelbase_Offset 994", {&r.Wheelbase_Offset, &r.Toe_Inch_Span});
    in.EndLine();
    in.Integer("Check_Read #5", checkRead);
    in.EndLine();
  }
  r.Fixture_Ready_Right = r.Fixture_Ready_Left = false;
  for (int row = 1; row <= 4; ++row)
    for (int column = 1; column <= 6; ++column) r.FIX_Extra[row][column] = -99.0;
  auto fixtureRow = [&](const std::string& step, int row) {
    auto& v = r.FIX_Extra[row];
    in.Reals(step, {&v[1], &v[2], &v[3], &v[4], &v[5], &v[6]});
    in.EndLine();
  };
  if (checkRead == 996) {
    r.Fixture_Values_Present = true;
    platform::ShowMessage(platform::Lines({"O_PELLOW  NOTE: This file has FIX points.", "Need to implement FIX points"}),
                          platform::MessageKind::Note);
    fixtureRow("FIX Load 1-6", 1);
    fixtureRow("FIX Unload 1-6", 3);
    in.Integer("Check_Read #6", checkRead);
    in.EndLine();
  }
  if (checkRead == 992) {
    fixtureRow("FIX Load 7-12", 2);
    fixtureRow("FIX Unload 7-12", 4);
    in.Integer("Check_Read #7", checkRead);
    in.EndLine();
  }
  handler.Check(0, "Close");
  if (checkRead != 999)
    platform::ShowMessage("INVALID DATA FILE: " + r.Suspension_File_Name + "  Check_Read = " +
                              std::to_string(checkRead) + ".",
                          platform::MessageKind::Error);

  const bool dataAsymmetric = !SameSides(r);
  SetOptionsFromOldType(r, extended);

  const double span = r.Toe_Inch_Span;
  const bool toeGiven = std::fabs(r.Toe_Setting_Loaded) > 0.0001 || std::fabs(r.Toe_Setting_Unload) > 0.0001;
  const bool inDegrees =
      !(toeGiven && std::fabs(span) > 0.001) ||
      platform::AskYesNo(platform::Lines({"The Pellow file has a Toe_Span of " + RealToText10(span),
                                          "and initial Toe values of " + RealToText10(r.Toe_Setting_Unload) +
                                              " Left and " + RealToText10(r.Toe_Setting_Loaded) + " Right.",
                                          "These Toe values could be in Degrees or Inches/Millimeters",
                                          "Are these values in Degrees?"}),
                         true);
  if (inDegrees) {
    r.Toe_Inch_Setting_Loaded = std::sin(r.Toe_Setting_Loaded / kRadiansToDegrees) * span;
    r.Toe_Inch_Setting_Unload = std::sin(r.Toe_Setting_Unload / kRadiansToDegrees) * span;
  } else {
    r.Toe_Inch_Setting_Loaded = r.Toe_Setting_Loaded;
    r.Toe_Inch_Setting_Unload = r.Toe_Setting_Unload;
    r.Toe_Setting_Loaded = InverseSine(r.Toe_Inch_Setting_Loaded / span) * kRadiansToDegrees;
    r.Toe_Setting_Unload = InverseSine(r.Toe_Inch_Setting_Unload / span) * kRadiansToDegrees;
  }

  bool twoDimensional = true;
  for (int n = 1; n <= 6; ++n) twoDimensional = twoDimensional && r.Points[n].X == 0.0;
  if (twoDimensional) platform::ShowMessage("WARNING - Data is only Two Dimensional", platform::MessageKind::Warning);

  if (unitValue == 0.0) unitValue = 1.0;
  if (unitValue != entryUnit) {
    if (unitValue >= 25.0) {
      r.Metric_Units = r.Metric_Display = true;
    } else if (unitValue >= 2.0) {
      r.Metric_Units = true;
      r.Metric_Display = false;
      for (auto& p : r.Points) {
        p.X *= 10.0;
        p.Y *= 10.0;
        p.Z *= 10.0;
      }
      for (double* length : {&r.Track_Loaded, &r.Tire_Diameter_Loaded, &r.Rim_Width_Loaded, &r.Track_Unload,
                             &r.Tire_Diameter_Unload, &r.Rim_Width_Unload, &r.Toe_Inch_Span, &r.Wheelbase,
                             &r.Wheelbase_Offset})
        *length *= 10.0;
    }
  }
  Trace("GEO_READ GeometryReadFile Have_Pro_Init=false");
  handler.Done();

  auto hubPoints = [&](double track, double diameter, double camber, double toe, double contactX, int hub) {
    auto& centre = r.Points[hub];
    auto& extension = r.Points[hub + 1];
    GeoMath::DetermineHubPoints(ProgramOptions.UseNewSteer, track, diameter, camber, toe, contactX, centre.X,
                                centre.Y, centre.Z, extension.X, extension.Y, extension.Z);
    r.Points[hub + 2] = {};
    r.Points[hub + 2].Y = 0.5 * track;
  };
  hubPoints(r.Track_Loaded, r.Tire_Diameter_Loaded, r.Camber_Setting_Loaded, r.Toe_Setting_Loaded, 0.0, 10);
  hubPoints(r.Track_Unload, r.Tire_Diameter_Unload, r.Camber_Setting_Unload, r.Toe_Setting_Unload,
            r.Wheelbase_Offset, 110);

  if (r.RearAxle_Type)
    platform::ShowMessage("O_Pellow  This is a Rearaxle Type: There may be problems converting to Tarvix3.",
                          platform::MessageKind::Warning);
  if (r.Truckarm_Type) {
    platform::ShowMessage("O_PELLOW  NOTE: LoadOldGeometry calculate TruckArm S points:", platform::MessageKind::Note);
    if (r.Attach_Spring == 9) r.Attach_Spring = 8;
    r.Points[29] = r.Points[9];
    r.Points[71] = r.Points[8];
    r.TwistAxle_Type = platform::AskQuestion("Do you want the rear axle to TWIST", platform::Buttons::YesNoCancel,
                                             platform::Answer::No) == platform::Answer::Yes;
    if (r.TwistAxle_Type) {
      r.Points[9] = r.Points[1];
      r.Points[8] = r.Points[5];
      r.Points[8].Z += 6.0;
    }
    r.Points[108] = r.Points[105];
    r.Points[108].Z += 6.0;
  }

  r.Want_Asymmetric = dataAsymmetric;
  platform::ShowMessage(platform::Lines({std::string("O_Pellow  NOTE: This data is ") +
                                             (dataAsymmetric ? "Asymmetric" : "Symmetric"),
                                         "Finished LoadPellowFile( " + fileName + " )"}),
                        platform::MessageKind::Note);
  return true;
}
