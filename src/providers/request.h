#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "engine/core/routine.h"

namespace providers {

/// An answer that an outside service gives in a later frame, or never. A routine can `co_await` it.
template <class T = std::monostate>
class Request : public engine::Wait {
 public:
  /// For the provider, which keeps a copy of the request.
  void Answer(T answer = {}) const { *answer_ = std::move(answer); }

  bool IsOver() override { return answer_->has_value(); }
  T await_resume() const { return answer_->value(); }

 private:
  std::shared_ptr<std::optional<T>> answer_ = std::make_shared<std::optional<T>>();
};

}  // namespace providers
