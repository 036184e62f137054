#pragma once
// The base of every vehicle that drives routes of the road graph: its events, its move
// controller and the move flag that crossings switch.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/Core/TrafficSystem/Cars/MoveDirection.h"

namespace Core::TrafficSystem {

class CarMoveControllerBase;
class PathNode;

class CarBase : public Engine::Behaviour {
 public:
  Engine::Event<CarBase*> OnInitialized;
  Engine::Event<CarBase*> OnDespawn;
  Engine::Event<MoveDirection> OnStartMove;
  Engine::Event<MoveDirection> OnStopMove;

  Engine::Ptr<CarMoveControllerBase> moveController;
  // The visual body; its position is the vehicle's centre of mass.
  Engine::Ptr<Engine::Transform> gfx;

  // Cleared and set by crossings only: the vehicle itself never resets it, not even in its pool.
  bool IsCanMove() const { return isCanMove_; }
  void SetIsCanMove(bool value) { isCanMove_ = value; }
  Engine::Vector3 CenterMass() const;

  // The editor's wiring: the move controller from the children.
  virtual void OnValidate();
  virtual void Init();
  // Back to the pool at once.
  virtual void Despawn();
  // Drives the route; OnStopMove and then the callback when it has been driven. Without a stop
  // point the route is driven to its end.
  virtual void MoveByPathForward(const std::vector<PathNode*>& path, std::function<void()> callback,
                                 const Engine::Transform* stopPoint = nullptr);
  // Drives each node's path from its end to its start, in list order.
  virtual void MoveByPathBackward(const std::vector<PathNode*>& path, std::function<void()> callback);
  // Halts the drive: no event, no callback.
  virtual void StopMoveByPath();
  virtual bool IsMovementAvailable() const { return isCanMove_; }

  void InvokeOnInitialized() { OnInitialized.Invoke(this); }
  void InvokeOnDespawn(CarBase* vehicle) { OnDespawn.Invoke(vehicle); }
  void InvokeOnStartMove(MoveDirection direction) { OnStartMove.Invoke(direction); }
  void InvokeOnStopMove(MoveDirection direction) { OnStopMove.Invoke(direction); }

  void Awake() override;

 private:
  bool isCanMove_ = true;
};

}  // namespace Core::TrafficSystem
