#include "mainwindow/forms/main_form_jig_drawing.h"

#include <QCheckBox>

#include "core/forms/paint_box.h"
#include "mainwindow/editing/assemble_drawing.h"
#include "mainwindow/editing/edit_panel_state.h"
#include "mainwindow/editing/jig_edit_modes.h"
#include "mainwindow/forms/main_form.h"
#include "mainwindow/state/main_window_state.h"

void ConnectJigDrawing(TMainForm& form) {
  auto* assemble = qobject_cast<TPaintBox*>(form.ControlWidget("AssemblePaintBox"));
  if (assemble)
    assemble->OnPaint = [](platform::Canvas& canvas) {
      // Painting happens only while the assemble panel shows, as its picture is drawn.
      if (MainWindowState.PermitAutoPaint) DrawAssemblePaintBox(canvas, canvas.Width(), canvas.Height());
    };
  if (auto* body = qobject_cast<QCheckBox*>(form.EditPanelControl("JigDrawCheckBox")))
    QObject::connect(body, &QCheckBox::toggled, &form, [&form, assemble](bool checked) {
      EditPanelState.JigDrawBody = checked;
      // The panel's own refills set the box; only the user's click redraws.
      if (!MainWindowState.EditsLive) return;
      DrawJigPanels(form);
      if (assemble) assemble->update();
    });
}
