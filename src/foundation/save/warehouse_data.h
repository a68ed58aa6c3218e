#pragma once

#include <span>
#include <string>
#include <vector>

namespace foundation {

/// The slots of one base: a brainrot's identifier in each, or `EMPTY`. A brainrot comes only into the slots that a
/// base shows, the first `maxSlots` up to `kMostSlots`; the record keeps whatever lies beyond them.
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
  /// Only into a slot that a base shows.
  bool AddItemAtIndex(std::string_view itemId, int index);
  bool RemoveFirst(std::string_view itemId);
  bool RemoveItemAt(int index);
  /// `EMPTY` for an index out of range.
  std::string_view GetItemAt(int index) const { return Has(index) ? slots[index] : EMPTY; }

  /// Does nothing from `kMostSlots` on, but one call may go past it.
  void UpgradeSlots(int extraSlots);

  /// These three count only the slots that a base shows.
  bool IsFull() const { return GetFirstEmptySlotIndex() < 0; }
  int EmptySlotCount() const;
  /// -1 when there is none.
  int GetFirstEmptySlotIndex() const;

  bool operator==(const WarehouseData&) const = default;

 private:
  bool Has(int index) const { return index >= 0 && index < std::ssize(slots); }
  /// The slots that a base shows.
  std::span<const std::string> Shown() const;
  int IndexOf(std::string_view itemId) const;

  int maxSlots = kFirstSlots;
  std::vector<std::string> slots;
};

}  // namespace foundation
