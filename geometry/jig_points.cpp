/*
 * Turns a jig point number into pointers to the matching jig and body points of an A-arm or
 * upright record, and keeps the one installed editor for changing such points. Two templated
 * lookups do the decoding for both const and mutable records, and return null pointers for a
 * number they don't know. The slot functions pass that result on silently, whereas the reading
 * functions show a message and return false. The editor is shared by the whole program and is only
 * stored and handed out here, never called.
 */
#include "geometry/jig_points.h"

#include <string>
#include <type_traits>
#include <utility>

#include "platform/messages.h"
#include "platform/program_state.h"

namespace {

// Being local to the function, the editor is constructed on first use, so it exists even when
// other static initializers ask for it before this file's own have run.
tJigPointEditor& Editor() {
  static tJigPointEditor editor;
  return editor;
}

// The program starts without the editor: the jig model installs it.
[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { Editor() = {}; });

// The jig point of an A-arm record and the body point set from it (none for B2, which
// cannot be set); const for a record that is only read.
template <class Jig>
struct tAarmSlot {
  using Point = std::conditional_t<std::is_const_v<Jig>, const tGeoPoint, tGeoPoint>;
  Point* jig = nullptr;
  Point* body = nullptr;
};

// The last two digits split into a family (steps of 20) and a point within it. For 627, the side
// is 6, 27 / 20 gives family 1 and 27 % 20 gives point 7, the move of A. Family 2 (40 to 59)
// belongs to uprights and gives an empty slot.
template <class Jig>
tAarmSlot<Jig> AarmSlot(Jig& jig, int nJig) {
  const int inSide = nJig % 100;
  const int family = inSide / 20;  // 0 lower A-arm, 1 upper A-arm, 3 other links
  const int point = inSide % 20;
  const int sideDigit = nJig / 100;
  if ((sideDigit != 6 && sideDigit != 7) || (family != 0 && family != 1 && family != 3)) return {};
  switch (point) {
    case 1: return {&jig.JigA, &jig.BodyA};
    case 2: return {&jig.JigB, &jig.BodyB};
    case 3: return {&jig.JigC, &jig.BodyC};
    default: break;
  }
  // The auxiliary jig points are separate members while their body points form an array, so a
  // local table lines them up: point 13 takes Jig3 and BodyAux[2].
  if (point >= 11 && point <= 16) {
    typename tAarmSlot<Jig>::Point* jigAux[] = {&jig.Jig1, &jig.Jig2, &jig.Jig3, &jig.Jig4, &jig.Jig5, &jig.Jig6};
    return {jigAux[point - 11], &jig.BodyAux[static_cast<std::size_t>(point - 11)]};
  }
  // Points 4 to 6 exist only for links and 7 to 9 only for the A-arms, so this branch must return
  // before the moves below are reached.
  if (family == 3) {
    if (point == 4) return {&jig.JigP, &jig.BodyP};
    if (point == 5) return {&jig.JigQ, &jig.BodyQ};
    if (point == 6) return {&jig.JigB2, nullptr};
    return {};
  }
  if (point == 7) return {&jig.JigMoveA, &jig.MoveA};
  if (point == 8) return {&jig.JigMoveB, &jig.MoveB};
  if (point == 9) return {&jig.JigMoveC, &jig.MoveC};
  return {};
}

// The upright's jig points by their number within the side, with their body points.
struct tUprightEntry {
  int point;
  tGeoPoint tJigUprightData::*jig;
  tGeoPoint tJigUprightData::*body;
};
constexpr tUprightEntry kUprightPoints[] = {
    {41, &tJigUprightData::JigE, &tJigUprightData::BodyE},        {42, &tJigUprightData::JigB, &tJigUprightData::BodyB},
    {43, &tJigUprightData::JigS, &tJigUprightData::BodyS},        {44, &tJigUprightData::JigE2, &tJigUprightData::BodyE2},
    {45, &tJigUprightData::JigB2, &tJigUprightData::BodyB2},      {46, &tJigUprightData::JigG, &tJigUprightData::BodyG},
    {47, &tJigUprightData::JigJ, &tJigUprightData::BodyJ},        {61, &tJigUprightData::JigMoveE, &tJigUprightData::MoveE},
    {62, &tJigUprightData::JigMoveB, &tJigUprightData::MoveB},    {63, &tJigUprightData::JigMoveS, &tJigUprightData::MoveS},
};

bool IsUprightSide(int nJig) { return nJig / 100 == 6 || nJig / 100 == 7; }

// The jig point and its body point; none for a number outside the table. Const for a
// record that is only read.
template <class Jig>
auto UprightSlot(Jig& jig, int nJig) -> std::pair<decltype(&jig.JigE), decltype(&jig.JigE)> {
  if (!IsUprightSide(nJig)) return {nullptr, nullptr};
  const int point = nJig % 100;
  for (const tUprightEntry& entry : kUprightPoints)
    if (entry.point == point) return {&(jig.*entry.jig), &(jig.*entry.body)};
  // Auxiliary points are arrays on both sides here, so they are indexed instead of listed in the
  // table: 654 gives element 3.
  if (point >= 51 && point <= 56) {
    const auto i = static_cast<std::size_t>(point - 51);
    return {&jig.JigAux[i], &jig.BodyAux[i]};
  }
  return {nullptr, nullptr};
}

}  // namespace

