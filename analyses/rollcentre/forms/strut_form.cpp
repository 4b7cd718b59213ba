/*
 * Shows a strut's points and lengths as text and draws them in a rear and a side view.
 * FormActivate resets scale and side and then calls ComputeStrut, which fills Strut from Record,
 * writes the labels and repaints both boxes. Changing the side runs ComputeStrut again, while
 * changing the multiple only repaints, since the scale plays no part in the text. Two flags guard
 * this: activated_ ignores control events while the form sets itself up, and computed_ keeps the
 * paint handlers from drawing a Strut that has no result.
 */
#include "analyses/rollcentre/forms/strut_form.h"

#include <QApplication>
#include <QScreen>
#include <QSignalBlocker>

#include "analyses/rollcentre/forms/rc_form_support.h"
#include "core/formatting.h"
#include "mainwindow/analysis_menu/analysis_openers.h"
#include "platform/messages.h"
#include "suspension/solved_values.h"
#include "tables/reports/forms/report_controls.h"
#include "tables/reports/paint_messages.h"

namespace {

constexpr int kFormWidth = 640, kFormHeight = 480;
constexpr int kHelpTopic = 1262;
constexpr const char* kAxes[] = {"X", "Y", "Z"};

}  // namespace

TGeoMacStrutForm::TGeoMacStrutForm(QWidget* parent) : TDialogForm(parent) {
  setObjectName("GeoMacStrutForm");
  HelpContext = kHelpTopic;
  setWindowTitle("MacPherson Strut Analysis");
  resize(kFormWidth, kFormHeight);
  KeepStateIn(SharedAnalysisState());
  SetMinimumSizeWarning(kFormWidth, kFormHeight);
  DataPanel = NewPanel(this, "DataPanel", {8, 8, 540, 184});
  const auto label = [this](const std::string& name, const QString& caption, const QRect& bounds) {
    // Names are the keys by which ComputeStrut and LabelNamed find a label again, so a renamed row
    // here must be renamed there too: ComputeStrut uses at(), which throws on an unknown name.
    labels_[name] = NewLabel(DataPanel, QString::fromStdString(name), caption, bounds, tLabelFont::Fixed);
  };
  label("XaxisHead", "X-axis fore-aft", {128, 0, 96, 16});
  label("YaxisHead", "Y-axis lateral", {228, 0, 96, 16});
  label("ZaxisHead", "Z-axis vertical", {328, 0, 96, 16});
  label("LengthHead", "Length", {428, 0, 96, 16});
  struct tRow {
    const char *Group, *Row, *Caption, *Name, *Length;
  };
  const tRow rows[] = {{"Static", "StaticGroupLabel", "Upper chassis", "StaticUpper", "StaticLengthLabel"},
                       {"", "", "Lower Strut axis", "StaticLower", ""},
                       {"Dynamic", "DynamicGroupLabel", "Upper chassis", "DynUpper", "DynLengthLabel"},
                       {"", "", "Lower Strut axis", "DynLower", ""},
                       {"Projection", "ProjectionGroupLabel", "Upper extension", "ProUpper", "ProLengthLabel"},
                       {"Verification", "VerificationGroupLabel", "", "Verify", ""}};
  // Running top of the next line: a group heading takes 16 pixels and a value row 18. The first
  // heading stands at 18, its rows at 34 and 52, and the next heading at 70. Empty strings in a
  // row mean no heading, no caption or no length label.
  int y = 18;
  for (const tRow& row : rows) {
    if (*row.Group) label(row.Row, row.Group, {0, y, 120, 16}), y += 16;
    if (*row.Caption) label(std::string(row.Name) + "Caption", row.Caption, {8, y, 120, 16});
    for (int a = 0; a < 3; ++a) label(std::string(row.Name) + kAxes[a] + "Label", "", {128 + a * 100, y, 96, 16});
    if (*row.Length) label(row.Length, "", {428, y, 96, 16});
    y += 18;
  }
  ButtonPanel = NewPanel(this, "ButtonPanel", {0, 8, 80, 184});
  DoneButton = PlaceButton(ButtonPanel, NewBoldButton("DoneButton", "&Done"), {0, 0, 80, 30});
  NewLabel(ButtonPanel, "MultipleLabel", "&Multiple", {0, 34, 80, 16});
  MultipleEdit = NewEdit(ButtonPanel, "MultipleEdit", {0, 50, 80, 22});
  HelpButton = PlaceButton(ButtonPanel, NewButton("HelpButton", "&Help"), {0, 78, 80, 30});
  HelpButton->setProperty(kHelpContextProperty, kHelpTopic);
  SideRadioGroup = NewGroup(ButtonPanel, "SideRadioGroup", "Side", {"&Right", "&Left"}, {0, 112, 80, 68});
  SetEscapeButton(DoneButton);
  RearViewPaintBox = new TPaintBox(this);
  RearViewPaintBox->setObjectName("RearViewPaintBox");
  SideViewPaintBox = new TPaintBox(this);
  SideViewPaintBox->setObjectName("SideViewPaintBox");
  RearViewPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    // A paint request can arrive before the first activation or after a failed computation, and
    // then the box is left without a drawing.
    if (!computed_) return;
    tPaintMessages quiet;
    Strut.DrawStrutRear(canvas, canvas.Width(), canvas.Height());
  };
  SideViewPaintBox->OnPaint = [this](platform::Canvas& canvas) {
    if (!computed_) return;
    tPaintMessages quiet;
    Strut.DrawStrutSide(canvas, canvas.Width(), canvas.Height());
  };
  connect(DoneButton, &QPushButton::clicked, this, [this] { CloseForm(); });
  // Help brings the dialog back to its minimum size in the middle of the screen.
  connect(HelpButton, &QPushButton::clicked, this, [this] {
    resize(kFormWidth, kFormHeight);
    if (const QScreen* screen = QApplication::primaryScreen()) {
      const QRect area = screen->geometry();
      // On a 1920 by 1080 screen this gives x = (1920 - 640) / 2 = 640 and y = (1080 - 480 - 40) /
      // 2 = 280. The max keeps the window's corner on a screen smaller than the form.
      move(std::max(0, (area.width() - kFormWidth) / 2), std::max(0, (area.height() - kFormHeight - 40) / 2));
    }
    LayoutControls();
  });
  connect(MultipleEdit, &TNumberEdit::ValueEdited, this, [this](double value) {
    if (!activated_) return;
    // A drawing needs a scale above nothing.
    if (value <= 0.0) return MultipleEdit->SetBackground(Qt::red);
    // Reached only with a positive value, so after a rejected entry the views go on using the last
    // accepted scale.
    Strut.Scale = value;
    RearViewPaintBox->update();
    SideViewPaintBox->update();
  });
  connect(SideRadioGroup, &TRadioGroup::Click, this, [this] {
    if (!activated_) return;
    // Index 0 is the right side and 1 the left; an index of -1 would count as right.
    Strut.LeftSide = SideRadioGroup->ItemIndex() >= 1;
    ComputeStrut();
  });
  LayoutControls();
}

