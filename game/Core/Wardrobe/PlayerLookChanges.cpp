#include "game/Core/Wardrobe/PlayerLookChanges.h"

#include <string>
#include <vector>

#include "game/Infrastructure/Services/SLS/GlobalData.h"

namespace Core::Wardrobe {

void PlayerLookChanges::Listen(::Infrastructure::Services::GlobalData* globalData, std::function<void()> onChange) {
  Stop();
  if (!globalData || !onChange) return;
  data = Engine::Ptr<::Infrastructure::Services::GlobalData>(globalData);
  auto& save = *globalData->saveData;
  skin = save.playerEquippedSkin.OnValueChanged.Add([onChange](std::string) { onChange(); });
  person = save.selectedPerson.OnValueChanged.Add([onChange](PersonType) { onChange(); });
  accessories = save.playerEquippedAccessories.OnCollectionChanged.Add([onChange](std::vector<std::string>&) { onChange(); });
}

void PlayerLookChanges::Stop() {
  if (data) {
    auto& save = *data->saveData;
    save.playerEquippedSkin.OnValueChanged.Remove(skin);
    save.selectedPerson.OnValueChanged.Remove(person);
    save.playerEquippedAccessories.OnCollectionChanged.Remove(accessories);
  }
  data = {};
  skin = person = accessories = 0;
}

}  // namespace Core::Wardrobe
