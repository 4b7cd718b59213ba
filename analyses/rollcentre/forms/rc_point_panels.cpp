/*
 * Builds four panels of text labels and fills them with the suspension points of a tRcAnalysis.
 * Build registers each named label in a map under a name composed of panel, row and "Label"; the
 * Show methods compose the same name to find it again, and a name that was not built is passed
 * over. Build must run first, since the other steps use the panel pointers. Place comes next,
 * because the point texts are written just for panels that are shown.
 */
#include "analyses/rollcentre/forms/rc_point_panels.h"

#include <tuple>
#include <utility>

#include "core/formatting.h"
#include "platform/qt/fixed_pitch_font.h"
#include "tables/reports/forms/report_controls.h"

namespace {

// A point a row: the label name's part and what the static left panel writes before it.
constexpr const char* kRows[] = {"LowBJ", "LowInn", "UppBJ", "UppInn", "Contact", "HubCen", "InsCen", "UnderCG"};
// Each prefix is padded to seven characters so that the numbers line up in the fixed-pitch font.
// The order must match kRows and the points array in ShowCorner.
constexpr const char* kLeftPrefixes[] = {"LowBJ  ", "LowInn ", "UppBJ  ", "UppInn ",
                                         "Contact", "Hub Cen", "InsCen ", "UnderCG"};
constexpr const char* kNoPrefixes[] = {"", "", "", "", "", "", "", ""};
// PanelHeight reserves space for these four rows with a literal 4, so a row added here needs a
// change there too.
constexpr const char* kDesiredRows[] = {"WantLength", "WantKinematic", "WantUpperInner", "WantReverse"};
constexpr int kStaticLeftWidth = 262, kPanelWidth = 230;
constexpr int kPointRows = 8;

QFont PanelFont() {
  QFont font = platform::FixedPitchFont();
  font.setPointSize(8);
  return font;
}

}  // namespace

// A label with an empty name, such as a panel's caption, stays out of the map and cannot be
// reached through Label or SetText. A repeated name would leave the map pointing at the later
// label.
QLabel* tRcPointPanels::Add(QWidget* panel, const std::string& name, const QString& caption, int y) {
  QLabel* label = NewLabel(panel, QString::fromStdString(name), caption, {2, y, panel->width() - 4, kRow});
  label->setFont(PanelFont());
  if (!name.empty()) labels_[name] = label;
  return label;
}

// One caption, eight points, four desired rows and one derivative row make 14 rows of 14 pixels,
// plus 4: 200. The height is the same whether or not the optional rows are built.
int tRcPointPanels::PanelHeight() const { return (1 + kPointRows + 4 + 1) * kRow + 4; }

