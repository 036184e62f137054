#pragma once
// What an upgrade reaction (a camera setup, an object mover, an actor spawner) listens to: the
// displayed change of its upgradable stuff, or a builder's completion and, when asked, the builder's
// already-built state at load. It remembers what it subscribed to, so the reaction leaves each
// source as it found it, and it never touches a builder that is already gone.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
}

namespace Core {

class IBuildedCallbackOwner;
class UpgradableStuff;

class UpgradeReactionSource {
 public:
  using Displayed = std::function<void(bool)>;
  using Built = std::function<void(IBuildedCallbackOwner*)>;

  UpgradeReactionSource() = default;
  UpgradeReactionSource(const UpgradeReactionSource&) = delete;
  UpgradeReactionSource& operator=(const UpgradeReactionSource&) = delete;
  ~UpgradeReactionSource() { Stop(); }

  // Nothing when `stuff` is absent.
  void ListenToStuff(UpgradableStuff* stuff, const Engine::Object* owner, Displayed displayed);
  // Nothing when `builder` is absent; `life` is the builder's own object.
  void ListenToBuilder(IBuildedCallbackOwner* builder, const Engine::Object* life, bool atLoad,
                       const Engine::Object* owner, Built built);
  // The authored choice: the stuff when `useStuff`, else the builder found on `builderObject`.
  void ListenAsAuthored(bool useStuff, UpgradableStuff* stuff, Engine::GameObject* builderObject, bool atLoad,
                        const Engine::Object* owner, Displayed displayed, Built built);
  void Stop();

 private:
  Engine::Ptr<UpgradableStuff> stuff_;
  Engine::SubscriptionId displayedId_ = 0;
  IBuildedCallbackOwner* builder_ = nullptr;
  Engine::Ptr<Engine::Object> builderLife_;
  Engine::SubscriptionId builtId_ = 0;
  Engine::SubscriptionId loadedId_ = 0;
};

}  // namespace Core