void ShowUndefinedJigPoint(int nJig, const char* routine) {
  platform::ShowMessage(platform::Lines({"Undefined nJig=" + std::to_string(nJig),
                                         std::string(routine) + "( " + std::to_string(nJig) + " )"}));
}

// The pointers lead into the record passed in and last only as long as it does. The body test
// keeps an unknown number such as 667, whose point is also 7, from being marked as a move.
tJigPointSlot AarmJigSlot(tJigAarmData& jig, int nJig) {
  const auto slot = AarmSlot(jig, nJig);
  const int point = nJig % 20;
  return {slot.jig, slot.body, slot.body != nullptr && point >= 7 && point <= 9};
}

tJigPointSlot UprightJigSlot(tJigUprightData& jig, int nJig) {
  const auto [point, body] = UprightSlot(jig, nJig);
  return {point, body, point != nullptr && nJig % 100 >= 61 && nJig % 100 <= 63};
}

// On failure the caller's point keeps its old value, so the result must be checked before the
// point is used.
bool GetAarmJigPoint(const tJigAarmData& jig, int nJig, tGeoPoint& point) {
  const auto slot = AarmSlot(jig, nJig);
  if (slot.jig == nullptr) {
    ShowUndefinedJigPoint(nJig, "O_Jig_Aarm_Unit  GetAarmJigPoint");
    return false;
  }
  point = *slot.jig;
  return true;
}

bool GetUprightJigPoint(const tJigUprightData& jig, int nJig, tGeoPoint& point) {
  // Tested before the lookup, which would refuse these numbers because their hundreds digit is 3.
  // Both read the same three members, so the caller must pass the record of the side it wants.
  if (nJig == 380 || nJig == 381) {
    point = {jig.WheelOffset, jig.WheelSpacer, jig.TireDiameter};
    return true;
  }
  const tGeoPoint* slot = UprightSlot(jig, nJig).first;
  if (slot == nullptr) {
    ShowUndefinedJigPoint(nJig, "O_Jig_Upright_Unit  GetUprightJigPoint");
    return false;
  }
  point = *slot;
  return true;
}

// The previous editor is handed back, so a caller can install a temporary one and put the old one
// back later.
tJigPointEditor InstallJigPointEditor(tJigPointEditor editor) { return std::exchange(Editor(), std::move(editor)); }

// The reference is to the live editor, so a later installation shows through it. Its functions may
// be empty and must be tested before a call.
const tJigPointEditor& GetJigPointEditor() { return Editor(); }
