#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationOnDisableHelper.h"
#include "game/Features/SimpleAnimation/Helpers/SimpleAnimationOnEnableHelper.h"

namespace Features::SimpleAnimation::Helpers {

void SimpleAnimationExtensions::SetActiveWithAnimation(Engine::Component* component, std::function<void()> callback) {
  if (!component || !component->gameObject()) return;
  SetActiveWithAnimation(component->gameObject(), std::move(callback));
}

void SimpleAnimationExtensions::SetActiveWithAnimation(Engine::GameObject* object, std::function<void()> callback) {
  if (!object) return;
  auto onEnable = object->GetComponent<SimpleAnimationOnEnableHelper>();
  if (!onEnable) {
    Engine::Log::Error("To use SetActiveWithAnimation(), you need to have OnEnable_Helper on the object being enabled.");
    object->SetActive(true);
    if (callback) callback();
    return;
  }
  if (auto onDisable = object->GetComponent<SimpleAnimationOnDisableHelper>()) onDisable->Stop();
  onEnable->PlayAnimation(std::move(callback));
}

void SimpleAnimationExtensions::SetInactiveWithAnimation(Engine::Component* component, std::function<void()> callback) {
  if (!component || !component->gameObject()) return;
  SetInactiveWithAnimation(component->gameObject(), std::move(callback));
}

void SimpleAnimationExtensions::SetInactiveWithAnimation(Engine::GameObject* object, std::function<void()> callback) {
  if (!object) return;
  auto onDisable = object->GetComponent<SimpleAnimationOnDisableHelper>();
  if (!onDisable) {
    Engine::Log::Error(
        "To use SetInactiveWithAnimation(), you need to have OnDisable_Helper on the object being disabled.");
    object->SetActive(false);
    if (callback) callback();
    return;
  }
  if (auto onEnable = object->GetComponent<SimpleAnimationOnEnableHelper>()) onEnable->Stop();
  onDisable->PlayAnimation(std::move(callback));
}

}  // namespace Features::SimpleAnimation::Helpers
