#include "game/Core/UI/Businesses/BusinessCompleteUI.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioExtensions.h"
#include "game/Core/UI/Businesses/BusinessCompleteUIProvider.h"
#include "game/Core/UI/Businesses/BusinessItemBar.h"
#include "game/Core/UI/Items/ConsumableItemGlowHelper.h"
#include "game/Core/UI/Items/ConsumableItemView.h"
#include "game/Extensions/ExtensionsUI.h"

namespace Core::UI {

using ConsumableItems::ConsumableItemGlowHelper;
using ConsumableItems::ConsumableItemView;

Engine::UI::RectTransform* BusinessCompleteUI::RectTransform() const {
  return dynamic_cast<Engine::UI::RectTransform*>(transform());
}

void BusinessCompleteUI::OnDestroy() {
  fadeTween.Kill(false);
  rebuildTween.Kill(false);
  if (hooked_ && applyButton) applyButton->onClick.RemoveListener(this, &BusinessCompleteUI::ApplyButton_OnClick);
}

void BusinessCompleteUI::Initialize(const ::Core::Businesses::CompletedBusinessData& completed) {
  // The provider redraws one window for every completion it is handed: hooked once.
  if (!hooked_ && applyButton) applyButton->onClick.AddListener(this, &BusinessCompleteUI::ApplyButton_OnClick);
  hooked_ = true;
  consumableItems = completed.consumableItems;
  unlockedBusinesses = completed.unlockedBusinesses;
  const auto* business = completed.completedBusiness.get();
  SetCompletedBusinessName(business ? business->businessTitle : std::string());
  SetCompletedBusinessSprite(business ? BusinessItemBar::IconSprite(business->businessIcon) : nullptr);
  MakeItems(consumableItemsLayout.get(), consumableItemBarPrefab, consumableItems.size(), consumableItemBars);
  MakeItems(businessItemsLayout.get(), businessItemBarPrefab, unlockedBusinesses.size(), businessItemBars);
  for (size_t i = 0; i < consumableItemBars.size(); ++i) {
    auto& card = consumableItemBars[i];
    if (!card) continue;
    card->Initialize(consumableItems[i].get());
    Engine::Ptr<ConsumableItemGlowHelper> glow;
    if (card->TryGetItemHelper(glow)) glow->Enable();
  }
  for (size_t i = 0; i < businessItemBars.size(); ++i) {
    const auto* unlocked = unlockedBusinesses[i].get();
    if (businessItemBars[i] && unlocked)
      businessItemBars[i]->Redraw(unlocked->businessTitle, BusinessItemBar::IconSprite(unlocked->businessIcon));
  }
}

template <class Item>
void BusinessCompleteUI::MakeItems(Engine::UI::LayoutGroup* layout, const Engine::Template& prefab, size_t count,
                                   std::vector<Engine::Ptr<Item>>& items) {
  items.clear();
  if (!layout) return;
  Engine::Transform* parent = layout->transform();
  for (int i = parent->childCount() - 1; i >= 0; --i) {
    Engine::GameObject* child = parent->GetChild(i)->gameObject();
    // Off the layout at once, so the copies below are its only children this frame.
    child->transform()->SetParent(nullptr, false);
    Engine::Object::Destroy(child);
  }
  for (size_t i = 0; i < count; ++i) {
    auto copy = Engine::Instantiate(prefab, parent);
    items.push_back(copy ? copy->template GetComponent<Item>() : Engine::Ptr<Item>());
  }
}

void BusinessCompleteUI::Show() {
  if (content) fadeTween = ::Extensions::Show(*content, kShowFadeTime);
  Engine::Haptics::Medium();
  if (businessItemsLayout) ::Extensions::Rebuild(*businessItemsLayout);
  if (consumableItemsLayout) ::Extensions::Rebuild(*consumableItemsLayout);
  rebuildTween.Kill(false);
  Engine::Ptr<BusinessCompleteUI> self(this);
  rebuildTween = Engine::Tweening::DOVirtual::DelayedCall(kCardsRebuildDelay, [self] {
    if (!self) return;
    for (auto& card : self->consumableItemBars)
      if (card) card->Rebuild(false);
  });
}

void BusinessCompleteUI::Hide(std::function<void()> onEnd) {
  if (!content) {
    if (onEnd) onEnd();
    return;
  }
  fadeTween = ::Extensions::Hide(*content, std::move(onEnd), kHideFadeTime, kHideDelay);
}

void BusinessCompleteUI::Interrupted() {
  if (content) content->gameObject()->SetActive(false);
}

bool BusinessCompleteUI::IsShown() const { return content && content->gameObject()->activeSelf(); }

void BusinessCompleteUI::SetCompletedBusinessName(const std::string& name) {
  if (completedBusinessNameText) completedBusinessNameText->SetText(name);
}

void BusinessCompleteUI::SetCompletedBusinessSprite(std::shared_ptr<const Engine::Rendering::Sprite> sprite) {
  if (completedBusinessImage) completedBusinessImage->SetSprite(std::move(sprite));
}

void BusinessCompleteUI::ApplyButton_OnClick() {
  // The fade-out stops interaction at once: a second press while it runs hides nothing twice.
  if (!IsShown() || (content && !content->interactable())) return;
  Providers::BusinessCompleteUIProvider::Hide();
  Engine::Haptics::Light();
  ::Audio::AudioExtensions::Play(buttonClickSounds);
}

}  // namespace Core::UI
