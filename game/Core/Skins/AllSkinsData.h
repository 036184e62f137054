#pragma once
// Every skin the game knows: the hero, the customers and the wardrobe look skins up here.
#include "engine/core/DataAsset.h"
#include "game/Infrastructure/Services/IService.h"

class AllSkinsData : public Engine::DataAsset, public ::Infrastructure::Services::IService {
 public:
  void OnServiceCreated() override {}
};
