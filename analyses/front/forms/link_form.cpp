/*
 * Lets the user pick a link, an element and a side, and shows the resulting analysis as label rows
 * and a picture. Nearly every change runs through the member AnalyseLink, which reads the radio
 * groups, calls the free function of the same name, stores the result in analysis_ and fills the
 * labels. DrawLink paints from that stored result, so a new view or multiple needs just a repaint.
 * FormActivate must run before any analysis, since it builds the link group and links_ from
 * Record.
 */
#include "analyses/front/forms/link_form.h"

#include <algorithm>

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "geometry/point_names.h"
#include "mainwindow/analysis_menu/analysis_openers.h"

namespace {

constexpr int kMinimumWidth = 640, kMinimumHeight = 480;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Coordinates and lengths in eight characters with three decimals; N/A for no value.
std::string V(double value) { return ResultText(value, 8, 3); }
std::string Row(const t3Dpoint& p) { return V(p.X) + V(p.Y) + V(p.Z); }
// -99 is the value that stands for no value here, so the three columns come out as N/A at their
// usual width.
std::string NotAvailableRow() { return V(-99.0) + V(-99.0) + V(-99.0); }

// Returns a reference, so the edits' handler can write the typed number straight into the point.
// An axis other than 0 or 1 gives Z.
double& Coordinate(t3Dpoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

}  // namespace

TGeoLinkForm::TGeoLinkForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoLinkForm");
  HelpContext = 1217;
  resize(800, 760);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  InputPanel = NewPanel(this, "InputPanel", {8, 8, 560, 200});
  // AnalyseLink casts the chosen index straight to tLinkElement, so these captions must stay in
  // the order of that enumeration.
  AuxRadioGroup = NewGroup(InputPanel, "AuxRadioGroup", "Auxiliary", {"Spring", "Shock", "Data Pot", "Swaybar"},
                           {150, 0, 110, 110});
  SideRadioGroup = NewGroup(InputPanel, "SideRadioGroup", "Side", {"Right", "Left"}, {270, 0, 80, 64});
  NewLabel(InputPanel, "", "Linkage point", {360, 0, 180, 16});
  static constexpr const char* kEdits[] = {"LinkageXEdit", "LinkageYEdit", "LinkageZEdit"};
  std::array<TNumberEdit*, 3> edits{};
  for (int k = 0; k < 3; ++k) {
    edits[static_cast<std::size_t>(k)] = NewEdit(InputPanel, kEdits[k], {360 + 66 * k, 18, 62, 21});
    connect(edits[static_cast<std::size_t>(k)], &TNumberEdit::ValueEdited, this, [this, k](double typed) {
      if (!events_) return;
      // Changes one coordinate and analyses with false, which keeps the typed point; true would
      // put the default linkage point back over it.
      Coordinate(linkage_, k) = typed;
      AnalyseLink(false);
    });
  }
  LinkageXEdit = edits[0], LinkageYEdit = edits[1], LinkageZEdit = edits[2];
  Point1Label = NewLabel(InputPanel, "Point1Label", "", {150, 118, 400, 16});
  Point2Label = NewLabel(InputPanel, "Point2Label", "", {150, 138, 400, 16});
  Point3Label = NewLabel(InputPanel, "Point3Label", "", {150, 158, 400, 16});
  for (TRadioGroup* group : {AuxRadioGroup, SideRadioGroup}) {
    connect(group, &TRadioGroup::Click, this, [this] {
      if (events_) AnalyseLink(true);
    });
  }

