/*
 * The model answers the view by calling the owner's functions, turning Qt's indices from 0 into
 * the owner's numbers from 1. It caches nothing, so when the owner's contents change other than by
 * an edit here, Refresh must be called for the view to ask again. A function left out gives no
 * rows or columns, empty texts, white cells or no editing.
 */
#include "core/forms/cell_grid.h"

#include <QColor>
#include <QHeaderView>
#include <QTableView>

#include "platform/qt/fixed_pitch_font.h"
#include "platform/qt/readable_colours.h"

// A valid parent is a cell, and the cells of a table have no children.
int TCellGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !source_.Rows ? 0 : source_.Rows();
}

int TCellGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() || !source_.Columns ? 0 : source_.Columns();
}

QVariant TCellGridModel::data(const QModelIndex& index, int role) const {
  const int column = index.column() + 1, row = index.row() + 1;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return source_.Cell ? QString::fromStdString(source_.Cell(column, row)) : QString();
    case Qt::BackgroundRole: return CellColour(column, row);
    // The cell's own white or red comes with the text that reads on it, whatever the
    // desktop gives the grid's text.
    case Qt::ForegroundRole: return platform::TextColourOn(CellColour(column, row));
    default: return {};
  }
}

QColor TCellGridModel::CellColour(int column, int row) const {
  return source_.Invalid && source_.Invalid(column, row) ? Qt::red : Qt::white;
}

// True means only that the owner was handed the text; dataChanged then makes the view read the
// cell back, so it shows what the owner kept and its colour.
bool TCellGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || !source_.Edit) return false;
  source_.Edit(index.column() + 1, index.row() + 1, value.toString().toStdString());
  emit dataChanged(index, index);
  return true;
}

QVariant TCellGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  return source_.Heading ? QString::fromStdString(source_.Heading(section + 1)) : QString();
}

Qt::ItemFlags TCellGridModel::flags(const QModelIndex& index) const {
  const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  return source_.Edit ? flags | Qt::ItemIsEditable : flags;
}

// The empty reset makes the views drop their selection and ask for the counts, too.
void TCellGridModel::Refresh() {
  beginResetModel();
  endResetModel();
}

QTableView* NewCellGrid(QWidget* parent, const char* objectName, TCellGridModel* model, int rowHeight,
                        const std::vector<int>& widths) {
  auto* grid = new QTableView(parent);
  grid->setObjectName(objectName);
  grid->setModel(model);
  grid->setFont(platform::FixedPitchFont());
  grid->verticalHeader()->setDefaultSectionSize(rowHeight);
  // Widths come after setModel, as the header ignores a width for a column it does not have yet.
  for (std::size_t c = 0; c < widths.size(); ++c) grid->setColumnWidth(static_cast<int>(c), widths[c]);
  return grid;
}

#include "moc_cell_grid.cpp"
