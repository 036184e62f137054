#pragma once
// A business's name sign: the player types the name in the naming window; it is saved, shown and
// starts the sign's upgradable stuff.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/data/Json.h"
#include "engine/ui/Text.h"
#include "game/Core/Businesses/UpgradableStuff.h"

namespace Core::Locations {

class NameBoard : public Engine::Behaviour {
 public:
  struct SaveData {
    std::string name;
    ENGINE_JSON_FIELDS(SaveData, name)
  };

  Engine::Ptr<Engine::UI::Text> signboardText;
  Engine::Ptr<::Core::UpgradableStuff> upgradable;
  std::string uniqueID;
  std::vector<std::string> randomNames{"My Business"};
  SaveData saveData;
  Engine::Event<const std::string&> OnNameChanged;

  ::Core::UpgradableStuff* Upgradable() const { return upgradable.get(); }
  void ChangeText();
  void SetText(const std::string& text);
  void Load();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void BusinessName_OnHide(const std::string& text);
};

}  // namespace Core::Locations