void tRcPointPanels::Build(QWidget* form, bool desiredRows, bool derivativeRows) {
  desiredRows_ = desiredRows;
  const auto panel = [&](const char* name, const char* caption, int width) {
    QWidget* p = NewPanel(form, name, {8, 8, width, PanelHeight()});
    Add(p, "", caption, 0);
    int y = kRow;
    for (const char* row : kRows) {
      // Dropping the five letters of "Panel" gives the name's stem: "StaticLeftPanel" and "LowBJ"
      // become "StaticLeftLowBJLabel". A panel name with another ending would break the lookups in
      // ShowCorner.
      Add(p, std::string(name).substr(0, std::string(name).size() - 5) + row + "Label", "", y);
      y += kRow;
    }
    // The second value is the top of the first free row, 14 + 8 * 14 = 126, where the extra rows
    // go on.
    return std::pair{p, y};
  };
  auto [staticLeft, yl] = panel("StaticLeftPanel", "Static Left", kStaticLeftWidth);
  auto [staticRight, yr] = panel("StaticRightPanel", "Static Right", kPanelWidth);
  StaticLeftPanel = staticLeft, StaticRightPanel = staticRight;
  for (const auto& [p, y, side] : {std::tuple{staticLeft, yl, "Left"}, std::tuple{staticRight, yr, "Right"}}) {
    Add(p, std::string(side) + "UpperLengthLabel", "", y);
    // The desired and the derivative labels would take the same two rows, at 140 and 154, so the
    // derivatives win when both are asked for.
    if (desiredRows && !derivativeRows) {
      Add(p, std::string(side) + "DesiredLengthLabel", "", y + kRow);
      Add(p, std::string(side) + "DesiredUppInnLabel", "", y + 2 * kRow);
    }
    if (derivativeRows) {
      Add(p, std::string(side) + "CamberDerivLabel", "", y + kRow);
      Add(p, std::string(side) + "ScrubDerivLabel", "", y + 2 * kRow);
    }
  }
  auto [dynamicLeft, dl] = panel("DynamicLeftPanel", "Dynamic Left", kPanelWidth);
  auto [dynamicRight, dr] = panel("DynamicRightPanel", "Dynamic Right", kPanelWidth);
  DynamicLeftPanel = dynamicLeft, DynamicRightPanel = dynamicRight;
  if (!desiredRows) return;
  for (const auto& [p, y, side] : {std::tuple{dynamicLeft, dl, "DynamicLeft"}, std::tuple{dynamicRight, dr, "DynamicRight"}}) {
    int rowTop = y;
    for (const char* row : kDesiredRows) {
      // Hidden explicitly, so that showing the panel does not bring the rows up with it; ShowRows
      // reveals them once there is something to read.
      Add(p, std::string(side) + row + "Label", "", rowTop)->hide();
      rowTop += kRow;
    }
    Add(p, std::string(side) + "DerivLabel", "", rowTop)->hide();
  }
}

// x moves on just for panels that are shown, so a hidden one leaves no gap. Layout 0 with both
// sides puts the static panels at 8 and 8 + 262 + 15 = 285, and returns 285 + 230 + 7 = 522.
int tRcPointPanels::Place(int layout, bool showLeft, bool showRight) {
  int x = 8;
  const auto place = [&x](QWidget* panel, bool shown, int gap) {
    panel->setVisible(shown);
    if (!shown) return;
    panel->move(x, 8);
    x += panel->width() + gap;
  };
  // This layout ignores showLeft and showRight: both dynamic panels appear, and the result is 8 +
  // 2 * 237 = 482.
  if (layout == 2) {
    StaticLeftPanel->hide();
    StaticRightPanel->hide();
    place(DynamicLeftPanel, true, 7);
    place(DynamicRightPanel, true, 7);
    return x;
  }
  place(StaticLeftPanel, showLeft, 15);
  place(StaticRightPanel, showRight, 7);
  for (const char* side : {"Left", "Right"})
    for (const char* row : {"DesiredLengthLabel", "DesiredUppInnLabel"})
      if (QLabel* l = Label(std::string(side) + row)) l->setVisible(layout > 0);
  place(DynamicLeftPanel, showLeft && layout > 0, 7);
  place(DynamicRightPanel, showRight && layout > 0, 7);
  return x;
}

QLabel* tRcPointPanels::Label(const std::string& name) const {
  const auto found = labels_.find(name);
  return found == labels_.end() ? nullptr : found->second;
}

void tRcPointPanels::SetText(const std::string& name, const std::string& text) const {
  if (QLabel* l = Label(name)) l->setText(QString::fromStdString(text));
}

// Writes eight rows, from the Curr fields when solved and from the Orig fields otherwise. The
// prefixes array must hold eight entries, as it is indexed along with kRows.
void tRcPointPanels::ShowCorner(const char* panel, const tRcSide& s, bool solved, const char* const* prefixes) {
  const t3Dpoint points[kPointRows] = {
      solved ? s.CurrBlowerBJ : s.OrigBlowerBJ,     solved ? s.CurrLowerInner : s.OrigLowerInner,
      solved ? s.CurrEupperBJ : s.OrigEupperBJ,     solved ? s.CurrUpperInner : s.OrigUpperInner,
      solved ? s.CurrContact : s.OrigContact,       solved ? s.CurrHubCent : s.OrigHubCenter,
      solved ? s.CurrKinematic : s.OrigKinematic,   solved ? s.CurrKineUCG : s.OrigKineUCG};
  for (int k = 0; k < kPointRows; ++k)
    SetText(std::string(panel) + kRows[k] + "Label", prefixes[k] + ResultVectorText10(points[k]));
}

