// The loaded-file object: life cycle, reading with the checks that follow every load,
// saving, the point backup and unit conversion.

#include "geometry/geometry_unit.h"

#include <cmath>

#include "core/data_array.h"
#include "core/date_time_value.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "core/program_options.h"
#include "core/text_file.h"
#include "core/trace.h"
#include "geometry/compare_geometry.h"
#include "geometry/display_options.h"
#include "geometry/new_design.h"
#include "geometry/geometry_file.h"
#include "geometry/geometry_record.h"
#include "geometry/point_access.h"
#include "geometry/point_names.h"
#include "platform/messages.h"

using platform::Lines;

tGeometryUnit::tGeometryUnit() = default;
tGeometryUnit::~tGeometryUnit() = default;

void tGeometryUnit::Init(bool metric) {
  Trace("O_GEOMTY  tGeometryUnit.Init");
  newDesign_ = false;
  // A fresh record gives every field its construction value: string lists, seven named
  // springs, point lists with their counts at -1, no model, NeedsPrepare set.
  record_ = std::make_unique<TSuspensionGeometryRecord>();
  static std::uint64_t openings = 0;
  serial_ = ++openings;
  auto& g = *record_;
  g.GeometryChanged = false;
  g.LoadStats = 0;
  g.LoadStats = 1;
  g.nResultsVector = kResultsVectorLast;
  MakeResultsStore(g);
  g.LoadStats = 2;
  g.Metric_Units = metric;
  g.Metric_Display = metric;
  g.Prepared_Compute_Case = -1;
  g.NeedsPrepare = true;
  // The solid model's switch: its suspension and eye-candy sets; the theory set follows the
  // Tutorials level, which starts at none, so that the tab's items reach the solved car.
  g.Prime3D_Wanted = g.Candy3D_Wanted = DisplayOptions.GeoDisplayOptions.SkPrime >= 1;
  g.Tutor3D_Wanted = DisplayOptions.GeoDisplayOptions.SkTutor >= 1;
  ProgramOptions.WattsCalculationSwitch = false;
  ProgramOptions.TravelLimitMarks[0] = ProgramOptions.TravelLimitMarks[1] = 0.0;
  ProgramOptions.VerificationCounter = 0;
  g.LoadStats = 3;
}

void tGeometryUnit::Done() {
  Trace("O_GEOMTY  tGeometryUnit.Done");
  // The model, jig parts, springs, results and lists all go with the record.
  record_.reset();
  savedText_.clear();
  diskStamp_ = {};
  newDesign_ = false;
}

bool tGeometryUnit::ReadGeometryFile(const std::string& fileName, bool debug) {
  Trace("O_GEOMTY  tGeometryUnit.ReadGeometryFile( " + fileName + " )");
  auto& g = *record_;
  g.GeometryChanged = false;
  const bool read = ReadNewGeometryFile(g, debug, fileName);
  // A failed load is released by the caller: its half-read data is neither checked nor
  // allowed to change the program-wide flags of the file that stays current.
  if (!read) return false;
  SetSuspensionTypeFlags();
  CheckSymmetryAfterLoad("ERROR: Reading a file marked symmetric which is not symmetric " +
                             std::string(platform::kLineBreak) + fileName,
                         "The file has been marked Asymmetric" + std::string(platform::kLineBreak) + fileName);
  CheckAttachments("O_Geomty  ReadGeometryFile " + fileName);
  BackupPoints("ReadGeometryFile");
  // A file whose point lines were mended on reading differs from what is on disk until
  // it is saved, whatever the edits that follow.
  if (g.GeometryChanged)
    ForgetSavedFile();
  else
    RememberSavedFile();
  diskStamp_ = StampOf(g.Suspension_File_Name);
  return true;
}

tGeometryUnit::tDiskStamp tGeometryUnit::StampOf(const std::string& name) {
  std::error_code error;
  const std::filesystem::path path(NativeFileName(name));
  tDiskStamp stamp{name, std::filesystem::last_write_time(path, error), 0};
  if (error) return {name};
  stamp.Size = std::filesystem::file_size(path, error);
  return error ? tDiskStamp{name} : stamp;
}

bool tGeometryUnit::MayReplaceOwnFile(const std::string& name) const {
  // Only the file this record was read from or saved to, when it is still there.
  if (name != diskStamp_.Name || diskStamp_ == tDiskStamp{name}) return true;
  const tDiskStamp now = StampOf(name);
  if (now == diskStamp_ || now == tDiskStamp{name}) return true;
  return platform::AskYesNo(
      Lines({"The file " + name + " has been written since this copy of it was opened or saved",
             "(by another copy of it open in the program, or by another program).",
             "Do you want to replace what it holds now with this copy?"}));
}

