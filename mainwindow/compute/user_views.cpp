/*
 * Turns the view now shown into a stored text line and back again. Defining a view joins the name
 * the user gives to the encoded numbers; using one cuts the line at its bars, writes the numbers
 * into the shared main-window view and hands over to SetHomeView. Nothing in the line labels its
 * fields, so the order EncodeUserView writes must stay the order of the table in ApplyUserView.
 */
#include "mainwindow/compute/user_views.h"

#include "core/formatting.h"
#include "core/small_dialogs.h"
#include "core/text_routines.h"
#include "mainwindow/compute/view_control.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"

namespace {

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  // A text of spaces alone has no first character to keep, and substr from npos would throw.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Views count from 1 and the array from 0, so n must pass ValidNumber first.
std::string& UserViewText(int n) { return MainWindowSettings.UserView[static_cast<std::size_t>(n - 1)]; }

bool ValidNumber(int n) { return n >= 1 && n <= kUserViewCount; }

}  // namespace

std::string EncodeUserView() {
  const tView3d& v = MainWindowState.View;
  return RealToText10(v.Elevation) + " | " + RealToText10(v.Rotation) + " | " + RealToText10(v.ViewScale) + " | " +
         RealToText10(v.ViewXcenter) + " | " + RealToText10(v.ViewYcenter) + " | " + RealToText10(v.ViewZcenter);
}

void ApplyUserView(const std::string& text, tMainWindowHooks& hooks) {
  const auto bar = text.find('|');
  if (bar == std::string::npos) return;
  struct tField {
    tViewValue value;
    const char* name;
  };
  static constexpr tField kFields[] = {{tViewValue::Elevation, "Elevation"}, {tViewValue::Rotation, "Rotation"},
                                       {tViewValue::Scale, "ScaleFactor"},   {tViewValue::Xcenter, "Xcenter"},
                                       {tViewValue::Ycenter, "Ycenter"},     {tViewValue::Zcenter, "Zcenter"}};
  auto& st = MainWindowState;
  std::string rest = text.substr(bar + 1);
  // While this is false ViewEditChange ignores the texts shown below, so a rounded text cannot
  // replace the exact value just read.
  st.EditsLive = false;
  for (const tField& field : kFields) {
    std::string fieldText = rest;
    // The Z centre is all that is left.
    if (field.value != tViewValue::Zcenter) {
      const auto next = rest.find('|');
      // Without a further bar next is npos and substr takes all that is left; the fields after it
      // then get an empty text.
      fieldText = rest.substr(0, next);
      rest = next == std::string::npos ? "" : rest.substr(next + 1);
    }
    double read = 0.0;
    if (TextToReal(Trimmed(fieldText), read)) {
      ViewValue(field.value) = read;
      hooks.ShowViewText(ViewEditName(field.value), ViewEditText(field.value, read, tViewTextKind::Plain));
    } else {
      platform::ShowMessage(std::string("RazOvuva  bad UserView: ") + field.name + " \"" + fieldText + "\"");
    }
  }
  st.EditsLive = true;
  tHomeView home;
  // SetHomeView overwrites both angles, so the ones just read are handed to it.
  home.Elevation = st.View.Elevation;
  home.Rotation = st.View.Rotation;
  home.Redraw = true;
  SetHomeView(home, hooks);
}

void DefineUserView(int n, tMainWindowHooks& hooks) {
  if (!ValidNumber(n)) return;
  std::string& view = UserViewText(n);
  const auto bar = view.find('|');
  // A line with no bar, or with nothing before it, offers an empty name.
  std::string name = bar != std::string::npos && bar >= 1 ? view.substr(0, bar) : "";
  if (!InputNameDialog("Define User View #" + std::to_string(n), "", name)) return;
  view = name + "|" + EncodeUserView();
  hooks.PrepareMenus();
}

void UseUserView(int n, tMainWindowHooks& hooks) {
  if (ValidNumber(n)) ApplyUserView(UserViewText(n), hooks);
}
