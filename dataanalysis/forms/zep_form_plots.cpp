// The analysis window's Plots menu beyond applying and storing prepared plots, its
// printing (the graph in the screen's shape or as a pixel copy, the list box's
// lines), its copies to the clipboard and bitmap files, and its small utilities. The
// entries of features this window does not carry stay in the menus, disabled with the
// reason.

#include <algorithm>
#include <optional>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QListWidget>
#include <QLocale>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "core/color_of_number.h"
#include "core/forms/paint_box.h"
#include "core/forms/print_text_form.h"
#include "core/forms/printed_page.h"
#include "core/view_plots.h"
#include "dataanalysis/analysis_state.h"
#include "dataanalysis/forms/zep_form.h"
#include "dataanalysis/forms/zepnames_form.h"
#include "dataanalysis/zep_cursor.h"
#include "dataanalysis/zep_print.h"
#include "dataanalysis/zep_utilities.h"
#include "mainwindow/files/forms/file_preview_forms.h"
#include "platform/messages.h"
#include "platform/qt/image_files.h"
#include "platform/qt/modal.h"
#include "platform/qt/painter_canvas.h"

namespace {

constexpr const char* kInertProperty = "zaririzInertReason";
constexpr const char* kNoAction = kNoActionHint;

std::string N(int n) { return std::to_string(n); }

// Where the file dialogs of the window start: the folder of the feature file.
QString DataFolder() {
  tZepRealDataArray* feature = AnalysisState.Files.Feature();
  if (!feature) return {};
  QString path = QString::fromStdString(feature->GetDataName1());
  path.replace('\\', '/');
  return path.contains('/') ? QFileInfo(path).path() : QString();
}

// The save dialog of the bitmaps; nothing on Cancel.
std::optional<QString> AskBitmapFile(QWidget* parent) {
  QFileDialog dialog(parent, "Save a Bitmap file", DataFolder(), "*.BMP files (*.BMP *.bmp)");
  dialog.setObjectName("SaveDialog1");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("BMP");
  dialog.selectFile(QString());
  if (platform::ShowModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

// Whole or not at all: on a full disk the old picture stays as it was.
void SaveBitmap(const QImage& image, const QString& path) {
  std::string error;
  if (!platform::SaveBitmapFile(image, path.toStdString(), error))
    platform::ShowMessage("The bitmap could not be saved as " + path.toStdString() + "." + platform::kLineBreak + error,
                          platform::MessageKind::Error);
}

void ToClipboard(const QImage& image) { QApplication::clipboard()->setImage(image); }

}  // namespace

void TMultiZep::ConnectPlotsCommands() {
  // A new window has no dragged box yet.
  ZepCursor.SelectionX1 = ZepCursor.SelectionY1 = ZepCursor.SelectionX2 = ZepCursor.SelectionY2 = -1;

  // ---- the Plots menu ----
  JoinCommand("PlotShow", [this] { PaintBox1->DrawOver([](platform::Canvas& canvas) { ShowPreparedPlots(canvas); }); });
  // The previews of prepared plots and gear sets list the files beside the feature file.
  const std::pair<const char*, const char*> previews[] = {{"PlotPreview", "PRP"}, {"GearsPreview", "GRS"}};
  for (const auto& [name, kind] : previews)
    JoinCommand(name, [this, k = kind] {
      TVemoPreviewForm form(this);
      form.PreviewDir = DataFolder().toStdString();
      form.PreviewKind = k;
      platform::ShowModal(form);
    });
  // The channel roles are named in their dialog; the plot is drawn again with them.
  for (const char* name : {"UtilityIdentifyNames", "SpecialRPMinGearsHighlight"})
    ConnectCommand(name, [] { IdentifyVariableNames(); });

  // ---- printing ----
  // The printer keeps the user's choices for the window's life.
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  const auto screenAgain = [this] {
    RedefineViewPlots();
    Redraw();
  };
  const auto printGraph = [this, printer, screenAgain] {
    QPainter painter;
    if (BeginPrintedPage(*printer, this, painter)) {
      // The plot drawn as the screen has it, in as many dots of the page as a screen pixel
      // takes there (up to four), and laid on the page whole: the page keeps the screen's
      // shape, and its lines and letters their weight beside the graph.
      const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
      const QSize screen = PaintBox1->size().expandedTo(QSize(1, 1));
      const platform::CanvasRect at = PagePlacement(screen.width(), screen.height(), page.width(), page.height());
      const int dots = std::clamp(at.Width() / screen.width(), 1, 4);
      QImage picture(screen * dots, QImage::Format_RGB32);
      picture.setDevicePixelRatio(dots);
      {
        QPainter onPicture(&picture);
        platform::PainterCanvas canvas(onPicture, screen.width(), screen.height(), &picture);
        canvas.font = PaintBox1->CanvasFont;
        DrawGraphPage(canvas);
      }
      painter.drawImage(QRect(at.left, at.top, at.Width(), at.Height()), picture);
      EndPrinting(*printer, painter);
    }
    // Printed or not, the plot belongs to the screen again.
    screenAgain();
  };
  for (const char* name : {"FilesPrint", "UtilityPrint4x"}) JoinCommand(name, printGraph);
  connect(PrintButton, &QPushButton::clicked, this, printGraph);
  JoinCommand("UtilityPrinter", [this, printer] {
    const QImage picture = CurrentPlotPicture();
    QPainter painter;
    if (!BeginPrintedPage(*printer, this, painter)) return;
    const tAnalysisWindow& w = AnalysisState.Window;
    const QRect area(0, 0, w.PrintAreaWidth, w.PrintAreaHeight);
    painter.drawImage(area, picture, area);  // dot for pixel
    EndPrinting(*printer, painter);
  });
  JoinCommand("UtilityPrinterSetup", [this, printer] {
    PrepareForJob(*printer, this, {});
    QPageSetupDialog dialog(printer.get(), this);
    dialog.setObjectName("PrinterSetupDialog1");
    if (platform::ShowModal(dialog) == QDialog::Accepted) KeepPrinterChoice(*printer);
  });
  connect(PrintFromListBoxButton, &QPushButton::clicked, this, [this] {
    if (ZEPListBox->count() == 0) {
      platform::ShowMessage("DERuvir: There are no items in the ListBox.");
      return;
    }
    ZEPmemo->clear();
    for (int k = 0; k < ZEPListBox->count(); ++k) ZEPmemo->appendPlainText(ZEPListBox->item(k)->text());
    {
      TPrintText form(this);
      form.PassMemo = ZEPmemo;
      platform::ShowModal(form);
    }
    ZEPmemo->clear();
  });

  // ---- the clipboard and bitmaps ----
  const auto screen = [this] { return grab().toImage(); };
  const auto box = [this] {
    const QImage picture = CurrentPlotPicture();
    const platform::CanvasRect r = SelectionBoxArea(PaintBox1->width(), PaintBox1->height());
    return picture.copy(r.left, r.top, r.Width(), r.Height());
  };
  JoinCommand("EditCopyScreen", [screen] { ToClipboard(screen()); });
  JoinCommand("EditCopyPlot", [this] { ToClipboard(CurrentPlotPicture()); });
  JoinCommand("EditCopy", [box] { ToClipboard(box()); });
  connect(ClipButton, &QPushButton::clicked, this, [box] { ToClipboard(box()); });
  JoinCommand("EditSaveScreenFile", [this] {
    const std::optional<QString> path = AskBitmapFile(this);
    if (!path) return;
    // The window's size, the plot in its corner and the background beyond it.
    const platform::Color back = ColorOfNumber(AnalysisState.Plot.BackgroundColor);
    QImage image(std::max(frameGeometry().width(), 1), std::max(frameGeometry().height(), 1), QImage::Format_RGB32);
    image.fill(QColor(back.r, back.g, back.b));
    QPainter painter(&image);
    painter.drawImage(0, 0, CurrentPlotPicture());
    painter.end();
    SaveBitmap(image, *path);
  });
  JoinCommand("EditSavePlotFile", [this] {
    if (const std::optional<QString> path = AskBitmapFile(this)) SaveBitmap(CurrentPlotPicture(), *path);
  });
  JoinCommand("EditSaveBoxFile", [this, box] {
    if (const std::optional<QString> path = AskBitmapFile(this)) SaveBitmap(box(), *path);
  });

  // ---- utilities ----
  JoinCommand("UtilityMemoryUsageCheck", [this] {
    PrepareForm(3);
    ZEPListBox->clear();
    for (const std::string& line : MemoryUsageLines(std::nullopt)) ZEPListBox->addItem(QString::fromStdString(line));
  });
  JoinCommand("UtilityFontSize", [this] { platform::ShowMessage(FontSizeMessage(QFontMetrics(font()).height())); });
  JoinCommand("UtilityWelcomeMessage", [this] { PrepareForm(4); });
  JoinCommand("JunkShowFeature", [] { ViewPlots.ShowFeatureWindowUse(); });
  // Marks every mouse location from now on; the marking's own Cancel ends it.
  JoinCommand("JunkDudiMouse", [] { AnalysisState.Window.DudiMouse = true; });
  JoinCommand("JunkProgramDate", [] {
    const QString path = QCoreApplication::applicationFilePath();
    const QFileInfo info(path);
    std::optional<std::string> date;
    std::string time;
    if (info.exists() && info.lastModified().isValid()) {
      const QLocale locale = QLocale::system();
      date = locale.toString(info.lastModified().date(), QLocale::ShortFormat).toStdString();
      time = locale.toString(info.lastModified().time(), QLocale::ShortFormat).toStdString();
    }
    platform::ShowMessage(ProgramDateMessage(path.toStdString(), date, time));
  });
  JoinCommand("JunkProgramOptions", [] { platform::ShowMessage(ProgramOptionsMessage()); });

  // ---- entries without action ----
  std::vector<std::string> inert{
      "FilesQuickOpen", "FilesCloseOnly", "FilesCloseLast", "FilesCloseAll", "FilesConvertToRun", "FilesReconvertRun",
      "FilesConvertLap", "JunkSortTables", "JunkTurnRadius", "JunkEditVarFile", "JunkNewVarFile", "PlotNew", "PlotOpen",
      "PlotSave", "PlotSaveAs",
      // the file and lap control dialog and the files' names and notes
      "FilesDialog", "RangeFilesDialog", "FilesNameOne",
      // the data file's other entries than Open, and the package popup's but Open
      "FilesOpenVemoPreview", "FilesOpenVemoDefault", "FilesOpenVemoSetDefault", "PackagePopupDemo",
      // the lap dialog and comparing a lap of file 1 or 2
      "RangeManyLaps", "RangeCompareFile1", "RangeCompareFile2",
      // the analyses of other loggers' features (hidden by the menu rules)
      "ViewDriverActivityMap", "ViewFFT", "ViewCorrelation", "ViewRegression", "ViewHistogram", "ViewMathChannel",
      "ViewTimeGainLoss", "ViewNormalSteer", "ViewSpeedLongG", "ViewGearShiftLoss", "ViewTurnRadius",
      "ViewTractionCircle", "ViewGPSdata", "ViewSarovelCurveFit", "ViewPellamClutch",
      // the maps' entries but opening, saving, the data option, moving and printing (the
      // menu is hidden); no compare map is ever attached, so its quick draw and its driver
      // activity map beside the other have nothing to show
      "MapsNew", "MapsEdit", "MapsClose", "MapsQuickDraw", "MapsDAMPshow", "MapsDAMPnone", "MapsDAMPcontrols",
      "MapsCompareNew", "MapsCompareQuickDraw", "MapsCompareShowDAMP", "MapsCompareDAMPcontrols",
      // the sub-plots (the menu is hidden)
      "SpecialComboGFull", "SpecialComboGHalf", "SpecialLongGHistogram", "SpecialThrottleHistogram",
      "SpecialSteeringHistogram", "SpecialPitch", "SpecialRoll", "SpecialRPMinGearsCompare", "SpecialRPMinGearsRemove",
      "SpecialCockpit", "SpecialCarLength", "SpecialFlyingCarpet", "SpecialFrequency", "SpecialSuspension",
      "SpecialAlignBumps",
      // a summary file would be chosen and never read
      "JunkViewSummary"};
  for (const char* subPlot : {"SpecialDriverControls", "SpecialTraction", "SpecialSpeedLateral", "SpecialChassis"})
    for (const char* action : {"Compare", "Remove", "Highlight"}) inert.push_back(std::string(subPlot) + action);
  for (int n = 1; n <= 5; ++n) {
    inert.push_back("FilesClose" + N(n));
    inert.push_back("FilesName" + N(n));
  }
  for (int n = 1; n <= 9; ++n)
    for (const char* family : {"FilesRecentUsed", "PlotUsed", "FilesOpenVemoUsed", "PackagePopupUsed", "MapsUsed"})
      inert.push_back(family + N(n));
  for (const std::string& name : inert)
    if (QAction* action = Command(name)) action->setProperty(kInertProperty, kNoAction);
}

const QImage& TMultiZep::CurrentPlotPicture() {
  // A picture that is out of date is painted first; the marks over it stay.
  PaintBox1->DrawOver([](platform::Canvas&) {});
  return PaintBox1->Picture();
}
