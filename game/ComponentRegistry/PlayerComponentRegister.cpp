#include "game/ComponentRegistry/PlayerComponentRegister.h"

#include "game/Core/Characters/Hero.h"

namespace Core::ComponentRegistry {

Engine::Component* PlayerComponentRegister::ReceiveRegistrationComponent() { return player.get(); }

}  // namespace Core::ComponentRegistry