QLabel* TGeoMacStrutForm::LabelNamed(const std::string& name) const {
  const auto found = labels_.find(name);
  return found == labels_.end() ? nullptr : found->second;
}

void TGeoMacStrutForm::FormActivate() {
  activated_ = false;
  setWindowTitle(QString::fromStdString("MacPherson Strut Analysis of " + Record.Suspension_File_Name));
  Strut.Rear.Init(Record.Metric_Units);
  Strut.Side.Init(Record.Metric_Units);
  RearViewPaintBox->CanvasFont = SideViewPaintBox->CanvasFont = Font;
  Strut.Scale = 100.0;
  MultipleEdit->ShowValue(100.0, "  100");
  Strut.LeftSide = false;
  {
    // Selecting the first button in code would otherwise emit Click. The blocker lives only in
    // this small block, so the group reports the user's clicks again afterwards.
    const QSignalBlocker quiet(SideRadioGroup);
    SideRadioGroup->SetItemIndex(0);
  }
  ComputeStrut();
  LayoutControls();
  activated_ = true;
}

void TGeoMacStrutForm::ComputeStrut() {
  // The opener refuses a file without a solved upright; such a copy shows nothing.
  computed_ = Strut.ComputeStrut(Record);
  // LeftSide is inverted because the message asks for the right side as true. The position is
  // still shown after the message.
  if (computed_ && !Strut.Closed) platform::ShowMessage(tSolvedPosition(Record).NotClosedLine(!Strut.LeftSide));
  // The table of numbers is for struts only. Another suspension type that could be computed keeps
  // its two drawings but has the panel hidden.
  DataPanel->setVisible(computed_ && Strut.MacPherson);
  if (computed_) {
    // Builds the three label names from the row name and the axis letter, such as "DynUpper" + "Y"
    // + "Label".
    const auto show = [this](const std::string& row, const t3Dpoint& p) {
      const double values[] = {p.X, p.Y, p.Z};
      for (int a = 0; a < 3; ++a) labels_.at(row + kAxes[a] + "Label")->setText(QString::fromStdString(ResultText10(values[a])));
    };
    show("StaticUpper", Strut.Design.E);
    show("StaticLower", Strut.Design.G);
    show("DynUpper", Strut.Solved.E);
    show("DynLower", Strut.Solved.G);
    show("ProUpper", Strut.Extension);
    show("Verify", {Strut.VerifyX, Strut.VerifyY, Strut.Extension.Z, 0});
    labels_.at("VerifyXLabel")->setText(QString::fromStdString(ResultText10(Strut.VerifyX)));
    labels_.at("VerifyYLabel")->setText(QString::fromStdString(ResultText10(Strut.VerifyY)));
    labels_.at("StaticLengthLabel")->setText(QString::fromStdString(R10(Strut.StaticLength)));
    labels_.at("DynLengthLabel")->setText(QString::fromStdString(ResultText10(Strut.DynamicLength)));
    labels_.at("ProLengthLabel")->setText(QString::fromStdString(ResultText10(Strut.ProjectedLength)));
  }
  RearViewPaintBox->update();
  SideViewPaintBox->update();
}

void TGeoMacStrutForm::LayoutControls() {
  ButtonPanel->move(width() - 88, 8);
  const int w = width() / 2;
  // At 640 by 480, w is 320 and each box is 297 by 232. The left one spans x from 8 to 305 and the
  // right one starts at 320, which leaves a gap of 15 pixels. The max stops a small window from
  // giving negative sizes.
  const QSize box(std::max(0, w - 23), std::max(0, height() - 248));
  RearViewPaintBox->setGeometry(QRect(QPoint(8, 200), box));
  SideViewPaintBox->setGeometry(QRect(QPoint(w, 200), box));
}

#include "moc_strut_form.cpp"
