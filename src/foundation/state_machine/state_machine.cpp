/*
 * Runs one state at a time, found by its exact class. A change looks up the target first, so an
 * unknown class leaves the current state running; then the old state exits and the new one enters.
 */
#include "foundation/state_machine/state_machine.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace foundation {

void StateMachine::AddState(std::unique_ptr<IState> state) {
  const IState& added = *state;
  const std::type_info& type = typeid(added);
  // Each entry has its own allocation, so `_currentState` stays valid when the vector grows.
  _states.push_back(std::make_unique<Entry>(Entry{std::move(state), type, engine::ShortTypeName(type)}));
}

void StateMachine::ChangeState(const std::type_info& type) {
  if (_currentState && _currentState->type == type) return;
  const auto next =
      std::find_if(_states.rbegin(), _states.rend(), [&](const auto& entry) { return entry->type == type; });
  if (next == _states.rend()) {
    engine::log::Warning("State {0} not found!", engine::FullTypeName(type));
    return;
  }

  Entry* entered = next->get();
  // A change from inside `OnExit` must not exit that state again, and what it enters is exited in turn.
  while (_currentState && exiting_ != _currentState) {
    // Suppose A is changing to C and its `OnExit` asks for B: the nested call skips this loop and
    // enters B, then the outer loop exits B before C enters.
    exiting_ = _currentState;
    _currentState->state->OnExit();
  }
  exiting_ = nullptr;
  // Set before `OnEnter`, so that a change requested in there exits this state.
  _currentState = entered;
  entered->state->OnEnter();
}

void StateMachine::Update() {
  if (_currentState) _currentState->state->OnUpdate();
}

void StateMachine::DebugCurrentState() const {
  if (_currentState) {
    engine::log::Info("Current State: {}", CurrentStateName());
  } else {
    engine::log::Info("No current state.");
  }
}

}  // namespace foundation
