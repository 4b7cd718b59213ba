#pragma once
// A motion path: an ordered list of named vehicle positions (items), each with ride,
// roll, steer, pitch, a left and a right value, a compute option and a name. The
// kinematic solver's path run takes the items in order; the path file is .pth.

#include <string>
#include <vector>

// Items are indexed 0 to MaximumPath: a path holds at most 2,001 items.
inline constexpr int MaximumPath = 2000;
// Longest item name; longer names are cut.
inline constexpr std::size_t MaximumPathNameLength = 20;

struct TPathDataRecord {
  TPathDataRecord();

  std::string FileName;
  std::string Description;
  int PathOption = 0;   // compute option of every item whose own option is negative
  int NumberPath = -1;  // index of the last item; -1 when the path is empty
  std::vector<double> Ride, Roll, Steer, Pitch, Left, Right;
  std::vector<double> Spare1, Spare2, Spare3, Spare4;  // kept from version-2 files only
  std::vector<int> ItemOption;                         // negative: take PathOption
  std::vector<std::string> Name;
};

// One path item as it is handed out.
struct tPathItem {
  double Ride = 0.0, Roll = 0.0, Steer = 0.0, Pitch = 0.0, Left = 0.0, Right = 0.0;
  int Option = 0;
  std::string Name;
};

class tPathData {
public:
  tPathData() { Init(); }

  bool Changed = false;
  TPathDataRecord Data;
  std::vector<std::string> Notes;
  int CurrentIndex = -1;
  int MaxUsePath = MaximumPath;

  void Init();
  void Done();

  bool DefaultPathData();
  // Sweeps of one value; unusable limits are refused with a message and change nothing.
  void PrepareRidePath(double Lowest, double Highest, double Step);
  void PrepareRollPath(double Lowest, double Highest, double Step);
  void PrepareSteerPath(double Lowest, double Highest, double Step);
  // Heave, roll and steer legs one after the other.
  void PrepareSarovelPath(double RideLowest, double RideHighest, double RideStep,
                          double SteerLowest, double SteerHighest, double SteerStep);

  // True when the file was read; otherwise the path stays as it was.
  bool ReadPathData(const std::string& fileName);
  // The memo's lines are replaced by the listing.
  void ListPathData(std::vector<std::string>& memo) const;
  // A path opened from a file that ships with the program (geometry/new_design.h) is not
  // saved under that file's name: such a save is refused with a message and writes nothing.
  bool SavePathData(const std::string& fileName, bool SaveAs);
  // The question that offers the path for saving, asked when the program is left and
  // when the path is closed (mainwindow/results/open_file_kinds.h).
  std::string SaveQuestion() const;
  // The path came from a file that ships with the program: until it is saved under a name
  // of its own, a save under the shipped name is refused. Copies of the path keep this.
  void StartNewDesign() { newDesign_ = true; }
  bool IsNewDesign() const { return newDesign_; }

  void ResetPathIndex() { CurrentIndex = 0; }
  const std::string& GetPathFileName() const { return Data.FileName; }
  int GetNumberPath() const { return Data.NumberPath; }
  bool GetPathItem(int Index, tPathItem& item);
  void GetNextPathItem(int& Index, tPathItem& item);
  void AddCurrent(int option, const std::string& name, double Ride, double Roll, double Steer,
                  double Pitch, double Left, double Right);

  // The option an item is computed with: its own when not negative, else the path's; 0 counts as 1.
  int EffectiveOption(int index) const;

private:
  bool newDesign_ = false;
  enum class SweepColumn { Ride, Roll, Steer };
  void PrepareSweep(SweepColumn column, double Lowest, double Highest, double Step);
  void ShowEmptyPathNotice() const;
};

// The path file's lines, as written (CR LF between them is the writer's business).
std::vector<std::string> PathFileLines(const tPathData& path);
// An item name as stored: up to its first line break, at most 20 characters.
std::string CutPathItemName(const std::string& name);
