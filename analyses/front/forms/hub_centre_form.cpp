/*
 * Edits one wheel's hub geometry in two equivalent forms, three points or a set of wheel values,
 * with Hub holding the state. A typed coordinate is stored in Hub and PointTyped derives the wheel
 * values from the points; a typed wheel value changes Hub, and WheelValueTyped shows the points
 * that result. Both directions end in a repaint from Hub. events_ is off while fields are
 * rewritten, so that one direction does not set off the other. LoadSide fills Hub from Record for
 * the chosen side.
 */
#include "analyses/front/forms/hub_centre_form.h"

#include <numbers>

#include "core/formatting.h"
#include "core/forms/form_controls.h"
#include "core/program_options.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"

namespace {

constexpr int kMinimumWidth = 600, kMinimumHeight = 480;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Read from the options at each call and not kept, so a changed setting takes effect at the next
// calculation.
bool NewSteer() { return ProgramOptions.UseNewSteer; }

void Show(TNumberEdit* edit, double value) { edit->ShowValue(value, Q(ResultText10(value))); }

}  // namespace

TGeoHubCenterForm::TGeoHubCenterForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoHubCenterForm");
  HelpContext = 658;
  resize(640, 560);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kMinimumWidth, kMinimumHeight);

  int column = 0;
  for (const char* caption : {"X-axis Fore-aft", "Y-axis Lateral", "Z-axis Vertical"})
    NewLabel(this, "", caption, {140 + 90 * column++, 8, 88, 16});
  // Makes a caption and three edits, returned in the order x, y, z. The assignments below rely on
  // that order.
  const auto row = [&](const char* caption, int top, const char* x, const char* y, const char* z) {
    NewLabel(this, "", caption, {8, top + 2, 130, 16});
    return std::array{NewEdit(this, x, {140, top, 84, 21}), NewEdit(this, y, {230, top, 84, 21}),
                      NewEdit(this, z, {320, top, 84, 21})};
  };
  const auto h = row("Point H Hub center", 28, "PointHxEdit", "PointHyEdit", "PointHzEdit");
  const auto k = row("Point K Hub extend", 54, "PointKxEdit", "PointKyEdit", "PointKzEdit");
  const auto n = row("Point N Tire Contact", 80, "PointNxEdit", "PointNyEdit", "PointNzEdit");
  PointHxEdit = h[0], PointHyEdit = h[1], PointHzEdit = h[2];
  PointKxEdit = k[0], PointKyEdit = k[1], PointKzEdit = k[2];
  PointNxEdit = n[0], PointNyEdit = n[1], PointNzEdit = n[2];

  // An empty units string makes no units label. The toe span passes one because its unit depends
  // on the file and has a label of its own, which LoadSide sets.
  const auto value = [&](const char* caption, const char* name, int left, int top, const char* units) {
    NewLabel(this, "", caption, {left, top + 2, 84, 16});
    TNumberEdit* edit = NewEdit(this, name, {left + 86, top, 84, 21});
    if (*units) NewLabel(this, "", units, {left + 174, top + 2, 60, 16});
    return edit;
  };
  CamberEdit = value("Camber", "CamberEdit", 8, 116, "Degrees");
  ToesteerDegreesEdit = value("Toesteer", "ToesteerDegreesEdit", 8, 142, "Degrees");
  // The camber box takes its range by its name, as in every tool that has one.
  ToesteerDegreesEdit->SetRange(WheelAngle("The toe"));
  ToesteerSpanEdit = value("", "ToesteerSpanEdit", 8, 168, "");
  ToesteerUnitsLabel = NewLabel(this, "ToesteerUnitsLabel", "inches", {182, 170, 80, 16});
  TrackEdit = value("Track", "TrackEdit", 8, 194, "");
  NewLabel(this, "", "TireSize", {280, 116, 100, 16});
  TireDiameterEdit = value("Tire Diameter", "TireDiameterEdit", 280, 142, "");
  TireRadiusEdit = value("Tire Radius", "TireRadiusEdit", 280, 168, "");
  TireRolloutEdit = value("Tire Rollout", "TireRolloutEdit", 280, 194, "");

  AcceptButton = NewBoldButton("AcceptButton", "&Accept");
  CancelButton = NewButton("CancelButton", "Cancel");
  HelpButton = NewButton("HelpButton", "&Help");
  for (QPushButton* b : {AcceptButton, CancelButton, HelpButton}) b->setParent(this);
  SetCancelButton(CancelButton);
  SideRadioGroup = NewGroup(this, "SideRadioGroup", "&Side", {"&Right", "&Left"}, {0, 0, 80, 64});
  connect(AcceptButton, &QPushButton::clicked, this, [this] {
    platform::ShowMessage("The Hyb Center form does NOT yet implement changes.");
    Accepted = true;
    CloseForm(QDialog::Accepted);
  });
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Accepted = false;
    CloseForm(QDialog::Rejected);
  });
  connect(HelpButton, &QPushButton::clicked, this, [this] { ShowHelpTopic(HelpContext); });
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (events_) LoadSide();
  });

  PaintBox1 = new TPaintBox(this);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->OnPaint = [this](platform::Canvas& canvas) { Hub.Draw(Record.Suspension_File_Name, canvas); };

  // Pairs each coordinate edit with its number in Hub. The pointers stay good because Hub is a
  // member of the form; the array itself is only needed while connecting.
  const std::pair<TNumberEdit*, double*> points[] = {
      {PointHxEdit, &Hub.H.X}, {PointHyEdit, &Hub.H.Y}, {PointHzEdit, &Hub.H.Z},
      {PointKxEdit, &Hub.K.X}, {PointKyEdit, &Hub.K.Y}, {PointKzEdit, &Hub.K.Z},
      {PointNxEdit, &Hub.N.X}, {PointNyEdit, &Hub.N.Y}, {PointNzEdit, &Hub.N.Z}};
  for (const auto& [edit, target] : points)
    connect(edit, &TNumberEdit::ValueEdited, this, [this, t = target](double typed) {
      if (!events_) return;
      *t = typed;
      PointTyped();
    });
  // Said once while the contact stays off the ground: typed key by key, the box says it
  // when it is left, with whatever else the value left in it made the form say.
  connect(PointNzEdit, &TNumberEdit::ValueEdited, this, [this] {
    // Qt runs slots in the order they were connected. The loop above connected first, so Hub.N.Z
    // already holds the typed height when it is tested here.
    if (events_)
      contactHeight_.Say(Hub.N.Z != 0.0, [] { return "The tire contact point height should NOT be other than zero."; });
  });
  // Connects a wheel-value edit to a function that applies the number to Hub and returns false to
  // refuse it. Both are captured by value, as they must outlive this call.
  const auto wheel = [this](TNumberEdit* edit, std::function<bool(double)> take) {
    connect(edit, &TNumberEdit::ValueEdited, this, [this, edit, take](double typed) {
      if (!events_) return;
      // A size of no tire or a span without a span length is marked and changes nothing.
      if (!take(typed)) {
        edit->SetBackground(Qt::red);
        return;
      }
      // Passes the edit on so that its own text is left alone while the other fields are
      // refreshed.
      WheelValueTyped(edit);
    });
  };
  // Any camber that arrives is taken, so the function returns true; Rebuild then has to run,
  // because setting Hub.Camber alone moves no points. Toe works the same way.
  wheel(CamberEdit, [this](double v) {
    Hub.Camber = v;
    Hub.Rebuild(NewSteer());
    return true;
  });
  wheel(ToesteerDegreesEdit, [this](double v) {
    Hub.Toe = v;
    Hub.Rebuild(NewSteer());
    return true;
  });
  wheel(ToesteerSpanEdit, [this](double v) { return Hub.SetToeSpan(v, NewSteer()); });
  wheel(TrackEdit, [this](double v) {
    Hub.SetTrack(v, NewSteer());
    return true;
  });
  // The three tire sizes all reduce to one radius, so SetRadius holds the only check. A diameter
  // of 24 gives 12, and a rollout of 75.4 divided by two pi also gives about 12.
  wheel(TireDiameterEdit, [this](double v) { return Hub.SetRadius(v / 2.0, NewSteer()); });
  wheel(TireRadiusEdit, [this](double v) { return Hub.SetRadius(v, NewSteer()); });
  wheel(TireRolloutEdit, [this](double v) { return Hub.SetRadius(v / (2.0 * std::numbers::pi), NewSteer()); });
  FormResize();
}

