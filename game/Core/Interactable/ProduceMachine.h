#pragma once
// The common base of every produce machine: a work switch, and subscriptions that follow the
// component's enabled state.
#include "engine/core/Component.h"

namespace Core::Interactable {

// Who raises a machine's events: the machine itself, or another component speaking for it.
enum class EventSenderType : int32_t {
  Self = 0,
  Delegate = 1,
};

class ProduceMachine : public Engine::Behaviour {
 public:
  virtual bool IsWork() const { return isWork_; }
  virtual void SetIsWork(bool value) { isWork_ = value; }

  void OnEnable() override { Subscribe(); }
  void OnDisable() override { Unsubscribe(); }

 protected:
  virtual void Subscribe() {}
  virtual void Unsubscribe() {}

 private:
  bool isWork_ = false;
};

}  // namespace Core::Interactable
