/*
 * Keeps item identifiers in a vector of slots, with an empty string for a free one. Adding an item
 * and counting free slots look only at the part that `Shown` returns, while lookup and removal
 * reach the whole vector. A removal empties its slot without shifting the others, so the remaining
 * items keep their indexes.
 */
#include "foundation/save/warehouse_data.h"

#include <algorithm>

#include "engine/core/log.h"

namespace foundation {

WarehouseData::WarehouseData(int slotCount, std::vector<std::string> items)
    : maxSlots(slotCount), slots(std::move(items)) {
  // A longer list stays whole: 12 items with a count of 10 remain 12, of which 10 are shown.
  if (std::ssize(slots) < maxSlots) slots.resize(maxSlots);
}

bool WarehouseData::AddItem(std::string_view itemId) {
  if (itemId.empty()) return false;
  if (IsFull()) {
    engine::log::Info("Warehouse is full!");
    return false;
  }
  return AddItemAtIndex(itemId, GetFirstEmptySlotIndex());
}

bool WarehouseData::AddItemAtIndex(std::string_view itemId, int index) {
  if (itemId.empty()) return false;
  if (index < 0 || index >= std::ssize(Shown())) {
    engine::log::Error("Index {0} is out of range!", index);
    return false;
  }
  if (slots[index] != EMPTY) {
    engine::log::Warning("Slot {0} is already occupied!", index);
    return false;
  }
  slots[index] = itemId;
  return true;
}

bool WarehouseData::RemoveFirst(std::string_view itemId) {
  const int index = IndexOf(itemId);
  // An index of -1 is harmless here, because `GetItemAt` answers `EMPTY` for it and nothing is
  // written.
  RemoveItemAt(index);
  return index >= 0;
}

bool WarehouseData::RemoveItemAt(int index) {
  if (GetItemAt(index) == EMPTY) return false;
  slots[index] = EMPTY;
  return true;
}

void WarehouseData::UpgradeSlots(int extraSlots) {
  // From 28 slots, 5 more give 33, and later calls stop here.
  if (extraSlots <= 0 || maxSlots >= kMostSlots) return;
  maxSlots += extraSlots;
  slots.resize(slots.size() + extraSlots);
}

std::span<const std::string> WarehouseData::Shown() const {
  // A negative `maxSlots` shows nothing, 33 shows 30, and the span never runs past the vector.
  return std::span(slots).first(std::min(static_cast<size_t>(std::clamp(maxSlots, 0, kMostSlots)), slots.size()));
}

int WarehouseData::EmptySlotCount() const { return static_cast<int>(std::ranges::count(Shown(), EMPTY)); }

int WarehouseData::GetFirstEmptySlotIndex() const {
  const auto found = std::ranges::find(Shown(), EMPTY);
  // Each `Shown()` call makes a new span, but all view the same unchanged vector, so their
  // iterators can be compared.
  return found == Shown().end() ? -1 : static_cast<int>(found - Shown().begin());
}

int WarehouseData::IndexOf(std::string_view itemId) const {
  const auto found = std::ranges::find(slots, itemId);
  return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

}  // namespace foundation