// Record and Font must be set before this runs. The side group is set while the handlers are
// muted, so the direct call of LoadSide is the one that loads the right side.
void TGeoHubCenterForm::FormActivate() {
  events_ = false;
  Accepted = false;
  setWindowTitle(Q("Hub center analysis of " + Record.Suspension_File_Name));
  PaintBox1->CanvasFont = Font;
  SideRadioGroup->SetItemIndex(0);
  LoadSide();
  events_ = true;
}

// Replaces Hub's contents from Record, so edits made on the side shown before are dropped. The old
// events_ is put back at the end, which keeps the handlers off when FormActivate is the caller.
void TGeoHubCenterForm::LoadSide() {
  const bool events = events_;
  events_ = false;
  Hub.LoadSide(Record, SideRadioGroup->ItemIndex() == 1, NewSteer());
  ToesteerUnitsLabel->setText(Hub.Metric ? "millimeters" : "inches");
  ShowPoints();
  // A null pointer matches no edit, so all seven wheel fields are written.
  ShowWheelValues(nullptr);
  PaintBox1->update();
  events_ = events;
}

void TGeoHubCenterForm::ShowPoints() {
  const std::pair<TNumberEdit*, double> points[] = {
      {PointHxEdit, Hub.H.X}, {PointHyEdit, Hub.H.Y}, {PointHzEdit, Hub.H.Z}, {PointKxEdit, Hub.K.X},
      {PointKyEdit, Hub.K.Y}, {PointKzEdit, Hub.K.Z}, {PointNxEdit, Hub.N.X}, {PointNyEdit, Hub.N.Y},
      {PointNzEdit, Hub.N.Z}};
  for (const auto& [edit, v] : points) Show(edit, v);
}

