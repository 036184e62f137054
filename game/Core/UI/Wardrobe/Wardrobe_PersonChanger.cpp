#include "game/Core/UI/Wardrobe/Wardrobe_PersonChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/AudioService.h"
#include "game/Core/UI/UIProvider/Wardrobe_UIProvider.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::Wardrobe {

void Wardrobe_PersonChanger::Awake() {
  ::Infrastructure::Services::Service::SetTo(globalData);
  if (globalData) selectedPersonType = globalData->saveData->selectedPerson.value();
  if (changeButton) changeButton->onClick.AddListener(this, &Wardrobe_PersonChanger::ChangeButton_OnClick);
}

void Wardrobe_PersonChanger::OnDestroy() {
  iconTween.Kill(false);
  arrowsTween.Kill(false);
  if (changeButton) changeButton->onClick.RemoveListener(this, &Wardrobe_PersonChanger::ChangeButton_OnClick);
}

void Wardrobe_PersonChanger::PlayToggleSound() {
  if (toggleSounds.empty()) return;
  const int pick = Engine::Random::presentation().Range(0, static_cast<int>(toggleSounds.size()));
  ::Infrastructure::Services::AudioService::PlaySound(toggleSounds[static_cast<size_t>(pick)], nullptr);
}

void Wardrobe_PersonChanger::ChangeButton_OnClick() {
  PlayToggleSound();
  selectedPersonType = selectedPersonType == PersonType::Male ? PersonType::Female : PersonType::Male;
  Providers::Wardrobe_UIProvider::Wardrobe_PersonChangeRequest.Invoke(selectedPersonType);
  for (const auto& data : personIconsData) {
    if (data.personType != selectedPersonType) continue;
    if (largeIcon) largeIcon->SetSprite(data.largeIconSprite);
    if (smallIcon) smallIcon->SetSprite(data.smallIconSprite);
    break;
  }
  Punch(iconTween, changeButton ? changeButton->transform() : nullptr, iconShakePreset);
  Punch(arrowsTween, arrowsParent.get(), arrowsShakePreset);
}

void Wardrobe_PersonChanger::Punch(Engine::Tweening::Tween& running, Engine::Transform* target,
                                   const ::Core::Interactions::DoShakePreset& preset) {
  running.Kill(true);
  if (!target) return;
  running = Engine::Tweening::DOPunchScale(*target, preset.strength, preset.duration, 10, 1.0f).SetEase(preset.easing);
}

}  // namespace Core::UI::Wardrobe
