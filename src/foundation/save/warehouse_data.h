#pragma once

#include <string>
#include <vector>

namespace foundation {

/// The slots of one base: a brainrot's identifier in each, or `EMPTY`.
class WarehouseData {
 public:
  static constexpr std::string_view EMPTY = "";
  static constexpr int kFirstSlots = 10;
  static constexpr int kMostSlots = 30;

  WarehouseData() { InitSlots(); }
  /// A list shorter than `slotCount` is filled with free slots.
  WarehouseData(int slotCount, std::vector<std::string> items);

  int MaxSlots() const { return maxSlots; }
  const std::vector<std::string>& Slots() const { return slots; }
  /// Frees every slot.
  void InitSlots() { slots.assign(maxSlots, std::string(EMPTY)); }

  /// Into the first free slot.
  bool AddItem(std::string_view itemId);
  bool AddItemAtIndex(std::string_view itemId, int index);
  bool RemoveFirst(std::string_view itemId);
  bool RemoveItemAt(int index);
  /// `EMPTY` for an index out of range.
  std::string_view GetItemAt(int index) const { return Has(index) ? slots[index] : EMPTY; }

  /// Does nothing from `kMostSlots` on, but one call may go past it.
  void UpgradeSlots(int extraSlots);

  bool IsFull() const { return GetFirstEmptySlotIndex() < 0; }
  int EmptySlotCount() const;
  /// -1 when there is none.
  int GetFirstEmptySlotIndex() const { return IndexOf(EMPTY); }

  bool operator==(const WarehouseData&) const = default;

 private:
  bool Has(int index) const { return index >= 0 && index < std::ssize(slots); }
  int IndexOf(std::string_view itemId) const;

  int maxSlots = kFirstSlots;
  std::vector<std::string> slots;
};

}  // namespace foundation