void tGeometryUnit::CheckSymmetryAfterLoad(const std::string& questionHead, const std::string& notice) {
  auto& g = *record_;
  if (g.Want_Asymmetric || VerifySymmetric(false, false)) return;
  const bool examine = platform::AskYesNo(
      Lines({questionHead, "You may examine asymmetric elements and decide whether or not to change them.",
             "Otherwise the file will be marked asymmetric.", "Do you want to examine the file?"}));
  if (examine && VerifySymmetric(true, false)) return;
  g.Want_Asymmetric = true;
  platform::ShowMessage(notice);
}

void tGeometryUnit::CheckAttachments(const std::string& routine) {
  auto& g = *record_;
  const auto report = [&routine](const char* prefix, int number) {
    platform::ShowMessage(Lines({prefix + std::to_string(number), routine}), platform::MessageKind::Error);
  };
  if (!ValidAttachTierod(g.Attach_Tierod, true)) report("ERROR in Attach_Tierod ", g.Attach_Tierod);
  if (!ValidAttachSpring(g.Attach_Spring, true)) report("ERROR in Attach_Spring ", g.Attach_Spring);
  // A monoshock's shock hangs on the monoshock, not on a bell-crank pivot.
  if (g.Want_Monoshock && g.Attach_Shock == 4) g.Attach_Shock = 6;
  if (!ValidAttachSpring(g.Attach_Shock, true)) report("ERROR in Attach_Shock ", g.Attach_Shock);
  if (!ValidAttachSpring(g.Attach_Poten, true)) report("ERROR in Attach_Poten ", g.Attach_Poten);
  if (!ValidAttachSpring(g.Attach_Swaybar, true)) report("ERROR in Attach_Swaybar ", g.Attach_Swaybar);
  if (!ValidAttachSpring(g.Attach_Push_Pull, true)) report("ERROR in Attach_Push_Pull ", g.Attach_Push_Pull);
}

bool tGeometryUnit::SaveGeometryFile(const std::string& fileName, bool tempCopy, bool closeName,
                                     bool userCoordinates) {
  Trace("O_GEOMTY  tGeometryUnit.SaveGeometryFile");
  auto& g = *record_;
  const std::string name = fileName.empty() ? g.Suspension_File_Name : fileName;
  if (newDesign_ && !tempCopy && RefuseSaveOverShippedFile(name, g.Suspension_File_Name)) return false;
  // Saving under the file's name (plain or as a new one) may replace a file: the writer
  // asks and keeps the old one as the backup. A temporary copy writes where it is told.
  const std::string ownName = g.Suspension_File_Name;
  if (!tempCopy && !MayReplaceOwnFile(name)) return false;
  const bool saved = SaveNewGeometryFile(g, name, !tempCopy, tempCopy, closeName, userCoordinates);
  if (saved && !tempCopy) {
    g.GeometryChanged = g.OldFormatFile = false;
    newDesign_ = false;
    RememberSavedFile();
    diskStamp_ = StampOf(g.Suspension_File_Name);
  }
  // The writer names the record after the file it writes; a save that failed keeps the
  // old name, so that the next Save does not go to the place that could not be written.
  if (!saved) g.Suspension_File_Name = ownName;
  return saved;
}

void tGeometryUnit::RememberSavedFile() { savedText_ = GeometryFileText(*record_); }

bool tGeometryUnit::DiffersFromSavedFile() const {
  return savedText_.empty() || GeometryFileText(*record_) != savedText_;
}

void tGeometryUnit::MarkChangedByContent() { record_->GeometryChanged = DiffersFromSavedFile(); }

void tGeometryUnit::AcceptEdit() {
  SettleFileValues(*record_);
  MarkChangedByContent();
}

std::string tGeometryUnit::SaveQuestion(int fileNumber) const {
  const auto& g = *record_;
  if (g.GeometryChanged)
    return "Do you want to SAVE the geometry file number " + std::to_string(fileNumber) + " " + g.Suspension_File_Name;
  if (g.OldFormatFile)
    return Lines({"This was originally a .GEO file as used by the old PELLOW program.",
                  "You can save it as a new .GEM file.",
                  "Do you want to SAVE the geometry file " + g.Suspension_File_Name});
  return "";
}

void tGeometryUnit::SaveGeometryDataName(const std::string& fileName) {
  Trace("O_GEOMTY  tGeometryUnit.SaveGeometryDataName");
  record_->Suspension_File_Name = fileName;
}

std::string tGeometryUnit::GetFileName() const { return record_->Suspension_File_Name; }
std::string tGeometryUnit::GetDescription() const { return record_->Description; }

