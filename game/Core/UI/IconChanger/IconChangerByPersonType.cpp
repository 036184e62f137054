/*
 * Looks up the sprite for the selected person in a list set on the component, once on enable and
 * again at each change of the saved value. The subscription lasts only while the component is
 * enabled.
 */
#include "game/Core/UI/IconChanger/IconChangerByPersonType.h"

#include "engine/core/GameObject.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::UI::IconChanger {

using ::Infrastructure::Services::GlobalData;
using ::Infrastructure::Services::Service;

void IconChangerByPersonType::Awake() {
  if (Service::Has<GlobalData>()) globalData = Engine::Ptr<GlobalData>(Service::Get<GlobalData>());
}

void IconChangerByPersonType::OnEnable() {
  if (!globalData) return;
  auto& person = globalData->saveData->selectedPerson;
  // Catches up with a choice made while the component was disabled.
  ShowFor(person.value());
  // The id check keeps a second enable from subscribing twice.
  if (!subscription_) subscription_ = person.OnValueChanged.Add([this](PersonType type) { ShowFor(type); }, this);
}

void IconChangerByPersonType::OnDisable() {
  if (subscription_ && globalData) globalData->saveData->selectedPerson.OnValueChanged.Remove(subscription_);
  subscription_ = 0;
}

void IconChangerByPersonType::OnValidate() {
  if (!targetIcon) targetIcon = GetComponentInChildren<Engine::UI::Image>(true);
}

void IconChangerByPersonType::ShowFor(PersonType personType) {
  if (!targetIcon) return;
  for (const auto& entry : characterIconData) {
    if (entry.personType != personType) continue;
    // The first matching entry wins if a person is listed twice.
    targetIcon->SetSprite(entry.icon);
    return;
  }
  // A person without an entry clears the image, so the previous person's icon does not linger.
  targetIcon->SetSprite(nullptr);
}

}  // namespace Core::UI::IconChanger
