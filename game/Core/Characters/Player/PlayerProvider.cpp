#include "game/Core/Characters/Player/PlayerProvider.h"

#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Infrastructure::Services {

void PlayerProvider::OnServiceCreated() { Service::SetTo(globalData); }

std::shared_ptr<Engine::Rendering::Sprite> PlayerProvider::GetCharacterIcon() const {
  return globalData->saveData->selectedPerson.value() == PersonType::Male ? maleIcon : femaleIcon;
}

}  // namespace Infrastructure::Services
