#pragma once
// Hears every change of the player's saved look: the equipped skin, the person and the equipped
// accessories. Whatever shows the player's look listens through one of these.
#include <functional>

#include "engine/core/Core.h"
#include "engine/core/Event.h"

namespace Infrastructure::Services {
class GlobalData;
}

namespace Core::Wardrobe {

class PlayerLookChanges {
 public:
  PlayerLookChanges() = default;
  PlayerLookChanges(const PlayerLookChanges&) = delete;
  PlayerLookChanges& operator=(const PlayerLookChanges&) = delete;
  ~PlayerLookChanges() { Stop(); }

  // Listening again starts over, after every listener that came in between.
  void Listen(::Infrastructure::Services::GlobalData* globalData, std::function<void()> onChange);
  // Nothing when not listening, or once the saved data is gone.
  void Stop();
  bool IsListening() const { return skin != 0; }

 private:
  Engine::Ptr<::Infrastructure::Services::GlobalData> data;
  Engine::SubscriptionId skin = 0;
  Engine::SubscriptionId person = 0;
  Engine::SubscriptionId accessories = 0;
};

}  // namespace Core::Wardrobe
