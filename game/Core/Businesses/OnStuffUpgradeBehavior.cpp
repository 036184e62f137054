/*
 * Reacts to three events of an upgradable object: the start swaps which objects are visible, a
 * visual change plays a move, rotate and scale sequence, and completion swaps visibility back. The
 * Setup overloads and Start fill the lists that the handlers read, while OnEnable and OnDisable
 * pair the subscriptions. Each tween ends by restoring the value its object had when the sequence
 * was built, so a running sequence has to be completed before new start values are read.
 */
#include "game/Core/Businesses/OnStuffUpgradeBehavior.h"

#include <algorithm>

#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Businesses/UpgradableStuff.h"

namespace Core {

namespace Tw = Engine::Tweening;

void OnStuffUpgradeBehavior::Setup(Engine::Transform* target, std::vector<Engine::Ptr<Engine::GameObject>> show,
                                   std::vector<Engine::Ptr<Engine::GameObject>> hide) {
  animatedTarget = target;
  // The target goes first, followed by the configured objects. A null target stays in the list and
  // is skipped when the sequence is built.
  std::vector<Engine::Ptr<Engine::Transform>> animate{Engine::Ptr<Engine::Transform>(target)};
  animate.insert(animate.end(), animatedObjects.begin(), animatedObjects.end());
  animateWhileUpgrade = std::move(animate);
  showWhileUpgrade = std::move(show);
  hideWhileUpgrade = std::move(hide);
}

void OnStuffUpgradeBehavior::Setup(std::vector<Engine::Ptr<Engine::Transform>> animate,
                                   std::vector<Engine::Ptr<Engine::GameObject>> show,
                                   std::vector<Engine::Ptr<Engine::GameObject>> hide) {
  animate.insert(animate.end(), animatedObjects.begin(), animatedObjects.end());
  animateWhileUpgrade = std::move(animate);
  showWhileUpgrade = std::move(show);
  hideWhileUpgrade = std::move(hide);
}

// Changes only the visibility lists; the objects to animate stay as they were.
void OnStuffUpgradeBehavior::Setup(std::vector<Engine::Ptr<Engine::GameObject>> show,
                                   std::vector<Engine::Ptr<Engine::GameObject>> hide) {
  showWhileUpgrade = std::move(show);
  hideWhileUpgrade = std::move(hide);
}

void OnStuffUpgradeBehavior::Start() {
  animateWhileUpgrade.insert(animateWhileUpgrade.end(), animatedObjects.begin(), animatedObjects.end());
}

void OnStuffUpgradeBehavior::OnEnable() {
  if (!upgradableStuff) upgradableStuff = GetComponentInParent<UpgradableStuff>(true);
  // Remembered separately so that OnDisable removes the handlers from the object they were added
  // to, even if upgradableStuff is reassigned in between.
  subscribed = upgradableStuff;
  if (!subscribed) return;
  subscribed->onUpgradeStart.Add(this, &OnStuffUpgradeBehavior::UpgradableStuff_OnUpgradeStart);
  subscribed->onVisualChanged.Add(this, &OnStuffUpgradeBehavior::UpgradableStuff_OnVisualChanged);
  subscribed->onUpgradeComplete.Add(this, &OnStuffUpgradeBehavior::UpgradableStuff_OnUpgradeComplete);
}

void OnStuffUpgradeBehavior::OnDisable() {
  // Runs before the subscription check, so the objects return to their start values even when
  // there is no owner.
  StopAnimation();
  if (!subscribed) return;
  subscribed->onUpgradeStart.Remove(this, &OnStuffUpgradeBehavior::UpgradableStuff_OnUpgradeStart);
  subscribed->onVisualChanged.Remove(this, &OnStuffUpgradeBehavior::UpgradableStuff_OnVisualChanged);
  subscribed->onUpgradeComplete.Remove(this, &OnStuffUpgradeBehavior::UpgradableStuff_OnUpgradeComplete);
  subscribed = nullptr;
}

void OnStuffUpgradeBehavior::StopAnimation() {
  // Completing runs every tween's end, which puts its object back at its start value.
  if (animSequence.IsActive()) animSequence.Complete(true);
  // Killing alone would freeze objects partway: a scale of 1 caught at 1.2 would become the start
  // value of the next run and never return to 1.
  animSequence.Kill(false);
}

void OnStuffUpgradeBehavior::UpgradableStuff_OnUpgradeStart() {
  // An object in both lists ends up inactive here and after completion, because in both handlers
  // the deactivating loop runs last.
  for (auto& go : showWhileUpgrade)
    if (go) go->SetActive(true);
  for (auto& go : hideWhileUpgrade)
    if (go) go->SetActive(false);
}

void OnStuffUpgradeBehavior::UpgradableStuff_OnUpgradeComplete(int) {
  for (auto& go : hideWhileUpgrade)
    if (go) go->SetActive(true);
  for (auto& go : showWhileUpgrade)
    if (go) go->SetActive(false);
}

void OnStuffUpgradeBehavior::UpgradableStuff_OnVisualChanged(StyleType) {
  // An ignored level returns before StopAnimation, so a sequence that is already running plays on.
  if (ignoreAnimation && subscribed && subscribed->CurrentUpgrade()) {
    const int level = subscribed->CurrentUpgrade()->level;
    if (std::find(ignoredLevels.begin(), ignoredLevels.end(), level) != ignoredLevels.end()) return;
  }
  if (animateWhileUpgrade.empty()) return;
  // Must come before the transforms are read below, or values from the middle of a tween would be
  // stored as the ones to restore.
  StopAnimation();
  animSequence = Tw::DOTween::Sequence();
  for (const auto& object : animateWhileUpgrade) {
    Engine::Transform* t = object.get();
    if (!t) continue;
    // The callbacks capture this handle instead of the raw pointer and test it before writing.
    Engine::Ptr<Engine::Transform> life(t);
    if (Has(BehaviorType::Position)) {
      // The preset is an offset: from (2, 0, 0) with a preset of (0, 1, 0) the object moves to (2,
      // 1, 0), and the callback then sets it back to (2, 0, 0). Join lets the tweens of all
      // objects run together.
      const Engine::Vector3 p = t->localPosition();
      animSequence.Join(Tw::DOLocalMove(*t, p + moveAnimPreset.position, moveAnimPreset.duration)
                            .SetEase(moveAnimPreset.easing)
                            .OnComplete([life, p] {
                              if (life) life->SetLocalPosition(p);
                            }));
    }
    if (Has(BehaviorType::Rotation)) {
      // The offset is added to the Euler angles before the conversion to a quaternion, so 350 plus
      // 20 about one axis ends at the same orientation as 10.
      const Engine::Vector3 r = t->localEulerAngles();
      animSequence.Join(Tw::DOLocalRotateQuaternion(*t, Engine::Euler(r + rotateAnimPreset.rotation), rotateAnimPreset.duration)
                            .SetEase(rotateAnimPreset.easing)
                            .OnComplete([life, r] {
                              if (life) life->SetLocalEulerAngles(r);
                            }));
    }
    if (Has(BehaviorType::Scale)) {
      // The preset is added, not multiplied: a scale of 1 with a preset of 0.2 grows to 1.2, and a
      // preset of zero leaves the size unchanged.
      const Engine::Vector3 s = t->localScale();
      animSequence.Join(Tw::DOScale(*t, s + scaleAnimPreset.scale, scaleAnimPreset.duration)
                            .SetEase(scaleAnimPreset.easing)
                            .OnComplete([life, s] {
                              if (life) life->SetLocalScale(s);
                            }));
    }
  }
  animSequence.Play();
}

}  // namespace Core
