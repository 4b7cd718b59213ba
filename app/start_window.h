#pragma once
// The program's first window until the main window proper is built: it opens the
// built-in demonstration geometry (or the geometry file named on the command line)
// and lists its points with their names.

#include <QMainWindow>
#include <memory>
#include <string>

class QTableWidget;
class tGeometryUnit;

class TStartWindow : public QMainWindow {
  Q_OBJECT
public:
  explicit TStartWindow(QWidget* parent = nullptr);
  ~TStartWindow() override;

  // Loads a .gem file, or the demonstration geometry when the name is empty; false when
  // the load failed (the reader has said why).
  bool OpenGeometry(const std::string& fileName);

private:
  void ShowPoints();

  std::unique_ptr<tGeometryUnit> geometry_;
  QTableWidget* pointTable_;
};
