// The fixture form's Files menu: the program's one fixture (jigs/fixture_data.h) opened,
// made, saved and compared with the form's fixture values. The values travel between the
// fixture and the form's copy of the geometry; the recent list is the main window's.

#include <algorithm>
#include <vector>

#include "core/filename_history.h"
#include "core/formatting.h"
#include "core/geometry_math.h"
#include "jigs/fixture_data.h"
#include "jigs/fixture_tool/fixture_tool.h"
#include "platform/messages.h"

namespace {

std::string Trimmed15(double v) { return TrimValueText(RealToText15(v)); }
std::string PointText(const tGeoPoint& p) { return Trimmed15(p.X) + Trimmed15(p.Y) + Trimmed15(p.Z); }
double Distance(const tGeoPoint& a, const tGeoPoint& b) { return GeoMath::Distance3D(a.X, a.Y, a.Z, b.X, b.Y, b.Z); }

// Drops what failed to open: the fixture is empty and closed.
void Release() {
  FixtureFile.FixtureData.Done();
  FixtureFile.FixtureOpen = false;
}

}  // namespace

void tFixtureTool::FixtureNewFile() {
  if (!CloseFixture()) return;
  tFixtureData& data = FixtureFile.FixtureData;
  data.Init();
  if (!data.DefaultFixtureData()) return Release();
  data.DeclareSide(SideRequest == 2 ? 2 : 1, SideRequest);
  FixtureFile.FixtureOpen = true;
  data.StoreFixtureCoords(Geometry.FIXcoords, Geometry.FIX_Extra, TireDiameter, Description, Geometry.Metric_Units,
                          &MemoNotes, SideX);
  ShowFixtureInfo();
}

bool tFixtureTool::LoadFixtureFile(const std::string& name) {
  if (!CloseFixture()) return false;
  tFixtureData& data = FixtureFile.FixtureData;
  data.Init();
  if (!data.ReadFixtureData(name)) {
    Release();
    return false;
  }
  FixtureFile.FixtureOpen = true;
  // Taken into copies first: a declined side leaves the form's values as they were.
  tFixturePoints coords = Geometry.FIXcoords;
  tFixtureExtras extras = Geometry.FIX_Extra;
  double tire = TireDiameter;
  std::string description;
  std::vector<std::string> notes;
  // A form for both sides works on the right side and keeps the left equal to it, so a
  // right-side fixture serves it without a question.
  if (!data.GetFixtureCoords(coords, extras, tire, description, Geometry.Metric_Units, notes, SideX)) {
    Release();
    return false;
  }
  if (SideRequest == 0) {
    data.DeclareSide(SideX, SideRequest);
    coords[2] = coords[1];
    for (int j = 1; j <= 12; ++j) FixtureExtra(extras, 2, j) = FixtureExtra(extras, 1, j);
  }
  Geometry.FIXcoords = coords;
  Geometry.FIX_Extra = extras;
  // A fixture stored without a wheel keeps the form's tire.
  if (tire > 0.0)
    TireDiameter = tire;
  else
    platform::ShowMessage("The Fixture file " + data.GetFileName() +
                          " holds no tire diameter: the form's tire diameter is kept.");
  if (!notes.empty()) MemoNotes = notes;
  if (FixtureHistory != nullptr) FixtureHistory->AddFilename(data.GetFileName(), false);
  DudiDataChanged();
  Mode = 1;
  PrepareGraphOptions();
  PrepareFixtureMenus();
  ComputeRimDiameter();
  ShowFixtureValues();
  Description = description;
  RecomputeAfterEdit();
  SetRedoDudi(true);
  return true;
}

void tFixtureTool::OpenUsedFixture(int n) {
  if (FixtureHistory == nullptr) return;
  const std::string name = FixtureHistory->GetFilename(n);
  if (!name.empty()) LoadFixtureFile(name);
}

bool tFixtureTool::FixtureSaveFile() {
  if (!FixtureFile.FixtureOpen) FixtureNewFile();
  if (!FixtureFile.FixtureOpen) {
    platform::ShowMessage("Must Open a Fixture file before saving.");
    return false;
  }
  tFixtureData& data = FixtureFile.FixtureData;
  const std::string name = data.GetFileName();
  data.StoreFixtureCoords(Geometry.FIXcoords, Geometry.FIX_Extra, TireDiameter, Description, Geometry.Metric_Units,
                          &MemoNotes, SideX);
  if (!data.SaveFixtureData("", false, SideRequest)) {
    platform::ShowMessage("Did NOT save Fixture file " + name);
    return false;
  }
  ShowFixtureInfo();
  return true;
}

bool tFixtureTool::FixtureSaveAsFile(const std::string& name) {
  if (!FixtureFile.FixtureOpen) FixtureNewFile();
  if (!FixtureFile.FixtureOpen) {
    platform::ShowMessage("You must open a file before you save");
    return false;
  }
  tFixtureData& data = FixtureFile.FixtureData;
  const std::string oldName = data.GetFileName();
  const std::string oldDescription = data.Rec.Description;
  data.StoreFixtureCoords(Geometry.FIXcoords, Geometry.FIX_Extra, TireDiameter, name, Geometry.Metric_Units,
                          &MemoNotes, SideX);
  if (!data.SaveFixtureData(name, true, SideRequest)) {
    // The fixture keeps the name and description it has on disk.
    data.Rec.FileName = oldName;
    data.Rec.Description = oldDescription;
    platform::ShowMessage("Did NOT save Fixture file " + name);
    return false;
  }
  Description = name;
  if (FixtureHistory != nullptr) {
    FixtureHistory->UnmarkFilename(oldName);
    FixtureHistory->AddFilename(data.GetFileName(), false);
  }
  ShowFixtureInfo();
  return true;
}

void tFixtureTool::CompareFixtureFile() {
  if (FixtureFile.FixtureOpen)
    FixtureFile.FixtureData.CompareFixtureCoords(Geometry.FIXcoords, Geometry.FIX_Extra, TireDiameter, SideX);
}

void tFixtureTool::CompareFixture() {
  const auto& form = Geometry.FIXcoords[SideX];
  if (VerifyPanelShown) {
    for (const char* name : {"OriginalELabel", "OriginalBLabel", "OriginalSLabel", "MaxDistLabel"}) Labels[name] = "";
    Labels["VerifyELabel"] = PointText(form[1]);
    Labels["VerifyBLabel"] = PointText(form[2]);
    Labels["VerifySLabel"] = PointText(form[3]);
  }
  if (!FixtureFile.FixtureOpen) return;
  tFixtureData& data = FixtureFile.FixtureData;
  data.CompareFixtureCoords(Geometry.FIXcoords, Geometry.FIX_Extra, TireDiameter, SideX);
  if (!VerifyPanelShown) return;
  const auto& fixture = data.Rec.FIXcoords[SideX];
  Labels["OriginalELabel"] = PointText(fixture[1]);
  Labels["OriginalBLabel"] = PointText(fixture[2]);
  Labels["OriginalSLabel"] = PointText(fixture[3]);
  double largest = 0.0;
  for (int k = 1; k <= 3; ++k) largest = std::max(largest, Distance(form[k], fixture[k]));
  Labels["MaxDistLabel"] = RealToText15(largest);
}

bool tFixtureTool::ListFixtureText() {
  if (!FixtureFile.FixtureOpen) return false;
  MemoNotes.clear();
  FixtureFile.FixtureData.ListFixtureData(MemoNotes);
  return true;
}
