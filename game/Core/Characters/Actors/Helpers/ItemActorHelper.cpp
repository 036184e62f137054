#include "game/Core/Characters/Actors/Helpers/ItemActorHelper.h"

#include "engine/core/GameObject.h"

namespace Core::Characters::Actors::Helpers {

void ItemActorHelper::Awake() {
  if (progressBar && progressBar->content) progressBar->content->gameObject()->SetActive(false);
}

}  // namespace Core::Characters::Actors::Helpers
