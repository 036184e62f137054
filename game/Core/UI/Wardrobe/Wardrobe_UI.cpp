#include "game/Core/UI/Wardrobe/Wardrobe_UI.h"

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/UITweens.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/UIProvider/Wardrobe_UIProvider.h"
#include "game/Core/UI/Wardrobe/Wardrobe_ItemsPanel.h"
#include "game/Infrastructure/Services/AdsProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::Wardrobe {

using ::Infrastructure::Services::AudioService;
using ::Infrastructure::Services::Service;

Engine::UI::RectTransform* Wardrobe_UI::RectTransform() const { return dynamic_cast<Engine::UI::RectTransform*>(transform()); }

void Wardrobe_UI::Init() {
  Service::SetTo(globalData);
  // A window initialised again while it shows stays shown: its close button is the way out.
  const bool shown = content && content->gameObject()->activeSelf();
  if (content) content->gameObject()->SetActive(true);
  for (const auto& panel : itemsPanels)
    if (panel) panel->Init();
  if (content) content->gameObject()->SetActive(shown);
  if (selectedPanel) selectedPanel->Select();
  if (listening) return;
  listening = true;
  if (closeButton) closeButton->onClick.AddListener(this, &Wardrobe_UI::CloseButton_OnClick);
  for (const auto& panel : itemsPanels)
    if (panel) panel->OnSelectButtonPressed.Add(this, &Wardrobe_UI::Panel_OnSelectButtonPressed);
}

void Wardrobe_UI::SubscribePerson(bool subscribe) {
  if (!globalData || personSubscribed == subscribe) return;
  personSubscribed = subscribe;
  auto& person = globalData->saveData->selectedPerson.OnValueChanged;
  if (subscribe) {
    person.Add(this, &Wardrobe_UI::GlobalData_OnPersonChanged);
  } else {
    person.Remove(this, &Wardrobe_UI::GlobalData_OnPersonChanged);
  }
}

void Wardrobe_UI::RedrawPanels() {
  for (const auto& panel : itemsPanels)
    if (panel) panel->Redraw();
}

void Wardrobe_UI::Show() {
  SubscribePerson(true);
  RedrawPanels();
  if (isDisplayed || !content) return;
  isDisplayed = true;
  fadeTween.Kill(false);
  content->SetAlpha(0.0f);
  content->SetInteractable(true);
  content->SetBlocksRaycasts(true);
  content->gameObject()->SetActive(true);
  fadeTween = Engine::UI::DOFade(*content, 1.0f, kFadeTime);
  AudioService::GameSoundsOff();
  ::Infrastructure::Services::AdsProvider::IsInterstitialForceDisabled = true;
}

void Wardrobe_UI::Hide(std::function<void()> onAnimationEndCallback) {
  SubscribePerson(false);
  if (!isDisplayed || !content) return;
  AudioService::GameSoundsOn();
  fadeTween.Kill(false);
  Engine::Ptr<Wardrobe_UI> self(this);
  fadeTween = Engine::UI::DOFade(*content, 0.0f, kFadeTime)
                  .SetDelay(kHideDelay)
                  .OnComplete([self, callback = std::move(onAnimationEndCallback)] {
                    if (!self) return;
                    if (self->content) {
                      self->content->SetInteractable(false);
                      self->content->SetBlocksRaycasts(false);
                      self->content->gameObject()->SetActive(false);
                    }
                    self->isDisplayed = false;
                    if (callback) callback();
                  });
}

void Wardrobe_UI::EnableContentRebuild() {
  if (content) content->gameObject()->SetActive(true);
}

void Wardrobe_UI::DisableContentRebuild() {
  if (content) content->gameObject()->SetActive(false);
}

void Wardrobe_UI::CloseButton_OnClick() {
  Providers::Wardrobe_UIProvider::MainUI_Hide();
  Engine::Haptics::Light();
  AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
}

void Wardrobe_UI::Panel_OnSelectButtonPressed(Wardrobe_ItemsPanel* panel) {
  if (selectedPanel) selectedPanel->Unselect();
  selectedPanel = Engine::Ptr<Wardrobe_ItemsPanel>(panel);
  if (selectedPanel) selectedPanel->Select();
}

void Wardrobe_UI::GlobalData_OnPersonChanged(PersonType /*person*/) { RedrawPanels(); }

void Wardrobe_UI::OnDestroy() {
  fadeTween.Kill(false);
  SubscribePerson(false);
  if (!listening) return;
  if (closeButton) closeButton->onClick.RemoveListener(this, &Wardrobe_UI::CloseButton_OnClick);
  for (const auto& panel : itemsPanels)
    if (panel) panel->OnSelectButtonPressed.Remove(this, &Wardrobe_UI::Panel_OnSelectButtonPressed);
}

}  // namespace Core::UI::Wardrobe
