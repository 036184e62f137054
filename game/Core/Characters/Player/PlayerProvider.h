#pragma once
// The player's portrait for screens such as the level-up: the icon of the selected person.
#include <memory>

#include "engine/core/DataAsset.h"
#include "engine/render/Sprite.h"
#include "game/Infrastructure/Services/IService.h"

namespace Infrastructure::Services {

class GlobalData;

class PlayerProvider : public Engine::DataAsset, public IService {
 public:
  std::shared_ptr<Engine::Rendering::Sprite> maleIcon;
  std::shared_ptr<Engine::Rendering::Sprite> femaleIcon;
  GlobalData* globalData = nullptr;

  void OnServiceCreated() override;
  // The male icon for a Male selected person, the female one otherwise.
  std::shared_ptr<Engine::Rendering::Sprite> GetCharacterIcon() const;
};

}  // namespace Infrastructure::Services