void tGeometryUnit::ScaleLengths(double factor) {
  auto& g = *record_;
  const bool symmetricBefore = VerifySymmetric(false, false);
  for (auto& point : g.Points) point = {point.X * factor, point.Y * factor, point.Z * factor};
  for (double* value : {&g.Track_Loaded, &g.Track_Unload, &g.Tire_Diameter_Loaded, &g.Tire_Diameter_Unload,
                        &g.Rim_Width_Loaded, &g.Rim_Width_Unload, &g.Toe_Inch_Setting_Loaded,
                        &g.Toe_Inch_Setting_Unload, &g.Wheel_Offset_Loaded, &g.Wheel_Offset_Unload,
                        &g.Wheel_Spacer_Loaded, &g.Wheel_Spacer_Unload, &g.Wheelbase, &g.Wheelbase_Loaded,
                        &g.Wheelbase_Offset, &g.TireBottom_Loaded, &g.TireBottom_Unload, &g.Toe_Inch_Span,
                        &g.Ride_Start, &g.Ride_Finish, &g.Ride_Delta, &g.Ride_Value})
    *value *= factor;
  // A rack's travel is a length; a pitman arm's steering input is the arm's turn in
  // degrees, and its ratio turns of the wheel to degrees of the arm.
  if (!g.PitmanArm_Type)
    for (double* value : {&g.Steer_Start, &g.Steer_Finish, &g.Steer_Delta, &g.Steer_Value}) *value *= factor;
  // A rack's ratio is a length per turn of the wheel; a drag link's is a pure ratio.
  if (!g.DragLink_Type && !g.PitmanArm_Type) g.Steering_BoxRatio *= factor;
  for (auto& side : g.FIXcoords)
    for (auto& point : side) point = {point.X * factor, point.Y * factor, point.Z * factor};
  for (auto& row : g.FIX_Extra)
    for (double& value : row) value *= factor;
  for (auto& row : g.SKP)
    for (double& value : row) value *= factor;

  const bool symmetricAfter = VerifySymmetric(false, false);
  if (symmetricBefore && !symmetricAfter)
    platform::ShowMessage(Lines({"PROGRAMMING ERROR - please contact the programmer.",
                                 "The Original file was Symmetric", "The Converted file is Asymmetric."}),
                          platform::MessageKind::Error);
  else if (!symmetricBefore && symmetricAfter)
    platform::ShowMessage(Lines({"PROGRAMMING ERROR  - please contact the programmer",
                                 "The Original file was Asymmetric", "The Converted file is Symmetric."}),
                          platform::MessageKind::Error);
}

void tGeometryUnit::ConvertUnits(bool toMetric) {
  auto& g = *record_;
  const double factor = toMetric ? kMillimetresPerInch : 1.0 / kMillimetresPerInch;
  ScaleLengths(factor);
  g.Swaybar_Rate /= factor;
  g.Third_Spring_Rate /= factor;
  for (tSpringForces* spring : {&g.RightSpring, &g.LeftSpring, &g.RightDamper, &g.LeftDamper, &g.RightSecond,
                                &g.LeftSecond, &g.ThirdSpring})
    spring->ConvertUnits(factor);
  g.Metric_Units = toMetric;
  // The hub and contact points are placed from the converted wheel values, as every
  // solve places them: the hub extension's length is not scaled, so that Standard and
  // back again writes the same bytes, and the file is then as it was.
  SetHubPoints(g);
  MarkChangedByContent();
}

void tGeometryUnit::ScaleGeometry(double factor) {
  ScaleLengths(factor);
  MarkChangedByContent();
}

void tGeometryUnit::BackupPoints(const std::string& routineName) {
  auto& g = *record_;
  g.BackupTime = DateTimeNow();
  g.BackupRoutine = routineName;
  g.BackupChanged = g.GeometryChanged;
  g.BackupPointArray = g.Points;
  g.BackupValues = GetSideValueBlock(g);
}

bool tGeometryUnit::RestorePoints() {
  auto& g = *record_;
  if (!platform::AskYesNo(Lines({"Suspension points backed-up at " + DateTimeText(g.BackupTime),
                                 "Points backed up by " + g.BackupRoutine, "Do you want to restore these points?"})))
    return false;
  g.Points = g.BackupPointArray;
  SetSideValueBlock(g, g.BackupValues);
  MarkChangedByContent();
  return true;
}

void tGeometryUnit::SetSuspensionTypeFlags() const {
  PointNameOptions.PointNamesRearaxle = record_->RearAxle_Type;
  PointNameOptions.PointNamesTruckarm = record_->Truckarm_Type;
  PointNameOptions.PointNamesMacPherson = record_->MacPherson_Type;
  PointNameOptions.PointNamesFiveLink = record_->FiveLink_Type;
}

void tGeometryUnit::DudiForRecompute() {
  record_->Prepared_Compute_Case = -1;
  record_->NeedsPrepare = true;
}

void tGeometryUnit::UpdateHubPoints() { SetHubPoints(*record_); }
