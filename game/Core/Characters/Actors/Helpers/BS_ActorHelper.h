#pragma once
// A beauty-salon customer's helper: besides the progress bar and carried item, the two look
// components the salon's steps recolour, cut and varnish.
#include "game/Core/Characters/Actors/Helpers/BS_ActorBodyHelper.h"
#include "game/Core/Characters/Actors/Helpers/BS_ActorHairHelper.h"
#include "game/Core/Characters/Actors/Helpers/ItemActorHelper.h"

namespace Core::Characters::Actors::Helpers {

class BS_ActorHelper : public ItemActorHelper {
 public:
  Engine::Ptr<Helpers::BS_ActorHairHelper> hairHelper;
  Engine::Ptr<Helpers::BS_ActorBodyHelper> bodyHelper;

  Helpers::BS_ActorHairHelper* BS_ActorHairHelper() const { return hairHelper.get(); }
  void SetBS_ActorHairHelper(Helpers::BS_ActorHairHelper* value) { hairHelper = value; }
  Helpers::BS_ActorBodyHelper* BS_ActorBodyHelper() const { return bodyHelper.get(); }
  void SetBS_ActorBodyHelper(Helpers::BS_ActorBodyHelper* value) { bodyHelper = value; }
};

}  // namespace Core::Characters::Actors::Helpers
