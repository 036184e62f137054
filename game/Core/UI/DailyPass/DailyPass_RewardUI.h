#pragma once
// Presents the rewards of the levels just reached one at a time: the first card flies in along
// a path, later ones simply appear; each close click plays the level's collected effect, and
// 1.5 s after the last one the window asks to be hidden. Rewards granted while it presents queue
// behind the current ones.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/DailyPass/DailyPassPart.h"
#include "game/Core/UI/DailyPass/DailyPassWindow.h"
#include "game/Core/UI/Items/ConsumableItemUI.h"
#include "game/Helpers/OnEnableAnimations/OnEnableScaleAnim.h"

namespace Core::DailyPass {
class DailyPassController;
}

namespace Core::UI::DailyPass {

class DailyPass_RewardUI : public DailyPassWindow {
 public:
  static constexpr float kFadeTime = 0.5f;
  static constexpr float kHideAfterLastReward = 1.5f;
  static constexpr float kScaleInTime = 0.5f;
  static constexpr float kPunchTime = 0.5f;
  static constexpr float kRaysFadeTime = 0.3f;

  Engine::Ptr<Engine::UI::CanvasGroup> canvasGroup;
  Engine::Ptr<Engine::UI::CanvasGroup> mainRewardCanvasGroup;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Engine::Ptr<Engine::UI::Text> passNameText;
  Engine::Ptr<Engine::UI::RectTransform> rewardInfoParent;
  Engine::Ptr<Engine::UI::Text> infoText;
  Engine::Ptr<Engine::UI::Image> currencyIcon;
  Engine::Ptr<Engine::UI::Image> timerIcon;
  std::vector<Engine::Ptr<Engine::ParticleSystem>> showRewardParticles;
  Engine::Ptr<Engine::UI::RectTransform> rewardIconParent;
  Engine::Ptr<::Helpers::OnEnableAnimations::OnEnableScaleAnim> rewardIconParentScaleAnimation;
  Engine::Ptr<Engine::UI::RectTransform> rewardIconFirstShowPosition;
  Engine::Vector3 rewardIconFirstShowPositionScale{1.0f};
  Engine::Ptr<Engine::UI::CanvasGroup> rays;
  std::vector<Engine::Ptr<Engine::UI::RectTransform>> rewardIconFirstShowMovePath;
  float rewardIconFirstShowMovePathTime = 1.0f;
  Engine::Ptr<Engine::UI::Text> rewardValueText;
  Engine::Ptr<Engine::UI::Text> rewardNameText;
  Engine::Ptr<Engine::UI::RectTransform> collectedParticleParent;

  Engine::Ptr<ConsumableItems::ConsumableItemUI> spawnedConsumableItem;
  Engine::Ptr<Engine::UI::RectTransform> myRectTransform;
  Engine::Ptr<::Core::DailyPass::DailyPassController> dailyPassController;
  std::deque<::Core::DailyPass::DailyPassPart> rewardsToShow;

  void ManualAwake() override;
  // Starts with the first reward, or appends while earlier ones are still presented.
  void Init(const std::vector<::Core::DailyPass::DailyPassPart>& rewards);
  void Show();
  void Hide(std::function<void()> onEnd);
  void Interrupted() { Hide(nullptr); }
  void OnCloseClick();

 protected:
  void OnDestroy() override;

 private:
  void PresentFirst();
  void CreateRewardCard(const ::Core::DailyPass::DailyPassPart& level);
  void PlayShowParticles();
  Engine::Tweening::Sequence firstShow_;
  Engine::Tweening::Tween fade_;
  Engine::Tweening::Tween hideCall_;
  bool awake_ = false;
};

}  // namespace Core::UI::DailyPass
