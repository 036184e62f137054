#pragma once
// A machine model whose run lasts its produce time, or until the test finishes it.
#include "engine/tween/DOTween.h"
#include "game/Core/Interactable/AnimatedMachineBase.h"

namespace AnimatedTests {

class TestModel : public Core::Interactable::AnimatedMachineBase {
 public:
  int plays = 0;
  bool manual = false;

  void Play() override {
    ++plays;
    SetIsBusy(true);
    InvokeStart();
    if (manual) return;
    Engine::Ptr<TestModel> self = this;
    Engine::Tweening::DOVirtual::DelayedCall(produceTime, [self] {
      if (self) self->Finish();
    }).SetLink(*gameObject());
  }
  void Finish() {
    SetIsBusy(false);
    InvokeComplete();
  }
};

}  // namespace AnimatedTests
