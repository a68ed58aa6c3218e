#pragma once

#include <vector>

#include "engine/core/shared.h"

namespace engine {

/// Keeps every `T` on a list for as long as it exists, switched on or not. `T` derives from it.
template <class T>
class Listed {
 public:
  Listed(const Listed&) = delete;
  Listed& operator=(const Listed&) = delete;

  template <class Visit>
  static void ForEach(Visit visit) {
    for (Listed* entry : Shared<List>().entries) visit(static_cast<T&>(*entry));
  }

 protected:
  Listed() : entries_(Shared<List>().entries), index_(entries_.size()) { entries_.push_back(this); }

  ~Listed() {
    entries_[index_] = entries_.back();
    entries_[index_]->index_ = index_;
    entries_.pop_back();
  }

 private:
  struct List {
    std::vector<Listed*> entries;
  };

  std::vector<Listed*>& entries_;
  size_t index_;
};

}  // namespace engine
