/*
 * Hands the current geometry file to an external program and takes back the points that program
 * leaves on disk. SetupProgramClick drives the whole sequence in a fixed order: check the file,
 * clear old exchange files, save, run, ask, read. The chosen kind selects one row of constants
 * that supplies the names, the suspension test and the wording of messages. The call blocks until
 * the external program has ended, because the result comes back as a file and not through a return
 * value.
 */
#include "mainwindow/parts_menu/setup_programs.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "core/file_names.h"
#include "core/small_dialogs.h"
#include "geometry/geometry_record.h"
#include "mainwindow/state/main_window_state.h"
#include "mainwindow/state/program_settings.h"
#include "platform/messages.h"
#include "platform/program_paths.h"

extern char** environ;

tSetupProgramSettings SetupProgramSettings;

namespace {

struct tSibling {
  const char* Program;
  const char* Exchange;  // the name of the exchange files, without extension
  // Has to equal the file's RearAxle_Type, or the command stops with WrongKind. It also decides
  // which progress message appears: the erase notice for rear axles, the created notice for
  // A-arms.
  bool WantsRearAxle;
  const char* WrongKind;
  const char* MissingPoints;
};

constexpr tSibling kAarm{"ZuvurOdiz", "ZuvurOdizTemp", false,
                         "ZuvurOdiz only runs Independent Double A-arm suspensions", "The Setup A-arm points file "};
constexpr tSibling kRearaxle{"VuduzIdir", "VuduzIdirTemp", true, "VuduzIdir only runs Solid Rear-axle suspensions",
                             "The Setup Rear points file "};

// Adds the closing slash only where it is needed, so "/opt/x" and "/opt/x/" both give "/opt/x/".
// Empty stays empty: turned into "/", it would name the root folder and defeat the callers' tests
// for an unset folder.
std::string Folder(const std::string& folder) {
  if (folder.empty()) return folder;
  return folder.back() == '/' ? folder : folder + "/";
}

// The error_code overload makes a lookup that fails count as not there instead of throwing.
bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

// Starts `program` with the one argument and waits for it to end; false when it could
// not be started.
bool RunSibling(const std::string& program, const std::string& argument) {
  // The argument list must end with a null pointer. The casts are needed because posix_spawn takes
  // non-const char pointers.
  std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawn returns the error number itself, so anything but 0 is a failure. It does not
  // search PATH, so the program has to be given as a path.
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  // A signal can interrupt the wait before the child has ended; EINTR therefore means wait again.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // posix_spawn may report an exec failure only through the child's exit code 127.
  return !(WIFEXITED(status) && WEXITSTATUS(status) == 127);
}

}  // namespace

std::string SetupExchangeFolder() {
  if (!SetupProgramSettings.ExchangeFolder.empty()) return Folder(SetupProgramSettings.ExchangeFolder);
  const std::string programDir = Folder(MainWindowState.ProgramDir);
  if (!programDir.empty() && access(programDir.c_str(), W_OK) == 0) return programDir;
  const std::filesystem::path settings(platform::SettingsFilePath());
  return Folder(settings.parent_path().string());
}

// Reads the setting anew at each call, so a folder stored in SetupProgramDir counts from the next
// call on.
std::string SetupProgramPath(tSetupProgram which) {
  const std::string& chosen = MainWindowSettings.SetupProgramDir;
  return Folder(chosen.empty() ? MainWindowState.ProgramDir : chosen) +
         (which == tSetupProgram::Aarm ? kAarm : kRearaxle).Program;
}

void SetupProgramClick(tSetupProgram which, tMainWindowHooks& hooks, const std::function<void()>& readPoints) {
  const tSibling& s = which == tSetupProgram::Aarm ? kAarm : kRearaxle;
  auto& st = MainWindowState;
  if (st.nGeoFeature < 1 || st.nGeoFeature > st.nGeoFiles)
    return platform::ShowMessage("You must OPEN a Geometry file before running Setup A-arm");
  tGeometryUnit& file = st.GeoFile(st.nGeoFeature);
  if (file.Geometry().RearAxle_Type != s.WantsRearAxle) return platform::ShowMessage(s.WrongKind);

  const std::string folder = SetupExchangeFolder();
  const std::string geometryName = folder + s.Exchange + ".gem", pointsName = folder + s.Exchange + ".gep";
  if (Exists(geometryName)) {
    if (!EraseTempFile(geometryName)) return;
    if (s.WantsRearAxle) platform::ShowMessage("Erased " + geometryName + "\r\n" + "after EraseThisFile");
  }
  // A failed erase ends the command here, before anything is saved or started.
  if (Exists(pointsName) && !EraseTempFile(pointsName)) return;
  if (!file.SaveGeometryFile(geometryName, true, false, false))
    return platform::ShowMessage("Did NOT save " + geometryName);
  // The wording follows what is found on disk after the save, not the save's return value.
  if (!s.WantsRearAxle)
    platform::ShowMessage("The file " + geometryName + (Exists(geometryName) ? " has been created" : " has NOT been created"));

  // A sibling not in its folder may be looked for once; the folder the user picks, when
  // the sibling is there, is kept for the next time and the next run.
  std::string program = SetupProgramPath(which);
  // The order of the tests matters: the dialog opens only when the program is missing, and the
  // picked folder is looked into only after a pick. After a cancel or a wrong folder, the path
  // stays as it was and the start below reports the failure.
  if (std::string picked; !Exists(program) && PickDirectoryDialog(Folder(st.ProgramDir), picked) &&
                          Exists(Folder(picked) + s.Program)) {
    MainWindowSettings.SetupProgramDir = picked;
    program = SetupProgramPath(which);
  }
  if (!RunSibling(program, geometryName)) return platform::ShowMessage("Could not start " + program);
  // On No the car keeps its points and the exchange files stay in the folder until the next run
  // clears them.
  if (!platform::AskYesNo("Do you ACCEPT the Setup A-arm changes?")) return;

  EraseTempFile(geometryName);
  // readPoints takes its file name from here, so this must be set before the call.
  st.CurrentFileName = pointsName;
  if (!Exists(pointsName)) return platform::ShowMessage(s.MissingPoints + pointsName + " does not exist");
  readPoints();
  hooks.SetStatusText("Opened Read Points file " + pointsName);
}