// Refreshes the wheel fields from Hub, except the one being typed in. Rewriting that one would
// reformat the text under the user's hands: a diameter typed as 24 stays as typed while radius and
// rollout change.
void TGeoHubCenterForm::ShowWheelValues(const TNumberEdit* typed) {
  const tHubWheelValues v = Hub.Values();
  const std::pair<TNumberEdit*, double> values[] = {
      {CamberEdit, v.Camber},     {ToesteerDegreesEdit, v.Toe},   {ToesteerSpanEdit, v.ToeSpan},
      {TrackEdit, v.Track},       {TireDiameterEdit, v.Diameter}, {TireRadiusEdit, v.Radius},
      {TireRolloutEdit, v.Rollout}};
  for (const auto& [edit, value] : values)
    if (edit != typed) Show(edit, value);
}

// Runs after a coordinate has been stored in Hub. The points are the source here, so only the
// wheel values are rewritten and the coordinate fields keep their text.
void TGeoHubCenterForm::PointTyped() {
  events_ = false;
  Hub.ComputeFromPoints(NewSteer());
  ShowWheelValues(nullptr);
  PaintBox1->update();
  // A plain true is enough, since the handler that calls this has already found events_ on.
  events_ = true;
}

// The opposite direction to PointTyped: Hub has already taken the value and moved its points, so
// the nine coordinates are shown as well as the remaining wheel values.
void TGeoHubCenterForm::WheelValueTyped(const TNumberEdit* typed) {
  events_ = false;
  ShowPoints();
  ShowWheelValues(typed);
  PaintBox1->update();
  events_ = true;
}

// Keeps the buttons and the side group in a column 88 from the right edge and gives the drawing
// the rest below y 280. At 640 by 560 that is x 552 and a box of 609 by 233.
void TGeoHubCenterForm::FormResize() {
  const int x = width() - 88;
  AcceptButton->setGeometry(x, 8, 75, 25);
  CancelButton->setGeometry(x, 40, 75, 25);
  HelpButton->setGeometry(x, 72, 75, 25);
  SideRadioGroup->setGeometry(x, 104, 80, 64);
  PaintBox1->setGeometry(8, 280, std::max(0, width() - 31), std::max(0, height() - 327));
}

#include "moc_hub_centre_form.cpp"