  StaticPanel = NewPanel(this, "StaticPanel", {8, 214, 330, 130});
  DynamicPanel = NewPanel(this, "DynamicPanel", {344, 214, 420, 130});
  NewLabel(StaticPanel, "", "Static", {4, 2, 120, 16});
  NewLabel(DynamicPanel, "", "Dynamic", {4, 2, 120, 16});
  Name1Label = NewLabel(StaticPanel, "Name1Label", "", {4, 22, 90, 16});
  Name2Label = NewLabel(StaticPanel, "Name2Label", "", {4, 42, 90, 16});
  DynName1Label = NewLabel(DynamicPanel, "DynName1Label", "", {4, 22, 90, 16});
  DynName2Label = NewLabel(DynamicPanel, "DynName2Label", "", {4, 42, 90, 16});
  static constexpr const char* kRowNames[] = {"Linkage", "Chassis", "Length"};
  // These captions start at 62, level with value rows 2 to 4 below (22 + 20 * 2 = 62). Rows 0 and
  // 1 are captioned by the name labels, whose text changes with the link.
  for (int k = 0; k < 3; ++k) {
    NewLabel(StaticPanel, "", kRowNames[k], {4, 62 + 20 * k, 90, 16});
    NewLabel(DynamicPanel, "", kRowNames[k], {4, 62 + 20 * k, 90, 16});
  }
  for (std::size_t k = 0; k < 5; ++k) {
    const int top = 22 + 20 * static_cast<int>(k);
    StaticRows[k] = NewLabel(StaticPanel, Q("StaticRow" + std::to_string(k + 1) + "Label"), "", {96, top, 230, 16},
                             tLabelFont::Fixed);
    DynamicRows[k] = NewLabel(DynamicPanel, Q("DynamicRow" + std::to_string(k + 1) + "Label"), "",
                              {96, top, 320, 16}, tLabelFont::Fixed);
  }

  DrawPanel = NewPanel(this, "DrawPanel", {0, 8, 88, 260});
  DoneButton = NewBoldButton("DoneButton", "&Done");
  HelpButton = NewButton("HelpButton", "&Help");
  for (QPushButton* b : {DoneButton, HelpButton}) b->setParent(DrawPanel);
  DoneButton->setGeometry(0, 0, 75, 25);
  HelpButton->setGeometry(0, 30, 75, 25);
  SetEscapeButton(DoneButton);
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(QDialog::Accepted); });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  NewLabel(DrawPanel, "", "Multiple", {0, 62, 75, 16});
  MultipleEdit = NewEdit(DrawPanel, "MultipleEdit", {0, 80, 75, 21});
  // The index is cast to tLinkView when painting, so the order of the captions must match that
  // enumeration.
  DrawRadioGroup = NewGroup(DrawPanel, "DrawRadioGroup", "View", {"Rear", "Side", "Plan", "3-Views"}, {0, 106, 85, 110});
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double typed) {
    // Zero, negative and NaN are refused: the edit turns red and multiple_ keeps its last good
    // value.
    if (!(typed > 0.0)) {
      MultipleEdit->SetBackground(Qt::red);
      return;
    }
    multiple_ = typed;
    PaintBox1->update();
  });
  connect(DrawRadioGroup, &TRadioGroup::Click, this, [this] {
    if (events_) PaintBox1->update();
  });

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { DrawLink(canvas); };
  FormResize();
}

void TGeoLinkForm::BuildLinkGroup() {
  // links_ and the captions are filled in the same order, so a button's index is also the index of
  // its link in links_.
  links_ = LinkChoices(Record);
  QStringList captions;
  for (const tLinkChoice& link : links_) captions << Q(link.Caption);
  // The choices depend on Record, so each activation replaces the group. The first time the
  // pointer is null, which delete accepts; later the old group takes its Click connection with it.
  delete LinkRadioGroup;
  LinkRadioGroup = NewGroup(InputPanel, "LinkRadioGroup", "Link", captions, {0, 0, 140, 24 + 22 * static_cast<int>(captions.size())});
  // Qt does not show a child by itself when it is added to a parent that is already visible.
  LinkRadioGroup->show();
  LinkRadioGroup->SetItemIndex(0);
  connect(LinkRadioGroup, &TRadioGroup::Click, this, [this] {
    if (events_) AnalyseLink(true);
  });
}

void TGeoLinkForm::FormActivate() {
  events_ = false;
  setWindowTitle(Q("Link Analysis of " + Record.Suspension_File_Name));
  AuxRadioGroup->SetItemIndex(0);
  SideRadioGroup->SetItemIndex(0);
  BuildLinkGroup();
  // A record with RearAxle_Type set opens in the side view, others in the rear view.
  DrawRadioGroup->SetItemIndex(Record.RearAxle_Type ? static_cast<int>(tLinkView::Side)
                                                    : static_cast<int>(tLinkView::Rear));
  multiple_ = 100.0;
  MultipleEdit->ShowValue(100.0, " 100");
  // Needs the link group and the side and element choices made above, and runs while events_ is
  // still false.
  AnalyseLink(true);
  events_ = true;
}

