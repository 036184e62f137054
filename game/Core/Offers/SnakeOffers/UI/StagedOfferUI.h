#pragma once
// What the snake and line windows share: the bars of the stages, the underlay sprite pool, the
// timer, the close button, the fades, and the answer to a bar's request through the provider's
// request event. A window lays its bars out and slides them its own way.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Offers/SnakeOffers/SnakeOfferData.h"
#include "game/Core/Offers/SnakeOffers/UI/SnakeOfferItemsBar.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Helpers/Timer/TimerUI.h"

namespace Core::Offers::UI {

class StagedOfferUI : public Engine::Behaviour, public ::Core::UI::Foundation::IConfigurableUIElement {
 public:
  int cycleOffset = 4;
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Button> closeButton;
  Engine::Ptr<::Core::Helpers::TimerUI> timerUI;
  Engine::Template itemsBarPrefab;
  std::vector<Engine::Ptr<SnakeOfferItemsBar>> itemsBars;
  std::vector<Sprite> spritesPool;
  std::vector<::Audio::AudioKey> clickSounds;
  ::Core::UI::Foundation::UIConfig config;

  Engine::UI::RectTransform* RectTransform() const override;
  const ::Core::UI::Foundation::UIConfig& Config() const override { return config; }

  void Init(const std::string& price, int index, const std::vector<SnakeOfferData>& stages, ::Core::Helpers::Timer* timer);
  virtual void UpdateProducts(const std::string& price, int index, const std::vector<SnakeOfferData>& stages) = 0;
  virtual void Show();
  void Hide();
  void Interrupted();
  bool IsShown() const;

 protected:
  // The bars of a fresh window, in display order.
  virtual void SpawnBars() = 0;
  // Raises the provider's request event; false when nobody listens.
  virtual void RequestStage(const SnakeOfferData& stage, const std::function<void(::UICallback)>& callback) = 0;
  virtual void CloseWindow() = 0;

  SnakeOfferItemsBar* SpawnBar(Engine::Transform* parent, const Engine::Vector3& localPosition);
  void DestroyBar(SnakeOfferItemsBar* bar);
  // The stage that display position `position` shows at progress `index`.
  const SnakeOfferData* StageAt(const std::vector<SnakeOfferData>& stages, int index, int position) const;
  // Takes the pool's first sprite; none once the pool is empty.
  Sprite TakeSprite();
  // After the slide: the bought bar goes, the next one unlocks.
  void FinishSlide();
  void OnDestroy() override;

 private:
  void CloseButton_OnClick();

  bool closeSubscribed_ = false;
  Engine::SubscriptionId closeSubscription_ = 0;
};

}  // namespace Core::Offers::UI
