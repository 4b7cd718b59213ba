#pragma once
// The program-wide results of the member-force runs, read by the force dialogs: the YZ
// and XZ torques about the centre of the force in the member's spring (or jacking) links
// and the force in the upright's tie rod. Owner: the member-force routines; the last
// upright or axle run leaves its values here until the next one or a reset.

struct tMemberForceResults {
  double MemberTorqueYZ = 0.0;
  double MemberTorqueXZ = 0.0;
  double TieRodForce = 0.0;

  void Reset() { *this = tMemberForceResults{}; }
};

extern tMemberForceResults MemberForceResults;
