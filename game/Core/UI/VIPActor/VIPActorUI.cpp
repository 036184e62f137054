/*
 * Drives the VIP popup from its three buttons. Apply leads to a rewarded ad and gem apply to a gem
 * payment, and both end in Admit, which runs the callback given to Init and has the provider
 * destroy the popup. Close only hides it. Visibility is switched on the content object, so the
 * component itself stays active between offers.
 */
#include "game/Core/UI/VIPActor/VIPActorUI.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/UI/RvBoosts/RvOfferButtons.h"
#include "game/Core/UI/UIProvider/VIPActorOfferUIProvider.h"
#include "game/Core/UI/_Main/UIRoot.h"
#include "sdk/Orvanta.h"

namespace Core::UI {

Engine::UI::RectTransform* VIPActorUI::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void VIPActorUI::ManualAwake() {
  // Keeps a repeated awake from adding the listeners twice; OnDestroy resets the flag after
  // removing them.
  if (!hooked_) {
    hooked_ = true;
    if (applyButton) applyButton->onClick.AddListener(this, &VIPActorUI::ApplyButton_OnClick);
    if (gemApplyButton) gemApplyButton->onClick.AddListener(this, &VIPActorUI::GemApplyButton_OnClick);
    if (closeButton) closeButton->onClick.AddListener(this, &VIPActorUI::CloseButton_OnClick);
  }
  if (content) content->SetActive(false);
}

void VIPActorUI::OnDestroy() {
  if (!hooked_) return;
  if (applyButton) applyButton->onClick.RemoveListener(this, &VIPActorUI::ApplyButton_OnClick);
  if (gemApplyButton) gemApplyButton->onClick.RemoveListener(this, &VIPActorUI::GemApplyButton_OnClick);
  if (closeButton) closeButton->onClick.RemoveListener(this, &VIPActorUI::CloseButton_OnClick);
  hooked_ = false;
}

void VIPActorUI::Init(std::function<void(bool)> onRvCallback, std::shared_ptr<const Engine::UI::Sprite> sprite) {
  onRvButtonClickCallback = std::move(onRvCallback);
  Redraw(std::move(sprite));
}

void VIPActorUI::Redraw(std::shared_ptr<const Engine::UI::Sprite> sprite) {
  if (actorIcon) actorIcon->SetSprite(std::move(sprite));
}

void VIPActorUI::Show() {
  RvOfferButtons::SetupButtons(applyButton.get(), gemApplyButton.get(), rvButtonSavedPosition);
  if (content) content->SetActive(true);
  Orvanta::RewardedButtonActive(kPlacement);
  // Paired with RemoveConfiguration in Hide, so the popup's configuration counts only while it is
  // shown.
  UIRoot::AddConfiguration(this);
}

void VIPActorUI::Hide() {
  if (content) content->SetActive(false);
  UIRoot::RemoveConfiguration(this);
}

void VIPActorUI::ApplyButton_OnClick() {
  // The ad's result can arrive after the popup is gone, so the callback tests this handle. An
  // unrewarded ad changes nothing and leaves the offer open.
  Engine::Ptr<VIPActorUI> self(this);
  RvOfferButtons::TryShowRewarded(kPlacement, applyButton.get(), [self](bool rewarded) {
    if (rewarded && self) self->Admit();
  });
  RvOfferButtons::PlayClick();
  Engine::Haptics::Light();
}

void VIPActorUI::GemApplyButton_OnClick() {
  RvOfferButtons::PlayClick();
  Engine::Haptics::Light();
  Engine::Ptr<VIPActorUI> self(this);
  // A popup gone meanwhile takes nothing: there is no visitor left to admit.
  RvOfferButtons::PayWithGems([self] {
    if (!self) return;
    RvOfferButtons::RemoveSkipGems(kPlacement);
    self->Admit();
  });
}

void VIPActorUI::Admit() {
  // Runs a copy, so the function stays alive even if the call replaces the stored callback or
  // drops the popup.
  if (auto admit = onRvButtonClickCallback) admit(true);
  // Destroys this popup as well, so it has to be the last step, with no member used after it.
  Providers::VIPActorOfferUIProvider::HideAll();
}

// Calls no callback and keeps the HUD button, so the offer stays open until its time runs out.
void VIPActorUI::CloseButton_OnClick() { Providers::VIPActorOfferUIProvider::Hide(); }

}  // namespace Core::UI
