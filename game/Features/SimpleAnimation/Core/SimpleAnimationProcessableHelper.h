#pragma once
// A helper that plays its whole subtree and reports when every part has ended. Each run counts
// the reports it expects and receives; a newer run on the same helper silences the older ones.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/Features/SimpleAnimation/Core/SimpleAnimationHelper.h"

namespace Features::SimpleAnimation::Core {

template <class T_AnimationType, class T_HelperType>
class SimpleAnimationProcessableHelper : public SimpleAnimationHelper<T_AnimationType, T_HelperType> {
  using Base = SimpleAnimationHelper<T_AnimationType, T_HelperType>;

 public:
  std::uint64_t processGeneration = 0;

 protected:
  void ProcessAction(std::function<void()> onCompleteAction) {
    auto run = std::make_shared<Run>();
    run->helper = Engine::Ptr<SimpleAnimationProcessableHelper>(this);
    run->onCompleteAction = std::move(onCompleteAction);
    run->localGeneration = processGeneration;
    ++processGeneration;
    // An entry that no longer exists is counted but never reports, so the run never completes.
    for (auto& animation : Base::Snapshot(this->myAnimations)) {
      ++run->needCallbacks;
      if (animation) animation->PlayAnimation([run] { Report(*run); });
    }
    for (auto& child : Base::Snapshot(this->childHelpers)) {
      ++run->needCallbacks;
      if (child) child->PlayAnimation([run] { Report(*run); });
    }
    if (run->needCallbacks < 1 && run->onCompleteAction) run->onCompleteAction();
  }

 private:
  struct Run {
    Engine::Ptr<SimpleAnimationProcessableHelper> helper;
    std::function<void()> onCompleteAction;
    int needCallbacks = 0;
    int receivedCallbacks = 0;
    std::uint64_t localGeneration = 0;
  };

  // Compared with the expected count as it stands when the report arrives: a report during the
  // play pass can complete the run early, and a later one completes it again.
  static void Report(Run& run) {
    if (!run.helper || run.helper->processGeneration != run.localGeneration + 1) return;
    ++run.receivedCallbacks;
    if (run.receivedCallbacks >= run.needCallbacks && run.onCompleteAction) {
      auto action = run.onCompleteAction;  // the action may start a newer run on this helper
      action();
    }
  }
};

}  // namespace Features::SimpleAnimation::Core
