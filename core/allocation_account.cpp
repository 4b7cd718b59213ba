/*
 * Logs allocations and releases in one program-wide table and in the lists of single objects.
 * StartMasterAllocation must run first, because Init, Add and Done of tAllocList all call
 * RecordAllocation, which ends the program when the table was not started. Each Index points at
 * the last record filled, and a full table only raises its overflow count.
 */
#include "core/allocation_account.h"

#include <cstdlib>
#include <new>

#include "platform/messages.h"
#include "platform/program_state.h"

namespace {

// Holds the table without ever destroying it; set up before any code runs.
union tLastingTable {
  constexpr tLastingTable() : table() {}
  ~tLastingTable() {}
  tMasterAllocation table;
};
// constinit rules out initialisation at run time, so constructors of other program-wide objects
// can already use the table.
constinit tLastingTable lastingTable;

}  // namespace

tMasterAllocation& MasterAllocation = lastingTable.table;

namespace {

[[maybe_unused]] const bool registered = platform::RegisterProgramState([] { MasterAllocation.Reset(); });

tAllocationRecord MakeRecord(std::int32_t size, const void* pointer, std::string_view name, bool keepPointer) {
  tAllocationRecord record;
  record.Size = size;
  record.Name = std::string(name.substr(0, kAllocationNameLength));
  record.IsNil = pointer == nullptr;
  // A record made without the pointer still takes IsNil from the real one, so a null Pointer in an
  // object's list does not by itself mean an empty allocation.
  if (keepPointer) record.Pointer = pointer;
  return record;
}

// Bytes of a list of n records, as the 32-bit size the records hold.
std::int32_t ListBytes(std::int32_t entries) {
  const long long bytes = static_cast<long long>(entries) * static_cast<long long>(sizeof(tAllocationRecord));
  // Capping at INT32_MAX also lets Done negate the result without overflow.
  return bytes > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(bytes);
}

}  // namespace

void StartMasterAllocation(std::int32_t entries) {
  tMasterAllocation& m = MasterAllocation;
  // A value of 0 counts as started but keeps no record, only overflow; a negative one leaves the
  // table not started.
  m.MasterAllocMaximum = entries;
  m.MasterAllocIndex = -1;
  m.MasterAllocOverflow = 0;
  m.MasterAllocTable.assign(entries > 0 ? static_cast<std::size_t>(entries) : 0u, tAllocationRecord{});
}

void RecordAllocation(std::int32_t size, const void* pointer, std::string_view name) {
  tMasterAllocation& m = MasterAllocation;
  if (!m.Started()) {
    platform::ShowMessage("OOP_TRAC has MasterAllocMaximum = " + std::to_string(m.MasterAllocMaximum) +
                              " meaning you need StartMasterAllocation.",
                          platform::MessageKind::Error);
    std::exit(1);
  }
  if (m.MasterAllocIndex < m.MasterAllocMaximum - 1) {
    ++m.MasterAllocIndex;
    m.MasterAllocTable[static_cast<std::size_t>(m.MasterAllocIndex)] = MakeRecord(size, pointer, name, true);
  } else {
    ++m.MasterAllocOverflow;
  }
}

void tAllocList::Init(std::int32_t entries, std::string_view name) {
  Maximum = entries;
  Name = std::string(name.substr(0, kAllocationNameLength));
  Index = -1;
  Overflow = 0;
  RecordAllocation(1, nullptr, "OOP_TRAC  object");
  try {
    List.assign(entries > 0 ? static_cast<std::size_t>(entries) : 0u, tAllocationRecord{});
    Failed = false;
  } catch (const std::bad_alloc&) {
    List.clear();
    Failed = true;
  }
  RecordAllocation(ListBytes(entries), Failed ? nullptr : List.data(),
                   ("OOP_TRAC  pAlloc " + Name).substr(0, 97));
}

void tAllocList::Add(std::int32_t size, const void* pointer, std::string_view name) {
  if (!Failed && Index < Maximum - 1) {
    ++Index;
    List[static_cast<std::size_t>(Index)] = MakeRecord(size, pointer, name, false);
  } else {
    ++Overflow;
  }
  RecordAllocation(size, pointer, name);
}

void tAllocList::Done() {
  if (!Failed) {
    List.clear();
    List.shrink_to_fit();
    // Must come before Maximum is cleared, since the size released is worked out from it.
    RecordAllocation(-ListBytes(Maximum), nullptr, "OOP_TRAC  pAlloc " + Name);
  }
  // Copies of a data array share its list: what they record after the first release
  // only counts as overflow.
  Maximum = 0;
  // With Maximum 0 and Index -1, the test in Add becomes -1 < -1 and fails, so nothing is stored
  // in the list again.
  Index = -1;
  RecordAllocation(-1, nullptr, "OOP_TRAC  object");
}
