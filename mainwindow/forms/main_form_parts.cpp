// The Parts menu's two-point members (springs, shocks and data pots, both sides or one)
// and the two-point part editor the main window opens on the current file for them.

#include "core/forms/paint_box.h"
#include "mainwindow/editing/forms/edit_two_points_form.h"
#include "mainwindow/editing/two_point_editing.h"
#include "mainwindow/forms/main_form.h"
#include "platform/qt/modal.h"

void TMainForm::ConnectPartEditorCommands() {
  struct tItem {
    const char* Name;
    tTwoPointMember Member;
    int Sides;
  };
  const tItem items[] = {
      {"EditPartsSpringBothMenu", tTwoPointMember::Spring, 0},
      {"EditPartsSpringRightMenu", tTwoPointMember::Spring, 1},
      {"EditPartsSpringLeftMenu", tTwoPointMember::Spring, 2},
      {"EditPartsShockBothMenu", tTwoPointMember::Shock, 0},
      {"EditPartsShockRightMenu", tTwoPointMember::Shock, 1},
      {"EditPartsShockLeftMenu", tTwoPointMember::Shock, 2},
      {"EditPartsDataPotBothMenu", tTwoPointMember::DataPot, 0},
      {"EditPartsDataPotRightMenu", tTwoPointMember::DataPot, 1},
      {"EditPartsDataPotLeftMenu", tTwoPointMember::DataPot, 2},
  };
  for (const tItem& item : items)
    ConnectCommand(item.Name, [this, member = item.Member, sides = item.Sides] {
      EditTwoPointMember(member, sides, *this);
    });
}

bool TMainForm::EditTwoPointPart(TSuspensionGeometryRecord& record, int first, int second, int sides, int attach) {
  TGeoEdit2pointsForm form(this);
  form.Record = record;
  form.FirstPoint = first;
  form.SecondPoint = second;
  form.Sides = sides;
  form.Attach = attach;
  form.setFont(PaintBox1->font());
  platform::ShowModal(form);
  if (form.Accepted) record = form.Record;
  return form.Accepted;
}
