#pragma once
// The player's own look on a model: the saved skin for the saved person, then each equipped
// accessory in the order equipped, so the last one of a kind shows. The hero, the wardrobe's
// preview and a costume area that gives the look back all dress a model this way.
namespace Engine {
class Object;
}
namespace Core::Characters {
class CharacterModel;
}
namespace Infrastructure::Services {
class GlobalData;
}
class AllSkinsData;

namespace Core::Wardrobe::PlayerLook {

// A saved id that names no skin or accessory is logged against `context` and skipped.
void ApplySkin(Core::Characters::CharacterModel& model, const AllSkinsData& skins,
               const ::Infrastructure::Services::GlobalData& globalData, const Engine::Object* context);
void ApplyAccessories(Core::Characters::CharacterModel& model, const AllSkinsData& skins,
                      const ::Infrastructure::Services::GlobalData& globalData, const Engine::Object* context);
inline void Apply(Core::Characters::CharacterModel& model, const AllSkinsData& skins,
                  const ::Infrastructure::Services::GlobalData& globalData, const Engine::Object* context) {
  ApplySkin(model, skins, globalData, context);
  ApplyAccessories(model, skins, globalData, context);
}

}  // namespace Core::Wardrobe::PlayerLook
