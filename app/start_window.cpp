/*
 * Shows the used points of one geometry in a read-only table. OpenGeometry replaces the geometry
 * held by the window, then sets the caption, the status bar and the table from it. ShowPoints
 * reads that same geometry, so it belongs after a successful load.
 */
#include "app/start_window.h"

#include <QApplication>
#include <QHeaderView>
#include <QStatusBar>
#include <QTableWidget>

#include "core/formatting.h"
#include "core/program_options.h"
#include "core/text_routines.h"
#include "geometry/demo_geometry.h"
#include "geometry/geometry_record.h"
#include "geometry/geometry_unit.h"
#include "geometry/point_names.h"

TStartWindow::TStartWindow(QWidget* parent)
    : QMainWindow(parent), geometry_(std::make_unique<tGeometryUnit>()), pointTable_(new QTableWidget(this)) {
  setObjectName("MainForm");
  setWindowTitle(QApplication::applicationDisplayName());
  pointTable_->setObjectName("PointsGrid");
  pointTable_->setColumnCount(4);
  pointTable_->setHorizontalHeaderLabels({"Point", "X", "Y", "Z"});
  pointTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  pointTable_->verticalHeader()->hide();
  pointTable_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  setCentralWidget(pointTable_);
  resize(1024, 720);
}

// Defined here because destroying the unique_ptr needs the complete tGeometryUnit type.
TStartWindow::~TStartWindow() = default;

bool TStartWindow::OpenGeometry(const std::string& fileName) {
  // The previous geometry is given up before the new one is tried, so a failed load leaves the
  // window empty rather than showing the old file. This also runs on the first call, before any
  // Init from this window.
  geometry_->Done();
  const bool metric = ProgramOptions.MetricSetting;
  geometry_->Init(metric);
  // An empty name means the built-in demo. It has no file to be named after, which is why the
  // caption then takes the description.
  const bool loaded = fileName.empty() ? geometry_->LoadGeometryDemoFile(kDemoSolidAxleRack, metric)
                                       : geometry_->ReadGeometryFile(fileName, false);
  if (!loaded) {
    geometry_->Done();
    pointTable_->setRowCount(0);
    setWindowTitle(QApplication::applicationDisplayName());
    return false;
  }
  const std::string name = fileName.empty() ? geometry_->GetDescription() : geometry_->GetFileName();
  setWindowTitle(QApplication::applicationDisplayName() + ": " + QString::fromStdString(name));
  statusBar()->showMessage("Open " + QString::fromStdString(name));
  ShowPoints();
  return true;
}

void TStartWindow::ShowPoints() {
  // Rows are appended below, so the old ones must go first or a second load would add to them.
  pointTable_->setRowCount(0);
  const auto cell = [](const std::string& text, bool number) {
    // Padding blanks are trimmed from numbers so that they line up at the right edge. The table
    // takes ownership of the item through setItem.
    auto* item = new QTableWidgetItem(QString::fromStdString(number ? TrimBlanks(text) : text));
    if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
  };
  // Unused numbers leave no gap: with points 0, 3 and 7 used, the rows are 0, 1 and 2. A row index
  // is therefore not a point number; that stands at the start of the first cell.
  for (int n = 0; n <= 200; ++n) {
    if (!geometry_->IsPointUsed(n)) continue;
    // Design positions, absolute (points are stored relative to the origin, point 0).
    const tGeoPoint p = n == 0 ? geometry_->Geometry().Points[0] : geometry_->GetAbsolutePoint(n);
    const int row = pointTable_->rowCount();
    pointTable_->insertRow(row);
    pointTable_->setItem(row, 0, cell(std::to_string(n) + "  " + GetPointDescription(n), false));
    pointTable_->setItem(row, 1, cell(InchFractionText(ProgramOptions.SystemFraction, p.X), true));
    pointTable_->setItem(row, 2, cell(InchFractionText(ProgramOptions.SystemFraction, p.Y), true));
    pointTable_->setItem(row, 3, cell(InchFractionText(ProgramOptions.SystemFraction, p.Z), true));
  }
}
