#include "game/Core/Wardrobe/Wardrobe_ForceChangeSkin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Core/Characters/CharacterModel.h"
#include "game/Core/Characters/Player/Hero.h"
#include "game/Core/Characters/Player/PlayerEffects.h"
#include "game/Core/Skins/AllSkinsData.h"
#include "game/Core/Wardrobe/PlayerLook.h"
#include "game/Infrastructure/Services/SLS/GlobalData.h"
#include "game/Infrastructure/Services/Service.h"

namespace Core::Wardrobe {

using ::Core::Characters::Player::Hero;
using ::Infrastructure::Services::Service;

void Wardrobe_ForceChangeSkin::Awake() {
  Service::SetTo(globalData);
  Service::SetTo(allSkinsData);
  if (subscribed) return;
  subscribed = true;
  if (interactableArea) {
    interactableArea->OnEnterArea.Add(this, &Wardrobe_ForceChangeSkin::Area_OnEnterArea);
    interactableArea->OnExitArea.Add(this, &Wardrobe_ForceChangeSkin::Area_OnExitArea);
  }
  lookChanges.Listen(globalData.get(), [this] { ForceChangeSkin(); });
}

void Wardrobe_ForceChangeSkin::OnDestroy() {
  if (!subscribed) return;
  if (interactableArea) {
    interactableArea->OnEnterArea.Remove(this, &Wardrobe_ForceChangeSkin::Area_OnEnterArea);
    interactableArea->OnExitArea.Remove(this, &Wardrobe_ForceChangeSkin::Area_OnExitArea);
  }
  lookChanges.Stop();
}

Hero* Wardrobe_ForceChangeSkin::HeroOf(::Core::Interactions::InteractableArea::Character* character) {
  if (!character || !character->SceneObject()) return nullptr;
  return character->SceneObject()->GetComponent<Hero>().get();
}

void Wardrobe_ForceChangeSkin::PlayEffect() {
  if (!withVFX || !currentCharacter) return;
  if (auto* effects = currentCharacter->GetPlayerEffects()) effects->PlayChangeSkin();
}

void Wardrobe_ForceChangeSkin::ForceChangeSkin() {
  if (!currentCharacter || !globalData) return;
  auto* model = currentCharacter->Visual();
  const PersonType person = globalData->saveData->selectedPerson.value();
  PlayerSkinPreset* costume = nullptr;
  for (const auto& preset : skinPresets) {
    if (preset && preset->characterType == person) {
      costume = preset.get();
      break;
    }
  }
  if (!costume) {
    // An area authored without this person's costume leaves the look as it is.
    Engine::Log::Warning("The costume area '" + gameObject()->name() + "' has no costume for person " +
                             std::to_string(static_cast<int>(person)) + ".",
                         this);
    return;
  }
  PlayEffect();
  if (!model) return;
  model->SetSkin(*costume);
  if (!isOverrideAccessories && allSkinsData) PlayerLook::ApplyAccessories(*model, *allSkinsData, *globalData, this);
}

void Wardrobe_ForceChangeSkin::ForceResetSkin() {
  if (!currentCharacter || !globalData) return;
  PlayEffect();
  auto* model = currentCharacter->Visual();
  if (model && allSkinsData) PlayerLook::Apply(*model, *allSkinsData, *globalData, this);
}

void Wardrobe_ForceChangeSkin::Area_OnEnterArea(::Core::Interactions::InteractableArea::Character* character) {
  Hero* hero = HeroOf(character);
  if (!hero) return;
  currentCharacter = Engine::Ptr<Hero>(hero);
  // The hero re-dresses itself on the same changes; listening anew puts the costume after it.
  lookChanges.Listen(globalData.get(), [this] { ForceChangeSkin(); });
  ForceChangeSkin();
}

void Wardrobe_ForceChangeSkin::Area_OnExitArea(::Core::Interactions::InteractableArea::Character* character) {
  if (!HeroOf(character)) return;
  ForceResetSkin();
  currentCharacter = {};
}

}  // namespace Core::Wardrobe
