#pragma once
// A machine model: one scene object that plays one production run as an animation and shows its
// own equipment visuals per upgrade level and style. It knows nothing of items; its owner starts a
// run with Play and learns of the end through the single completion callback.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/Core/Businesses/UpgradableStuff.h"

namespace Core::Interactable {

class AnimatedMachineBase : public Engine::Behaviour {
 public:
  std::vector<std::shared_ptr<Core::StuffUpgrade>> upgrades;
  float produceTime = 0.0f;

  float ProduceTime() const { return produceTime; }
  bool IsBusy() const { return isBusy_; }

  // Each replaces the one stored callback; they are not multicast.
  void OnStart(std::function<void()> callback) { onStart_ = std::move(callback); }
  void OnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }

  // A concrete model sets IsBusy, calls InvokeStart, plays its run, and at the end clears IsBusy
  // and calls InvokeComplete.
  virtual void Play() = 0;

  void UpgradeVisualImmediately(const Core::UpgradableStuff& stuff);
  void UpgradeVisual(int level, StyleType style);
  void CompleteUpgrade(int level);
  std::shared_ptr<Core::StuffUpgrade> GetUpgradeForLevel(int level) const;
  static void SetVisualStyleImmediately(Core::StuffUpgrade& upgrade, StyleType style);
  static void ChangeVisualStyle(Core::StuffUpgrade& upgrade, StyleType style);

 protected:
  void SetIsBusy(bool value) { isBusy_ = value; }
  void InvokeStart();
  void InvokeComplete();

 private:
  bool isBusy_ = false;
  std::function<void()> onStart_;
  std::function<void()> onComplete_;
};

}  // namespace Core::Interactable
