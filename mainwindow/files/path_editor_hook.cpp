/*
 * Keeps one replaceable editor callback and runs it on copies of the open path and its recent
 * list, then stores both back and refreshes the window's displays.
 */
#include "mainwindow/files/path_editor_hook.h"

#include "core/filename_history.h"
#include "geometry/path_data.h"
#include "mainwindow/files/front_files.h"
#include "platform/messages.h"

namespace {

tPathEditorWindow& InstalledEditor() {
  static tPathEditorWindow editor;
  return editor;
}

}  // namespace

tPathEditorWindow InstallPathEditor(tPathEditorWindow editor) {
  // After the swap the parameter holds the previous editor, which is empty on the first install;
  // installing an empty function leaves no editor.
  std::swap(InstalledEditor(), editor);
  return editor;
}

bool PathEditorInstalled() { return static_cast<bool>(InstalledEditor()); }

void EditPathFile(tMainWindowHooks& hooks) {
  auto& st = MainWindowState;
  if (!st.PathOpen) {
    platform::ShowMessage("You must OPEN a path file before editing");
    return;
  }
  if (!PathEditorInstalled()) return;
  hooks.SetStatusText("Edit Path file");
  tPathData path = st.Path;
  TFilenameHistory recent = st.RecentFiles.PathFiles;
  InstalledEditor()(path, recent);
  // Taken back however the editor was closed: its copy holds the last edits.
  st.Path = std::move(path);
  st.RecentFiles.PathFiles = std::move(recent);
  // Asked of the stored path because the local one has been moved from.
  st.Display.PathFileName = st.Path.GetPathFileName();
  hooks.ShowPathNames();
  hooks.PrepareMenus();
  hooks.ShowRecentLists();
  ListLoadedFiles(hooks);
}
