#pragma once
// A beauty-salon customer's hair: on every spawn a cut, a random start colour and no varnish; the
// salon's steps then cut it, dye it and varnish it. Everything acts on the model's hair part.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/Core/Characters/PersonType.h"
#include "game/Core/InteractableItems/ItemType.h"
#include "game/Core/Skins/SkinPartData.h"

namespace Core::Characters {
class SkinPartHolder;
}
namespace Core::Characters::Actors {
class Actor;
}

namespace Core::Characters::Actors::Helpers {

struct HairCutChangePart {
  PersonType heroType = PersonType::Male;
  // The hair before the cut.
  Engine::Ptr<SkinPartData> inputHair;
  // What the cut may turn it into.
  std::vector<Engine::Ptr<SkinPartData>> randomOutputHair;
};

struct HairPaintChangePart {
  ::ItemType dyeType = ::ItemType::None;
  std::vector<Engine::Color> randomMaterialColors;
};

class BS_ActorHairHelper : public Engine::Behaviour {
 public:
  std::vector<Engine::Color> startHairColors;
  std::vector<HairCutChangePart> hairCutSettings;
  std::vector<HairPaintChangePart> hairPaintSettings;
  float hairVarnishSmoothnessValue = 0.8f;
  Engine::Ptr<Actor> actor;
  std::string shaderColorKey = "_Color";
  std::string shaderSmoothnessKey = "_Glossiness";

  virtual void Actor_OnInited();
  virtual void HairCut(bool isChangeMaterials);
  virtual void HairPaint(::ItemType dyeType);

  void PaintHair(const Engine::Color& color);
  void HairVarnish(float targetValue);
  void HairVarnish() { HairVarnish(hairVarnishSmoothnessValue); }

  void Awake() override;
  void OnDestroy() override;

 protected:
  SkinPartHolder* HairHolder() const;
  // The setting a cut applies: same person type and current hair, else same person type, else any.
  const HairCutChangePart* FindCutSetting() const;
};

}  // namespace Core::Characters::Actors::Helpers
