#pragma once
// The analysis forms of the steering analyses and the part displays share one frame
// (forms/analysis_frame_form.h): how a form names and sizes itself, which state string
// keeps its window, its closing buttons, help, the drawing scale "Multiple", the side
// choice, the Graph, Font and Print controls and where its right-hand column, memo and
// paint boxes go when it is resized. What the forms differ in is data: one row per form
// class, read by the frame and by the tests alike. No Qt here: a layout is computed for
// a size and a state and the form applies it by control name.
//
// A form class missing from the table has no frame; FindFrameClass says so (nullptr).

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The buttons that close a form: Done; Accept and Cancel (the form may hand its copy
// back); Compute and Cancel (the same, under another caption).
enum class tClosingButtons { Done, AcceptCancel, ComputeCancel };

// The drawing scale in per cent: none (the views draw at 100), a real, a whole number
// (with its up-down arrows where UpDown is set) or a whole number kept as a real.
enum class tMultipleKind { None, Real, Integer, IntegerAsReal };
// What a typed Multiple must be: above 0, at least 1, or any number.
enum class tMultipleRange { Positive, AtLeastOne, Any };

// Whether the form shows the side choice: never, always, or only for an asymmetric file.
enum class tSideChoice { None, Shown, AsymmetricOnly };

// Help: a topic of the help file, no Help button, or a button that says it is not built.
enum class tHelpKind { Topic, NoButton, NotBuilt };

// A length of the layout, taken from one dimension D of the form (its width for lefts
// and widths, its height for tops and heights): Times × ((D + Add) div Divide) + Plus.
// "div" drops the fraction (toward zero); Times 0 gives Plus alone.
struct tFrameLength {
  int Times = 0, Add = 0, Divide = 1, Plus = 0;
  int Of(int D) const;
};
// A fixed length, and D less a margin.
constexpr tFrameLength FixedLength(int v) { return {0, 0, 1, v}; }
constexpr tFrameLength Less(int v) { return {1, -v, 1, 0}; }

// When a layout entry applies. Mode n: the form's draw mode is n; Check: the form's
// layout check box (the load analysis' tire deflections) is ticked; Wide: the form is at
// least the class's WideFrom pixels wide.
enum class tFrameWhen { Always, GraphOn, GraphOff, Mode1, Mode2, Mode3, CheckOn, CheckOff, Wide, Narrow };
// What an entry does to its control's visibility.
enum class tFrameShow { Keep, Show, Hide };

// One control's place under a condition; Place false moves nothing (only the visibility),
// Resize false moves the control and keeps its size.
struct tFrameRect {
  const char* Control;
  tFrameWhen When = tFrameWhen::Always;
  bool Place = true;
  tFrameLength Left, Top, Width, Height;
  tFrameShow Show = tFrameShow::Keep;
  bool Resize = true;
};

// A control of the right-hand column and its left edge from the form's right.
struct tColumnControl {
  const char* Control;
  int FromRight;
};

struct tFrameClass {
  const char* Class;          // the form's class name, as the openers name it
  const char* CaptionPrefix;  // followed by the file's name
  int MinWidth = 640, MinHeight = 480;
  const char* StateKey = "VudEredeParms";  // the settings' state string
  bool StateKept = true;                   // false: the form takes its place from the string, never writes it
  tClosingButtons Closing = tClosingButtons::Done;
  tHelpKind Help = tHelpKind::Topic;
  int HelpContext = 0;
  tMultipleKind Multiple = tMultipleKind::None;
  const char* MultipleText = "";  // the edit's text at activation
  tMultipleRange MultipleRange = tMultipleRange::Positive;
  bool UpDown = false;    // arrows step Multiple by half again or back
  bool ZeroTest = false;  // a step to 0 or below says "Multiple is " and the value
  tSideChoice Side = tSideChoice::None;
  bool SideRelayout = false;  // a side change lays the form out again
  bool SideConfirms = false;  // a side change may ask first (the form decides)
  bool Graph = false, Font = false, Print = false;
  bool ReadyFirst = false;            // ready off and warning on before the state is read
  bool ViewFont = true;               // the paint boxes take the main window's drawing font
  bool UncheckGraph = false;          // activation also unticks the Graph box
  const char* ColumnPanel = nullptr;  // the column's controls sit in this panel
  std::span<const tColumnControl> Column;
  std::span<const tFrameRect> Layout;
  int WideFrom = 0;  // the width from which Wide entries apply
  const char* FittedNotice = nullptr;  // said when activation took the fit-forms bounds
};

// Every class of the frame, in the order of the table.
std::span<const tFrameClass> FrameClasses();
const tFrameClass* FindFrameClass(std::string_view className);

// What a layout depends on besides the size.
struct tFrameLayoutState {
  bool GraphOn = false;
  int DrawMode = 1;
  bool CheckOn = false;
};

// One control placed (or only shown or hidden) by the layout.
struct tPlacedControl {
  std::string Control;
  bool Place = false, Resize = true;
  bool Column = false;  // a control of the right-hand column: only its Left is set
  int Left = 0, Top = 0, Width = 0, Height = 0;
  tFrameShow Show = tFrameShow::Keep;
};

// The column's controls at their lefts, then the rectangles that apply, in table order,
// for a form W × H. Nothing is clipped: a form below its minimum gets what the sums give.
std::vector<tPlacedControl> FrameLayout(const tFrameClass& frame, int W, int H, const tFrameLayoutState& state);

// Every control name the class's layout and column use (each once).
std::vector<std::string> FrameControlNames(const tFrameClass& frame);

// The up-down arrows' step of a whole-number Multiple: up by half again, down by a
// third, each truncated.
int SteppedMultiple(int multiple, bool up);
// Whether a typed Multiple passes the class's range.
bool MultipleInRange(tMultipleRange range, double value);
// The state string a class keeps its window in (the settings' string of its key).
std::string& FrameFormState(const tFrameClass& frame);
