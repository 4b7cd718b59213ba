#pragma once
// The adjustment commands of the setup form's "Lower A-arm", "Upper A-arm" and "Steering"
// menus as tables: one row per menu item with its dialog texts, its default and what it
// does to the delta record. The window builds its menus from these rows; the session
// runs them (tSetupSession::RunShimCommand, RunTargetCommand).

#include <span>

#include "analyses/setup/setup_delta_record.h"

class tSetupSession;

enum class tSetupMenu { Lower, Upper, Steering };

// A move entered in the shim dialog.
struct tShimCommand {
  tSetupMenu Menu;
  const char* Item;  // menu caption
  const char* Name;  // the menu item's object name
  const char* Caption;
  const char* Prompt;
  double Default;
  // Applies a move of v to the record.
  void (*Apply)(const tSetupSession& session, TSetupDeltaRecord& record, double v);
  // Marks the coordinates the move will change; null: Apply with v = 1 on a cleared record.
  void (*Marks)(const tSetupSession& session, TSetupDeltaRecord& marks);
  // After the move, this mount is brought back to its base length along X while the
  // session keeps base lengths; -1 none.
  int RefitMount;
  bool RefitUnlessFiveLink;
};

// A value entered in the one-value dialog and solved for by sampling.
struct tTargetCommand {
  tSetupMenu Menu;
  const char* Item;
  const char* Name;
  const char* Caption;
  const char* Prompt;
  int Type;  // see tSetupSession::SolveForTarget
};

std::span<const tShimCommand> ShimCommands();
std::span<const tTargetCommand> TargetCommands();
// The shim command of the object name, or null.
const tShimCommand* FindShimCommand(const char* name);
const tTargetCommand* FindTargetCommand(const char* name);
