#pragma once
// The grid of text cells that the path editor and the sorted tables show: the owner
// supplies the row and column counts, the headings and each cell's text on demand
// (columns and rows numbered from 1), and optionally marks invalid cells (shown red)
// and takes edits. The grid holds no cells of its own; Refresh shows the owner's
// contents afresh.

#include <functional>
#include <string>
#include <vector>
#include <QAbstractTableModel>
#include <QColor>

class QTableView;
class QWidget;

struct tCellGridSource {
  std::function<int()> Rows;
  std::function<int()> Columns;
  std::function<std::string(int column)> Heading;
  std::function<std::string(int column, int row)> Cell;
  std::function<bool(int column, int row)> Invalid;                          // none: every cell valid
  std::function<void(int column, int row, const std::string& text)> Edit;    // none: read-only
};

class TCellGridModel : public QAbstractTableModel {
  Q_OBJECT
public:
  explicit TCellGridModel(tCellGridSource source, QObject* parent = nullptr)
      : QAbstractTableModel(parent), source_(std::move(source)) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // Every cell, heading and count shown afresh from the owner.
  void Refresh();

private:
  // White, or red for a cell whose text the owner refuses.
  QColor CellColour(int column, int row) const;

  tCellGridSource source_;
};

// A grid view of the model in the fixed-pitch font with the given row height and the
// column widths in pixels (columns beyond the list keep their width).
QTableView* NewCellGrid(QWidget* parent, const char* objectName, TCellGridModel* model, int rowHeight,
                        const std::vector<int>& widths = {});