void TGeoLinkForm::ShowLinkage() {
  const std::array<TNumberEdit*, 3> edits{LinkageXEdit, LinkageYEdit, LinkageZEdit};
  const std::array<double, 3> v{linkage_.X, linkage_.Y, linkage_.Z};
  // Each edit gets the number itself beside its formatted text, and linkage_ keeps the unrounded
  // coordinates for the analysis.
  for (std::size_t k = 0; k < 3; ++k) edits[k]->ShowValue(v[k], Q(BoxText(v[k])));
}

void TGeoLinkForm::AnalyseLink(bool reloadLinkage) {
  // Saves the flag instead of setting it to true at the end: called from FormActivate it must stay
  // false until the setup is done, called from a handler it returns to true.
  const bool events = events_;
  events_ = false;
  const bool left = Left();
  // A group with no choice is read as its first button. links_ must hold at least one link, as
  // at() throws on an empty list.
  const tLinkChoice& link = links_.at(static_cast<std::size_t>(std::max(0, LinkRadioGroup->ItemIndex())));
  const auto element = static_cast<tLinkElement>(std::max(0, AuxRadioGroup->ItemIndex()));
  if (reloadLinkage) {
    // Must come before the analysis, which takes linkage_ as its mount point.
    linkage_ = DefaultLinkagePoint(Record, left);
    ShowLinkage();
  }
  // The leading :: picks the free function; without it the name would mean this member.
  analysis_ = ::AnalyseLink(Record, link, element, left, linkage_);
  const tLinkAnalysis& a = analysis_;

  // Left-hand points are numbered 100 above their right-hand partners: point 5 on the right is 105
  // on the left. The link and the element give right-hand numbers.
  const int side = left ? 100 : 0;
  const std::string first(1, link.FirstLetter), second(1, link.SecondLetter);
  Point1Label->setText(Q(first + " " + GetPointDescription(link.First + side)));
  Point2Label->setText(Q(second + " " + GetPointDescription(link.Second + side)));
  Point3Label->setText(Q("U " + GetPointDescription(ElementChassisPoint(element) + side)));
  Name1Label->setText(Q("Static " + first));
  Name2Label->setText(Q("Static " + second));
  DynName1Label->setText(Q("Dynamic " + first));
  DynName2Label->setText(Q("Dynamic " + second));

  StaticRows[0]->setText(Q(Row(a.P1s)));
  StaticRows[1]->setText(Q(Row(a.P2s)));
  StaticRows[2]->setText(Q(Row(a.F) + V(a.StaticDist)));
  StaticRows[3]->setText(Q(Row(a.P3s) + ResultText(a.Pct, 8, 1)));
  StaticRows[4]->setText(Q(V(a.StaticLength)));
  // A corner that did not close at the last solve shows no solved values.
  DynamicRows[0]->setText(Q(a.Closed ? Row(a.P1d) : NotAvailableRow()));
  DynamicRows[1]->setText(Q(a.Closed ? Row(a.P2d) : NotAvailableRow()));
  // The solved linkage point needs Carried as well as a closed corner; the link's two ends and the
  // chassis point need just the closed corner.
  DynamicRows[2]->setText(Q(a.Closed && a.Carried ? Row(a.Pd) : NotAvailableRow()));
  DynamicRows[3]->setText(Q(a.Closed ? Row(a.P3d) : NotAvailableRow()));
  DynamicRows[4]->setText(Q(V(a.DynLength) + " Difference " + V(a.Difference)));
  events_ = events;
  PaintBox1->update();
}

void TGeoLinkForm::DrawLink(platform::Canvas& canvas) {
  const auto view = static_cast<tLinkView>(std::max(0, DrawRadioGroup->ItemIndex()));
  ::DrawLink(analysis_, view, multiple_, Left(), Record.Metric_Units, Record.Suspension_File_Name,
             Record.Dynamic_Text, canvas);
}

void TGeoLinkForm::FormResize() {
  // The picture fills what is left below the panels, with 47 pixels free under it: a window 760
  // high gives it 760 - 479 = 281, from 432 to 713. At the minimum height of 480 one pixel
  // remains.
  DrawPanel->move(width() - 96, 8);
  PaintBox1->setGeometry(8, 432, std::max(0, width() - 31), std::max(0, height() - 479));
}

#include "moc_link_form.cpp"
