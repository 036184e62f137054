#pragma once
// The business income window: one row per business with idle income, the total per hour and a
// close button. Rows scrolled out of the viewport are switched off.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "engine/math/Rect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Businesses/BusinessData.h"
#include "game/Core/UI/Foundation/IConfigurableUIElement.h"
#include "game/Core/UI/Foundation/UIConfig.h"

namespace Core::UI::BusinessIncome {

class BusinessIncomeView;

class BusinessIncomeUI : public Engine::Behaviour, public Foundation::IConfigurableUIElement {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::LayoutGroup> layoutGroup;
  Engine::Ptr<Engine::UI::ScrollRect> scrollRect;
  Engine::Ptr<Engine::UI::ContentSizeFitter> contentSizeFitter;
  Engine::Ptr<Engine::UI::Text> totalIncomeText;
  std::string totalIncomeTextFormat = "{0}<size=-10>/h</size>";
  Engine::Ptr<Engine::UI::Button> closeButton;
  Engine::Template viewPrefab;
  std::vector<::Audio::AudioKey> clickSounds;
  Foundation::UIConfig config;
  std::vector<Engine::Ptr<BusinessIncomeView>> views;

  Engine::UI::RectTransform* RectTransform() const override;
  const Foundation::UIConfig& Config() const override { return config; }

  void Initialize(const std::vector<::Core::Businesses::BusinessData*>& businesses, uint64_t totalIncomePerHour);
  void SetTotalIncome(uint64_t total);
  void Show();
  void Hide(std::function<void()> callback);
  void Interrupted() {}
  // Each row active only while one of its nine points lies in the viewport.
  void UpdateViewsVisibility();

 protected:
  void OnDestroy() override;

 private:
  void CloseButton_OnClick();
  Engine::Rect viewPortRect;
  Engine::SubscriptionId close_ = 0, scroll_ = 0;
  Engine::Tweening::Tween fade_;
};

}  // namespace Core::UI::BusinessIncome
