// The analysis window's commands on the feature variable's data and settings: the value
// list and the statistics in the list area, rescaling (with the rescale dialog), zeroing,
// the unit conversions, the peak and valley marks, and the variable control dialog from
// the Data menu, the Variable button and a double click on a channel in the data box.

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "core/forms/paint_box.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/forms/rescale_form.h"
#include "dataanalysis/forms/variable_dialog_form.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/zep_commands.h"
#include "dataanalysis/zep_feature_variable.h"
#include "dataanalysis/zep_value_lists.h"
#include "dataanalysis/zep_variable_changes.h"
#include "platform/qt/modal.h"
#include "platform/qt/painter_canvas.h"

namespace {

// The extremes' summary panel is drawn with the plot's size on a canvas of its own: the
// redraw that follows shows the marks and the listing.
void WithPlotCanvas(const TPaintBox& plot, const std::function<void(platform::Canvas&)>& draw) {
  QImage image(std::max(plot.width(), 1), std::max(plot.height(), 1), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::PainterCanvas canvas(painter, image.width(), image.height(), &image);
  draw(canvas);
}

}  // namespace

void TMultiZep::ConnectVariableCommands() {
  // The lists need the tall layout's list area: the plot boxes are laid out again.
  for (const char* name : {"DataShowValues", "DataPopupShowValues"})
    ConnectCommand(name, [this] {
      ShowValuesList();
      RedefineViewPlots();
    });
  for (const char* name : {"DataStatAnalysis", "DataPopupStatAnalysis"})
    ConnectCommand(name, [this] {
      ShowStatistics();
      RedefineViewPlots();
    });
  const tRescaleDialog rescale = [this](const tRescaleRequest& request, double& multiplier, double& adder) {
    TRescaleForm form(this);
    form.Title = request.Title;
    form.Data = *request.Data;
    form.Element = request.Element;
    form.CursorPoint = request.CursorPoint;
    platform::ShowModal(form);
    multiplier = form.Multiplier;
    adder = form.Adder;
    return form.Accepted;
  };
  for (const char* name : {"DataRescaleVariable", "DataPopupRescale"})
    ConnectCommand(name, [rescale] { RescaleVariable(rescale); });
  ConnectCommand("DataRescaleCompare", [rescale] { RescaleCompareVariable(AnalysisState.Files.CompareFile, rescale); });
  for (const char* name : {"DataZeroVariable", "DataPopupZeroVariable"}) ConnectCommand(name, [] { ZeroVariable(); });
  JoinCommand("DataUnitsVariable", [] { ShowVariableUnits(); });
  for (const char* name : {"DataPeaks", "DataPopupDudiPeaks"})
    ConnectCommand(name, [this] { WithPlotCanvas(*PaintBox1, [](platform::Canvas& c) { DudiPeaks(false, 0.0, c); }); });
  for (const char* name : {"DataValleys", "DataPopupDudiValleys"})
    ConnectCommand(name,
                   [this] { WithPlotCanvas(*PaintBox1, [](platform::Canvas& c) { DudiValleys(false, 0.0, c); }); });
  for (const char* name : {"DataVariableDialog", "DataPopupDialog"}) JoinCommand(name, [this] { ShowVariableDialog(); });
  VariableButton->setToolTip("Variable Control Dialog of the feature variable");
  connect(VariableButton, &QPushButton::clicked, this, [this] { ShowVariableDialog(); });
}

void TMultiZep::ShowVariableDialog() {
  // The dialog is of the feature variable: without one there is nothing to show.
  if (!AnalysisState.Variables.Record(AnalysisState.Variables.FeatureVar)) return;
  bool peaks = false, valleys = false;
  double value = 0.0;
  {
    TVariableDialogForm dialog(this);
    dialog.DialogVariable = AnalysisState.Variables.FeatureVar;
    platform::ShowModal(dialog);
    peaks = dialog.DudiPeaksRequested;
    valleys = dialog.DudiValleysRequested;
    value = dialog.PeakValleyValue;
  }
  RunCommand([&] {
    if (peaks) WithPlotCanvas(*PaintBox1, [&](platform::Canvas& c) { DudiPeaks(true, value, c); });
    else if (valleys) WithPlotCanvas(*PaintBox1, [&](platform::Canvas& c) { DudiValleys(true, value, c); });
  });
}

bool TMultiZep::DataBoxDoubleClick(QEvent* event) {
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton) return true;
  const std::int32_t row = DataBoxVariableAt(mouse->position().toPoint().y(), DataBoxLineHeight());
  if (row < 0) return true;
  SetFeatureVar(row);
  ShowVariableDialog();
  return true;
}
