#pragma once
// Turns a walk to a point into joystick positions: plans a navigation-mesh path, pushes the stick
// toward the next corner the body has not reached (read against the camera's yaw, as the hero's
// legs read it) and eases off over the last metre. Without a path it heads straight for the point.
#include <utility>
#include <vector>

#include "engine/math/Vector.h"

namespace App {

class PathSteering {
 public:
  // A corner this close on the ground counts as reached.
  static constexpr float kCornerReach = 0.35f;
  // The path is planned again this often, and whenever the goal moves this far.
  static constexpr double kReplanSeconds = 3.0;
  static constexpr float kGoalMoved = 0.5f;

  // A box on the ground a walk goes around rather than through (another building's doorway, which
  // would load its business as the body passes): its corners, heights ignored.
  struct KeepOut {
    Engine::Vector3 min{0.0f};
    Engine::Vector3 max{0.0f};
  };
  // How far outside a box the way around it passes, and how close to it a leg may come.
  static constexpr float kKeepOutMargin = 0.9f;
  static constexpr float kKeepOutClearance = 0.45f;

  Engine::Vector2 Steer(const Engine::Vector3& from, const Engine::Vector3& to, float cameraYaw, double now);
  void Reset() { corners.clear(); }
  // The boxes the next walks keep out of; the path is planned again.
  void SetKeepOut(std::vector<KeepOut> boxes) {
    keepOut = std::move(boxes);
    corners.clear();
  }

  // The corners still ahead, the goal last.
  const std::vector<Engine::Vector3>& Corners() const { return corners; }
  // Distance on the ground, heights ignored.
  static float FlatDistance(Engine::Vector3 a, Engine::Vector3 b);
  // The stick that walks the direction (on the ground, any length up to 1) with the camera at the yaw.
  static Engine::Vector2 StickToward(Engine::Vector3 direction, float cameraYaw);

 private:
  void Plan(const Engine::Vector3& from, const Engine::Vector3& to, double now);
  // Adds corners around every box a leg of the path would cross.
  void Detour(const Engine::Vector3& from);

  std::vector<KeepOut> keepOut;

  std::vector<Engine::Vector3> corners;
  Engine::Vector3 plannedGoal{0.0f};
  double replanAt = 0.0;
};

}  // namespace App
