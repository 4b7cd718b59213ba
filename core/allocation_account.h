#pragma once
// The allocation account: a program-wide table of memory allocations and releases,
// and a per-object list of the same kept by every data array. Both are write-only
// records for debugging; a full table only counts what did not fit.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct tAllocationRecord {
  std::int32_t Reserved1 = 0;
  std::int32_t Reserved2 = 0;
  std::int32_t Size = 0;  // bytes allocated (> 0) or released (< 0); 1 and -1 for an object
  std::string Name;       // at most 80 characters
  bool IsNil = false;     // the pointer given was empty
  const void* Pointer = nullptr;
  bool Flag = false;
};

inline constexpr std::size_t kAllocationNameLength = 80;

// The program-wide table. Owner: the main window's start-up, which starts it with
// StartMasterAllocation; until then it is not in use (MasterAllocMaximum -1).
struct tMasterAllocation {
  std::int32_t MasterAllocMaximum = -1;
  std::int32_t MasterAllocIndex = -1;
  std::int32_t MasterAllocOverflow = 0;
  std::vector<tAllocationRecord> MasterAllocTable;

  bool Started() const { return MasterAllocMaximum >= 0; }
  void Reset() { *this = tMasterAllocation{}; }
};

// Never destroyed: program-wide objects that end with the program (an open map's data
// arrays) still record their releases in it, whatever order they end in.
extern tMasterAllocation& MasterAllocation;

void StartMasterAllocation(std::int32_t entries);

// Records one allocation or release. Before StartMasterAllocation this is a programming
// error: it says so and ends the program with exit code 1.
void RecordAllocation(std::int32_t size, const void* pointer, std::string_view name);

// The allocation list of one object (a data array's `pAlloc`).
struct tAllocList {
  bool Failed = false;  // the list itself could not be allocated: nothing is kept locally
  std::int32_t Maximum = 0;
  std::int32_t Index = -1;
  std::int32_t Overflow = 0;
  std::string Name;
  std::vector<tAllocationRecord> List;

  void Init(std::int32_t entries, std::string_view name);
  void Add(std::int32_t size, const void* pointer, std::string_view name);
  void Done();
};
