#pragma once
// The map-analysis dialog: the statistics of a map's travel and steering channels, raw
// and as the replay will take them (adjusted and multiplied), the choices of the
// replay (suspension end, what it solves for, delay, toe-steer limit, roll-centre
// marks, JPEG frames) and a per-corner linear theory of the travel fitted on the
// accelerations and the speed. Its edits write MapAnalysisSettings at once, so Cancel
// does not undo them; the rest is answered through the public fields.

#include <QLabel>
#include <array>
#include <memory>
#include <string>

#include "core/forms/dialog_form.h"
#include "mainwindow/maps/map_statistics.h"
#include "mainwindow/state/open_map.h"

class QCheckBox;
class TNumberEdit;
class TPaintBox;
class TRadioGroup;

class TZepdoMapForm : public TDialogForm {
  Q_OBJECT
public:
  explicit TZepdoMapForm(QWidget* parent = nullptr);

  // Handed in.
  std::unique_ptr<tMainWindowMap> Map;
  // Handed in and answered.
  int AnimationDelay = 2000;
  bool LimitToesteer = false;
  double ToesteerLimit = 30.0;
  // Answered.
  bool Accepted = false, DudiRC = false, JpegFiles = false;
  std::string JpegFileName;

  // Per corner (LF, RF, LR, RR): adjust and multiple edits, raw and corrected statistics.
  struct tChannelControls {
    TNumberEdit* AdjEdit = nullptr;
    TNumberEdit* MultEdit = nullptr;
    std::array<QLabel*, 3> Raw{};        // average, minimum, maximum
    std::array<QLabel*, 3> Corrected{};  // the same, adjusted and multiplied
  };
  std::array<tChannelControls, 5> Channels;  // the four corners, then the steering
  QLabel* PointsLabel;
  TRadioGroup* SuspensionEndRadioGroup;
  TRadioGroup* SolveForRadioGroup;
  TRadioGroup* DelayRadioGroup;
  QCheckBox* SteeringCheckBox;
  QCheckBox* LimitToesteerCheckBox;
  TNumberEdit* LimitToesteerEdit;
  QCheckBox* DudiRCCheckBox;
  QCheckBox* JpegCheckBox;
  QLabel* JpegFilenameLabel;
  QWidget* TheoryPanel;
  std::array<std::array<TNumberEdit*, 4>, 4> TheoryEdits{};  // corner, then constant, long, lateral, speed
  TPaintBox* MapPaintBox;

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void BuildChannelRows(QWidget* mapPanel, QWidget* steerPanel);
  void BuildTheoryPanel();
  void ComputeMapStatistics();
  void ShowCorrectedValues();
  void SteeringEditChanged();
  void SolveForClick();
  void LimitToesteerEditChange(double value);
  void JpegCheckBoxClick();
  void OppositeButtonClick();
  void RegressButtonClick();
  void LocateButtonClick();

  tMapStatistics statistics_;
  bool formReady_ = false;
};
