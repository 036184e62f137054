#pragma once
// A VIP's hair: it arrives uncut, and a later cut gives it the VIP's own colour unless it was dyed
// first.
#include "game/Core/Characters/Actors/Helpers/BS_ActorHairHelper.h"

namespace Core::Characters::Actors::Helpers {

class BS_VIPActorHairHelper : public BS_ActorHairHelper {
 public:
  Engine::Color onCutColor;
  bool isPaintHair = false;

  void Actor_OnInited() override;
  void HairCut(bool isChangeMaterials) override;
  void HairPaint(::ItemType dyeType) override;
  // Puts back the uncut hair of a random setting, with its materials.
  virtual void HairCut();
};

}  // namespace Core::Characters::Actors::Helpers
