/*
 * Turns the name carried by an animation event into a call: OnAnimationEvent looks it up in a
 * fixed table of member functions, and the one found raises the matching Engine::Event for its
 * subscribers.
 */
#include "game/Core/Characters/Actors/AnimationEventsHandler.h"

#include <string_view>

namespace Core::Characters::Actors {

bool AnimationEventsHandler::OnAnimationEvent(const Engine::AnimationEvent& animationEvent) {
  using Operation = void (AnimationEventsHandler::*)();
  // The strings are matched whole and case-sensitively, so renaming a method must leave its string
  // as the clips have it.
  static constexpr std::pair<std::string_view, Operation> kOperations[] = {
      {"OnFootStepEventInvoke", &AnimationEventsHandler::OnFootStepEventInvoke},
      {"InvokeEnterCarAnimationStart", &AnimationEventsHandler::InvokeEnterCarAnimationStart},
      {"InvokeEnterCarAnimationEnd", &AnimationEventsHandler::InvokeEnterCarAnimationEnd},
      {"InvokeExitCarAnimationStart", &AnimationEventsHandler::InvokeExitCarAnimationStart},
      {"InvokeExitCarAnimationEnd", &AnimationEventsHandler::InvokeExitCarAnimationEnd},
      {"InvokeWrenchWorkInteract", &AnimationEventsHandler::InvokeWrenchWorkInteract},
  };
  for (const auto& [name, operation] : kOperations) {
    if (animationEvent.functionName == name) {
      (this->*operation)();
      return true;
    }
  }
  return false;
}

}  // namespace Core::Characters::Actors
