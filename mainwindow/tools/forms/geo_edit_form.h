#pragma once
// "Suspension Geometry Editing": the current car in three views at once (plan, rear and
// side) at one scale that the View menu enlarges or reduces. The panels stand empty and
// coloured until Plot draws the car into them. The window draws the car through the
// opener's Plot function and changes nothing in it.
//   TGeoEditForm form; form.FileName = ...; form.Metric = ...; form.PlotView = ...;
//   platform::ShowModal(form);

#include <QMenuBar>
#include <array>
#include <functional>
#include <string>

#include "core/forms/dialog_form.h"
#include "core/forms/paint_box.h"
#include "mainwindow/tools/geo_edit_drawing.h"

class TGeoEditForm : public TDialogForm {
public:
  explicit TGeoEditForm(QWidget* parent = nullptr);

  // Handed by the opener: the car's file name and units, the font of the main paint box,
  // and how to draw the car with a view's values on a panel.
  std::string FileName;
  bool Metric = false;
  platform::Font GraphicFont;
  std::function<void(platform::Canvas&, const std::array<double, 7>&)> PlotView;

  TPaintBox *PlanViewPaintBox, *RearViewPaintBox, *SideViewPaintBox;
  QPushButton *DoneButton, *PlotButton;
  QMenuBar* MainMenu1;

  double Scale() const { return scale_; }

protected:
  void FormActivate() override;
  void FormResize() override;

private:
  void Plot();
  void ShowEmpty();
  void ViewFocusClick();
  void ViewEnlargeClick();

  double scale_ = 0.8;
  bool plotted_ = false;
};
