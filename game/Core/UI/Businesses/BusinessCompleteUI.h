#pragma once
// The business-completed window: the completed business's title and icon, a reward card per item
// the businesses service granted for it and a bar per business it unlocked. It grants nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Businesses/CompletedBusinessData.h"
#include "game/Core/UI/Foundation/UIConfig.h"
#include "game/Core/UI/UIProvider/IUIElement.h"

namespace Core::UI {
namespace ConsumableItems {
class ConsumableItemView;
}
class BusinessItemBar;

class BusinessCompleteUI : public Engine::Behaviour, public Providers::IUIElement {
 public:
  static constexpr float kShowFadeTime = 0.4f;
  static constexpr float kHideFadeTime = 0.3f;
  static constexpr float kHideDelay = 0.1f;
  static constexpr float kCardsRebuildDelay = 0.05f;

  Engine::Ptr<Engine::UI::CanvasGroup> content;
  std::vector<Engine::Ptr<ConsumableItems::ConsumableItemView>> consumableItemBars;
  std::vector<Engine::Ptr<BusinessItemBar>> businessItemBars;
  Engine::Ptr<Engine::UI::LayoutGroup> businessItemsLayout;
  Engine::Ptr<Engine::UI::LayoutGroup> consumableItemsLayout;
  Engine::Ptr<Engine::UI::Text> completedBusinessNameText;
  Engine::Ptr<Engine::UI::Image> completedBusinessImage;
  Engine::Ptr<Engine::UI::Button> applyButton;
  Engine::Template businessItemBarPrefab;
  Engine::Template consumableItemBarPrefab;
  std::vector<::Audio::AudioKey> buttonClickSounds;
  Foundation::UIConfig config;
  std::vector<Engine::Ptr<::Core::ConsumableItems::ConsumableItem>> consumableItems;
  std::vector<Engine::Ptr<::Core::Businesses::BusinessData>> unlockedBusinesses;

  Engine::UI::RectTransform* RectTransform() const override;

  void Initialize(const ::Core::Businesses::CompletedBusinessData& completed);
  void Show();
  // Fades out after a short delay; onEnd runs at the end of the fade.
  void Hide(std::function<void()> onEnd);
  void Interrupted();
  bool IsShown() const;
  void SetCompletedBusinessName(const std::string& name);
  void SetCompletedBusinessSprite(std::shared_ptr<const Engine::Rendering::Sprite> sprite);

 protected:
  void OnDestroy() override;

 private:
  template <class Item>
  void MakeItems(Engine::UI::LayoutGroup* layout, const Engine::Template& prefab, size_t count, std::vector<Engine::Ptr<Item>>& items);
  void ApplyButton_OnClick();

  bool hooked_ = false;
  Engine::Tweening::Tween fadeTween;
  Engine::Tweening::Tween rebuildTween;
};

}  // namespace Core::UI