void tRcPointPanels::ShowStaticPoints(const tRcAnalysis& a) {
  // isVisibleTo asks whether the panel would show once its parent does, so the texts are also
  // filled before the form is on screen, when isVisible would still be false.
  if (StaticLeftPanel->isVisibleTo(StaticLeftPanel->parentWidget())) {
    ShowCorner("StaticLeft", a.Left, false, kLeftPrefixes);
    SetText("LeftUpperLengthLabel", "Upper length " + ResultText10(a.Left.OrigUpperLength));
  }
  if (StaticRightPanel->isVisibleTo(StaticRightPanel->parentWidget())) {
    ShowCorner("StaticRight", a.Right, false, kNoPrefixes);
    SetText("RightUpperLengthLabel", "Upper length " + ResultText10(a.Right.OrigUpperLength));
  }
}

// Both sides are written without a visibility check; SetText drops the texts if Build was not
// asked for derivative rows. Metric picks just the unit's wording, the numbers are shown as they
// stand.
void tRcPointPanels::ShowDerivatives(const tRcAnalysis& a) {
  for (const auto& [side, s] : {std::pair{"Left", &a.Left}, std::pair{"Right", &a.Right}}) {
    const bool right = std::string(side) == "Right";
    SetText(std::string(side) + "CamberDerivLabel",
            (right ? "Camber deriv " : "Camber deriv") + ResultText10(s->CamberDeriv) + (a.Metric ? " deg/mm" : " deg/in"));
    SetText(std::string(side) + "ScrubDerivLabel", "Scrub deriv " + ResultText10(s->ScrubDeriv) + (a.Metric ? " mm/mm" : " in/in"));
  }
}

// Hiding the desired rows also hides the derivative label below them, while showing them leaves
// that label as it is.
void tRcPointPanels::ShowRows(const char* prefix, bool visible) {
  if (!desiredRows_) return;
  for (const char* row : kDesiredRows)
    if (QLabel* l = Label(std::string(prefix) + row + "Label")) l->setVisible(visible);
  if (!visible)
    if (QLabel* l = Label(std::string(prefix) + "DerivLabel")) l->hide();
}

void tRcPointPanels::ShowDynamicPoints(const tRcAnalysis& a) {
  for (const auto& [panel, prefix, side] :
       {std::tuple{DynamicLeftPanel, "DynamicLeft", &a.Left}, std::tuple{DynamicRightPanel, "DynamicRight", &a.Right}}) {
    if (!panel->isVisibleTo(panel->parentWidget())) continue;
    ShowCorner(prefix, *side, true, kNoPrefixes);
    // New solved points take the desired rows off the panel, so ShowDesiredPoints has to be called
    // after this method for its rows to stay visible.
    ShowRows(prefix, false);
  }
}

// The texts are set before the rows are revealed, so no old values show. A panel that is hidden
// keeps its former texts.
void tRcPointPanels::ShowDesiredPoints(const tRcAnalysis& a) {
  for (const auto& [panel, prefix, side] :
       {std::tuple{DynamicLeftPanel, "DynamicLeft", &a.Left}, std::tuple{DynamicRightPanel, "DynamicRight", &a.Right}}) {
    if (!panel->isVisibleTo(panel->parentWidget())) continue;
    const std::string p = prefix;
    SetText(p + "WantKinematicLabel", ResultVectorText10(side->WantKinematic));
    SetText(p + "WantUpperInnerLabel", ResultVectorText10(side->WantUpperInner));
    SetText(p + "WantLengthLabel", ResultText15(side->WantUpperLength));
    SetText(p + "WantReverseLabel", ResultText15(side->WantReverse));
    ShowRows(prefix, true);
  }
}
