/*
 * Keeps a gem-price panel over a world position and handles its button. Init stores the anchor,
 * price and callback; Show starts a per-frame follow loop and a fade, and Hide reverses both. A
 * press either pays at once or goes through the gem offer, and both ways end in PayAndApply.
 */
#include "game/Core/UI/Businesses/CompleteSpendAreaUI.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/dotnet/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/Camera/CameraController.h"
#include "game/Core/Requirements/CurrencyRequirement.h"
#include "game/Core/UI/Shop/ShopUIProvider.h"
#include "game/Infrastructure/Currency/CurrencyDataStore.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI {

using ::Infrastructure::Currencies::CurrencyDataStore;
using ::Infrastructure::Currencies::CurrencyType;
using ::Infrastructure::Services::Service;

Engine::UI::RectTransform* CompleteSpendAreaUI::RectTransform() const {
  if (!myRectTransform) myRectTransform = Engine::Ptr<Engine::UI::RectTransform>(dynamic_cast<Engine::UI::RectTransform*>(transform()));
  return myRectTransform.get();
}

void CompleteSpendAreaUI::ManualAwake() {
  // Without a camera controller mainCamera stays empty, and the follow loop then leaves the panel
  // where it is.
  if (Service::Has<::Infrastructure::Services::CameraController>())
    mainCamera = Service::Get<::Infrastructure::Services::CameraController>()->MainCamera();
  if (applyButton) applyButton->onClick.AddListener(this, &CompleteSpendAreaUI::ApplyButton_OnClick);
  if (content) content->SetAlpha(0.0f);
}

void CompleteSpendAreaUI::OnDestroy() {
  fadeTween.Kill(false);
  if (applyButton) applyButton->onClick.RemoveListener(this, &CompleteSpendAreaUI::ApplyButton_OnClick);
}

void CompleteSpendAreaUI::Init(Engine::Transform* anchor, uint64_t cost, std::function<void()> onApply) {
  positionTarget = anchor;
  gemCost = cost;
  OnApplyButtonClickEvent = std::move(onApply);
  if (gemCostText) gemCostText->SetText(Engine::Format(gemCostTextFormat, cost));
  if (currencyRequirement) currencyRequirement->requiredCurrency = {CurrencyType::Gem, cost};
}

Engine::Routine CompleteSpendAreaUI::UpdateUIPosition() {
  // The loop has no exit of its own: Hide or the next Show stops it. The handles are tested again
  // each frame, so an anchor that is missing for a while only pauses the movement.
  while (true) {
    if (content && positionTarget && mainCamera)
      content->transform()->SetPosition(mainCamera->WorldToScreenPoint(positionTarget->position()));
    co_await Engine::NextFrame{};
  }
}

void CompleteSpendAreaUI::Show() {
  // Stopping the earlier loop first keeps repeated Shows from running several at once.
  StopCoroutine(updateUIPositionRoutine);
  updateUIPositionRoutine = StartCoroutine(UpdateUIPosition());
  if (!content) return;
  fadeTween.Kill(false);
  content->gameObject()->SetActive(true);
  // The panel catches touches from the start of the fade, but becomes interactable only at its
  // end, 0.5 s later.
  content->SetBlocksRaycasts(true);
  Engine::Ptr<Engine::UI::CanvasGroup> group = content;
  fadeTween = Engine::UI::DOFade(*content, 1.0f, kFadeTime).OnComplete([group] {
    if (group) group->SetInteractable(true);
  });
}

void CompleteSpendAreaUI::Hide() {
  StopCoroutine(updateUIPositionRoutine);
  if (!content) return;
  // Has to precede the new fade: a fade-in left running would make the panel interactable again on
  // completion.
  fadeTween.Kill(false);
  // Switched off at once, so the button can't be pressed during the fade-out, while raycasts stay
  // blocked until it ends.
  content->SetInteractable(false);
  Engine::Ptr<Engine::UI::CanvasGroup> group = content;
  fadeTween = Engine::UI::DOFade(*content, 0.0f, kFadeTime).OnComplete([group] {
    if (!group) return;
    group->SetBlocksRaycasts(false);
    group->gameObject()->SetActive(false);
  });
}

void CompleteSpendAreaUI::ApplyButton_OnClick() {
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
  Engine::Haptics::Light();
  auto* money = Service::Get<CurrencyDataStore>();
  // An exact balance is enough: with a price of 30, 30 gems pay directly and 29 open the offer.
  if (money->GetValue(CurrencyType::Gem) >= gemCost) {
    PayAndApply();
    return;
  }
  // The answer may arrive after the panel is gone, so the callback holds a handle and tests it. It
  // reads gemCost at that time, so a later Init's price would apply.
  Engine::Ptr<CompleteSpendAreaUI> self(this);
  Providers::ShopUIProvider::InitGemOfferUI(gemCost, [self](bool bought) {
    // A pack smaller than the price answers true too: the area is paid only once the balance covers it.
    if (!bought || !self) return;
    if (Service::Get<CurrencyDataStore>()->GetValue(CurrencyType::Gem) >= self->gemCost) self->PayAndApply();
  });
  Providers::ShopUIProvider::ShowGemOfferUI();
}

void CompleteSpendAreaUI::PayAndApply() {
  auto* money = Service::Get<CurrencyDataStore>();
  // Nothing is checked here; both callers compare the balance with gemCost just before. The gems
  // are taken before the callback runs.
  money->Remove(CurrencyType::Gem, gemCost, kSpendPlace);
  if (OnApplyButtonClickEvent) OnApplyButtonClickEvent();
}

}  // namespace Core::UI
