#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/system.h"
#include "providers/request.h"

namespace providers {

/// How a local provider answers one kind of call. Left alone, it succeeds in the next frame.
struct Script {
  float delay = 0;  ///< Seconds of real time; infinity for no answer at all.
  /// Gets the advertisement unit, where there is one.
  std::function<bool(std::string_view unit)> fails;

  void FailAlways() {
    fails = [](std::string_view) { return true; };
  }
  bool Fails(std::string_view unit = {}) const { return fails && fails(unit); }
};

/// Holds the local providers' answers back until the start of a later frame.
class Mailbox : public engine::System {
 public:
  void Post(float delay, std::function<void()> deliver);
  void BeginFrame() override;

 private:
  struct Letter {
    double due;
    std::function<void()> deliver;
  };

  std::vector<Letter> letters_;  ///< The earliest first.
};

void PostLater(float delay, std::function<void()> deliver);

/// A request that gets `answer` after the script's delay.
template <class T = std::monostate>
Request<T> AnswerLater(const Script& script, T answer = {}) {
  Request<T> request;
  PostLater(script.delay, [request, answer = std::move(answer)] { request.Answer(answer); });
  return request;
}

}  // namespace providers
