#pragma once
// The helper of one group on one object: it gathers the group's animations on its object and the
// helpers of the same group on the nearest descendants that have one, so that one call on the
// top helper reaches a whole subtree.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Features/SimpleAnimation/Core/IAnimatable.h"

namespace Features::SimpleAnimation::Core {

template <class T_AnimationType, class T_HelperType>
class SimpleAnimationHelper : public Engine::Behaviour, public IAnimatable {
 public:
  std::vector<Engine::Ptr<T_AnimationType>> myAnimations;
  std::vector<Engine::Ptr<T_HelperType>> childHelpers;
  Engine::Ptr<T_HelperType> parentHelper;

  void PlayAnimation(std::function<void()> onAnimationEndCallback) override = 0;

  // Children first, then the own animations; entries that no longer exist are skipped.
  void StopAnimation() override {
    for (auto& child : Snapshot(childHelpers))
      if (child) child->StopAnimation();
    for (auto& animation : Snapshot(myAnimations))
      if (animation) animation->StopAnimation();
  }
  void OnDisabled() override {
    for (auto& child : Snapshot(childHelpers))
      if (child) child->OnDisabled();
    for (auto& animation : Snapshot(myAnimations))
      if (animation) animation->OnDisabled();
  }

  void RegisterOwnedAnimatable(const Engine::Ptr<T_AnimationType>& animation) { myAnimations.push_back(animation); }
  void UnregisterOwnedAnimatable(const T_AnimationType* animation) { RemoveFirst(myAnimations, animation); }
  void RegisterChildHelper(const Engine::Ptr<T_HelperType>& helper) { childHelpers.push_back(helper); }
  void UnregisterChildHelper(const T_HelperType* helper) { RemoveFirst(childHelpers, helper); }

 protected:
  void Awake() override { SelfRegister(); }
  // Only a top helper walks its subtree: a nested one is reached by its top helper's walk.
  void OnDisable() override {
    if (!parentHelper) OnDisabled();
  }
  void OnDestroy() override {
    if (parentHelper) parentHelper->UnregisterChildHelper(Self());
  }

  T_HelperType* Self() { return static_cast<T_HelperType*>(this); }

  // A copy to walk: a play may activate objects whose helpers register while the walk runs.
  template <class T>
  static std::vector<Engine::Ptr<T>> Snapshot(const std::vector<Engine::Ptr<T>>& list) {
    return list;
  }

 private:
  // Links to the nearest ancestor with a helper of this type, the root included.
  void SelfRegister() {
    for (Engine::Transform* at = transform()->parent(); at; at = at->parent()) {
      if (auto helper = at->gameObject()->template GetComponent<T_HelperType>()) {
        parentHelper = helper;
        helper->RegisterChildHelper(Engine::Ptr<T_HelperType>(Self()));
        return;
      }
    }
  }

  template <class T>
  static void RemoveFirst(std::vector<Engine::Ptr<T>>& list, const T* item) {
    auto it = std::find_if(list.begin(), list.end(), [item](const Engine::Ptr<T>& p) { return p.rawUnchecked() == item; });
    if (it != list.end()) list.erase(it);
  }
};

}  // namespace Features::SimpleAnimation::Core
