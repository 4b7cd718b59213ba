#pragma once
// The main window's settings that live between runs in section "Constants" of the
// settings file, beside those that model code reads from ProgramOptions. One table of
// keys drives both the read at start-up and the write at exit, so the two cannot
// drift apart; a key missing from the file keeps the value the program starts with.

#include <array>
#include <cstdint>
#include <string>

struct tMainWindowSettings {
  bool Welcome = true;
  bool Up8 = false;
  bool Incline = false, Track = false, Theight = false;
  std::int32_t ExtremeFactor = 1;  // "RideFactor"
  std::int32_t IterZero = 0;
  bool Fixture = false, SwapXaxis = false, ShortName = false;
  std::int32_t FixCalc = 0, FontSize = 0, ZEPmenu = 0;
  std::int32_t NumberRuns = 0;
  bool UpOnChange = false, ShowEditPoint = false;
  std::int32_t ClearBin = 35;
  bool ProcessMouse = true;
  std::int32_t PermitProcessMouseEdit = 0;
  // Folders of the file dialogs; empty means the program's folder.
  std::string LoadOldDir, OpenSaveDir, MapOpenDir, PathOpenDir, FixtureDir, TableDir;
  // Where the sibling setup programs are; empty means the program's folder, wherever that is.
  std::string SetupProgramDir;
  // Saved combinations and parameter strings of the geometry control dialog:
  // 1 to 9, then the default ("D") and the current ("C").
  std::array<std::string, 11> GeoCombo, GeoParms;
  // What of the current choices neither string of a pair can carry ("GeoMoreC"), kept
  // apart so that the pairs stay as older programs read them.
  std::string GeoMore;
  std::array<std::string, 9> UserView;
  // The main window's own state string ("MainParms"): how and where it was left.
  std::string MainFormState;

  void Reset() { *this = tMainWindowSettings{}; }
};

extern tMainWindowSettings MainWindowSettings;

// Reads every key of section "Constants" into the settings, ProgramOptions, the forms'
// state strings (core/form_state_strings.h) and the main window's state; folders not in the file become the program's folder. A file
// beyond the settings file's bound is said once and read as if empty. The run
// counter grows by one, and an edit mode of the mouse switches its process mode off.
void ReadProgramSettings();
// At exit: writes into the settings file, as it holds them now, the keys this run changed
// (and those the file lacks), the run counter counted on, and the recent-file lists with
// this run's names first, all in one replacement of the file. What another copy of the
// program wrote meanwhile stays where this run changed nothing. False when the file could
// not be written: it then keeps what it had, and a message naming it says so once.
bool WriteProgramSettings();
