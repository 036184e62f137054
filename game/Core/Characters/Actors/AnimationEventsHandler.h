#pragma once
// The relay of the events that animation clips raise by operation name; the operation names are
// the contract with the authored clips.
#include "engine/anim/Animator.h"
#include "engine/core/Core.h"

namespace Core::Characters::Actors {

class AnimationEventsHandler : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
 public:
  Engine::Event<> OnFootStepEvent;
  Engine::Event<> OnEnterCarAnimationStart;
  Engine::Event<> OnEnterCarAnimationEnd;
  Engine::Event<> OnExitCarAnimationStart;
  Engine::Event<> OnExitCarAnimationEnd;
  Engine::Event<> OnWrenchWorkInteract;

  void OnFootStepEventInvoke() { OnFootStepEvent.Invoke(); }
  void InvokeEnterCarAnimationStart() { OnEnterCarAnimationStart.Invoke(); }
  void InvokeEnterCarAnimationEnd() { OnEnterCarAnimationEnd.Invoke(); }
  void InvokeExitCarAnimationStart() { OnExitCarAnimationStart.Invoke(); }
  void InvokeExitCarAnimationEnd() { OnExitCarAnimationEnd.Invoke(); }
  void InvokeWrenchWorkInteract() { OnWrenchWorkInteract.Invoke(); }

  // A clip event naming one of the six operations calls it; other names are not ours.
  bool OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override;
};

}  // namespace Core::Characters::Actors
