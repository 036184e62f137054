#pragma once
// A character's body as others see it: one skin-part holder per part kind, the hand anchors that
// hold taken objects and the simple ground shadow. Skins are put in here; holders are shown and
// hidden, never created.
#include <map>
#include <vector>

#include "engine/core/Core.h"
#include "game/Core/Characters/SkinPartHolder.h"
#include "game/Core/Skins/SkinPartType.h"

class SkinData;
class SkinPreset;
class SkinPartData;
class AccessoriesData;

namespace Core::Characters {

class CharacterModel : public Engine::Behaviour {
 public:
  // Every holder among the model's children, inactive ones included.
  std::vector<Engine::Ptr<SkinPartHolder>> skinPartHolders;
  Engine::Ptr<Engine::GameObject> simpleShadow;
  Engine::Ptr<Engine::Transform> rightHand;
  Engine::Ptr<Engine::Transform> leftHand;
  // Built when the model wakes up; each kind once.
  std::map<SkinPartType, Engine::Ptr<SkinPartHolder>> skinPartsHoldersMap;

  Engine::Transform* RightHand() const { return rightHand.get(); }
  Engine::Transform* LeftHand() const { return leftHand.get(); }

  void Awake() override;

  // Holders whose kind the skin lacks are hidden.
  void SetSkin(const SkinData& skinData);
  // A fresh random pick of the preset.
  void SetSkin(SkinPreset& preset);
  // Only the preset's kinds change, with variants as authored; other holders keep what they show.
  void SetRandomSkin(const SkinPreset& preset);
  void SetSkinPart(const SkinPartData& part, bool isChangeMaterials);
  SkinPartHolder* GetSkitPartHolder(SkinPartType type) const;
  void SetAccessories(const AccessoriesData& accessory);
  // The saved equipped accessories, in order: the last one of a kind shows.
  void ShowAllAccessories();
  void HideAllAccessories();

  void HideFakeShadow() {
    if (simpleShadow) simpleShadow->SetActive(false);
  }
  void ShowFakeShadow() {
    if (simpleShadow) simpleShadow->SetActive(true);
  }

 private:
  void BuildMap();
};

}  // namespace Core::Characters
