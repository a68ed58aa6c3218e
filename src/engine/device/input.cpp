/*
 * Turns reports that come at any moment into a state that holds still for a frame. Reports gather
 * in the `reported` fields and in `reports_`, and `BeginFrame` moves them to where the getters
 * read.
 */
#include "engine/device/input.h"

#include <utility>

namespace engine {

void InputState::PressKey(Key key) {
  reportedHeld_.set(static_cast<size_t>(key));
  reportedDown_.set(static_cast<size_t>(key));
}

void InputState::BeginFrame() {
  wentDown_ = std::exchange(reportedDown_, {});
  // A key pressed and released between two frames is no longer in `reportedHeld_`; adding
  // `wentDown_` still shows it held for one frame.
  held_ = reportedHeld_ | wentDown_;
  typed_.swap(reportedText_);
  reportedText_.clear();

  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches_) touch = {touch.finger, TouchPhase::Stationary, touch.position};

  waitingFingers_.clear();
  size_t kept = 0;
  for (const Touch& report : reports_) {
    // Once a report waits, later ones of that finger wait too, which keeps their order. Press and
    // lift before one frame: `Began` now, `Ended` next.
    if (std::ranges::count(waitingFingers_, report.finger) == 0 && Apply(report)) continue;
    waitingFingers_.push_back(report.finger);
    reports_[kept++] = report;
  }
  reports_.resize(kept);
}

bool InputState::Apply(const Touch& report) {
  const auto touch = std::ranges::find(touches_, report.finger, &Touch::finger);
  if (touch == touches_.end()) {
    if (report.phase == TouchPhase::Began) touches_.push_back(report);
    return true;
  }
  if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) return false;

  if (report.phase == TouchPhase::Ended) {
    if (touch->phase == TouchPhase::Moved) return false;
    touch->phase = TouchPhase::Ended;
  } else if (report.position != touch->position) {
    touch->delta += report.position - touch->position;
    touch->position = report.position;
    touch->phase = TouchPhase::Moved;
  }
  return true;
}

}  // namespace engine
