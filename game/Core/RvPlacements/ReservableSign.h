#pragma once
// The sign over a place that marks it as reserved for a VIP visitor. Its parts scale in when
// shown and out when hidden; it starts hidden.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Core::RvPlacements {

class ReservableSign : public Engine::Behaviour {
 public:
  static constexpr float kScaleTime = 0.5f;

  std::vector<Engine::Ptr<Engine::Transform>> reserveParts;
  // Each part's local scale when the sign was created: the size it shows at.
  std::vector<std::pair<Engine::Ptr<Engine::Transform>, Engine::Vector3>> startReservePartsScaleMap;

  virtual void Show();
  virtual void Hide();
  virtual void HideImmediately();

 protected:
  void Awake() override;
};

}  // namespace Core::RvPlacements
