#pragma once
// The offline-income window: the time away and one bar per way of claiming, each with its amount
// and button. A picked bar asks for its claim; a success closes the window.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/Core/Audio/AudioData.h"
#include "game/Core/Offers/OfflineIncome/OfflineIncomeItem.h"
#include "game/Core/UI/OfflineIncome/OfflineIncomeTimeTextProvider.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Core/UI/UICallback.h"

namespace Core::Offers {
struct OfflineIncomeData;
}
namespace Core::IAP {
class IAPProvider;
}

namespace Core::UI::OfflineIncome {

class OfflineIncomeItemBar : public Engine::Behaviour {
 public:
  ::Core::Offers::OfflineIncomeItemType type = ::Core::Offers::OfflineIncomeItemType::None;
  Engine::Ptr<Engine::UI::Button> button;
  Engine::Ptr<Engine::UI::Text> incomeText;
  Engine::Ptr<Engine::UI::Text> priceText;
  std::string priceTextFormat = "COLLECT ALL {0}";
  std::vector<Engine::Ptr<Engine::GameObject>> showOnCollected;
  std::vector<Engine::Ptr<Engine::GameObject>> hideOnCollected;
  std::vector<Engine::Ptr<::Audio::AudioData>> audioData;
  // The first one's length sets when the popup closes after a claim.
  std::vector<Engine::Ptr<Engine::ParticleSystem>> collectVfx;
  Engine::Event<OfflineIncomeItemBar*> OnSelected;

  static constexpr float kShrinkTime = 0.4f;

  ::Core::Offers::OfflineIncomeItemType Type() const { return type; }
  ::Core::Offers::OfflineIncomeItem* Item() const { return item_.get(); }
  virtual ~OfflineIncomeItemBar() = default;
  virtual void Initialize(::Core::Offers::OfflineIncomeItem* item);
  virtual void OnSelectedCallback(UICallback result);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StopWaitingForStore();

  Engine::Ptr<::Core::Offers::OfflineIncomeItem> item_;
  Engine::SubscriptionId click_ = 0;
  Engine::SubscriptionId storeReady_ = 0;
  ::Core::IAP::IAPProvider* storeWaitedOn_ = nullptr;
  Engine::Tweening::Tween close_;
};

// The bar of each way of taking the money; the kinds differ in what they show and answer.
class OfflineIncomeFreeBar : public OfflineIncomeItemBar {
 public:
  OfflineIncomeFreeBar() { type = ::Core::Offers::OfflineIncomeItemType::Free; }
};

class OfflineIncomeRvBar : public OfflineIncomeItemBar {
 public:
  OfflineIncomeRvBar() { type = ::Core::Offers::OfflineIncomeItemType::Rv; }
};

class OfflineIncomeCurrencyBar : public OfflineIncomeItemBar {
 public:
  OfflineIncomeCurrencyBar() { type = ::Core::Offers::OfflineIncomeItemType::Currency; }
};

class OfflineIncomeIAPBar : public OfflineIncomeItemBar {
 public:
  OfflineIncomeIAPBar() { type = ::Core::Offers::OfflineIncomeItemType::IAP; }
};

class OfflineIncomeUI : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Text> offlineTimeInfoText;
  std::string offlineTimeTextFormat = "{0}";
  Engine::Ptr<OfflineIncomeTimeTextProvider> offlineTimeTextProvider;
  std::vector<Engine::Ptr<OfflineIncomeItemBar>> bars;
  Foundation::UIConfig config;

  ~OfflineIncomeUI() override { *alive_ = false; }
  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void ManualAwake();
  void Initialize(const ::Core::Offers::OfflineIncomeData& data);
  void Show();
  void Hide(std::function<void()> callback);
  void Interrupted() { Hide(nullptr); }
  OfflineIncomeItemBar* BarOf(::Core::Offers::OfflineIncomeItemType type) const;

 private:
  void Bar_OnSelected(OfflineIncomeItemBar* bar);
  bool awake_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Core::UI::OfflineIncome
