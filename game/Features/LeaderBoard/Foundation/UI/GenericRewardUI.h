/*
 * Init stores the final place's data, and a delayed OnInited then hands it to the listeners, so
 * these have time to attach after Init. Showing and hiding work on the canvas group alone and do
 * not depend on that event.
 */
#pragma once
// The window that pays the reward of the player's final place when a contest ends.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/UIProvider/IUIElement.h"
#include "game/Extensions/ExtensionsUI.h"
#include "game/Features/LeaderBoard/Foundation/Data/WorkLeaderboardData.h"
#include "game/Features/LeaderBoard/Foundation/RewardHandle/GenericRewardHandler.h"

namespace Features::Leaderboard::Foundation::UI {

template <typename T_CharacterData, typename T_RewardType, typename T_GoalType>
class GenericRewardUI : public Engine::Behaviour, public ::Core::UI::Providers::IUIElement {
 public:
  using Work = Data::WorkLeaderboardData<T_CharacterData, T_RewardType, T_GoalType>;
  using OnInitedDelegate = Engine::Event<Work*, const T_CharacterData&, RewardHandle::GenericRewardHandler*, const T_RewardType&>;

  Engine::Ptr<Engine::UI::CanvasGroup> canvasGroup;
  T_CharacterData characterData;
  T_RewardType reward{};
  // This pointer and leaderboardData are not owned and must stay valid at least until OnInited has
  // been raised.
  RewardHandle::GenericRewardHandler* rewardHandler = nullptr;
  Work* leaderboardData = nullptr;
  // Only stored by this class; paying the reward and calling this is left to other code.
  std::function<void(const T_RewardType&)> onRewardProcessCallback;
  // Raised 0.1 s after Init.
  OnInitedDelegate OnInited;
  // The window's identity in the popup chain.
  Engine::Template chainIdentity;

  ~GenericRewardUI() override { *alive_ = false; }

  Engine::UI::RectTransform* RectTransform() const override { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

  virtual void Init(Work* data, const T_CharacterData& character, RewardHandle::GenericRewardHandler* handler, const T_RewardType& rewardOfPlace,
                    std::function<void(const T_RewardType&)> callback) {
    leaderboardData = data;
    characterData = character;
    rewardHandler = handler;
    reward = rewardOfPlace;
    onRewardProcessCallback = std::move(callback);
    std::weak_ptr<bool> self = alive_;
    // The fields are read when the call fires, not when it is scheduled. A second Init within 0.1
    // s therefore makes both calls deliver the second set of data.
    Engine::Tweening::DOVirtual::DelayedCall(0.1f, [this, self] {
      if (!self.expired()) OnInited.Invoke(leaderboardData, characterData, rewardHandler, reward);
    }, true);
  }
  virtual void Show() {
    if (canvasGroup) Extensions::Show(*canvasGroup);
  }
  virtual void Hide(std::function<void()> callback) {
    // A window that is not showing still runs the callback, at once, so a caller waiting for the
    // hide is not left hanging.
    if (canvasGroup && canvasGroup->gameObject()->activeSelf())
      Extensions::Hide(*canvasGroup, std::move(callback));
    else if (callback)
      callback();
  }
  // Goes through the virtual Hide, so an override applies to interruptions too; nullptr becomes an
  // empty callback.
  virtual void Interrupted() { Hide(nullptr); }

 protected:
  // Its expiry tells the delayed call in Init that the window is gone, so no other lasting owner
  // may hold it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Features::Leaderboard::Foundation::UI
