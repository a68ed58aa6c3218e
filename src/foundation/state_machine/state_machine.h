#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace foundation {

class IState {
 public:
  virtual ~IState() = default;
  virtual void OnEnter() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnExit() = 0;
};

/// States known by their class, one of them current. A state may change the state from any of its operations.
class StateMachine {
 public:
  /// Replaces an earlier state of the same class for all later changes.
  void AddState(std::unique_ptr<IState> state);

  /// Does nothing when the current state is exactly a `T`; warns when no `T` was added.
  template <class T>
  void ChangeState() {
    ChangeState(typeid(T));
  }

  /// True for a class derived from `T` too.
  template <class T>
  bool IsCurrentState() const {
    return _currentState && dynamic_cast<const T*>(_currentState->state.get());
  }

  void Update();

  /// The class name without its namespace, or "None".
  std::string_view CurrentStateName() const { return _currentState ? std::string_view(_currentState->name) : "None"; }
  void DebugCurrentState() const;

 private:
  struct Entry {
    std::unique_ptr<IState> state;
    const std::type_info& type;
    std::string name;
  };

  void ChangeState(const std::type_info& type);

  std::vector<std::unique_ptr<Entry>> _states;  ///< The latest of a class counts; a replaced one may still be running.
  Entry* _currentState = nullptr;
  Entry* exiting_ = nullptr;
};

}  // namespace foundation
