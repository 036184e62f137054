/*
 * Logs when the object is switched on or off and writes its transform in each Update. The two Text
 * overloads turn vectors and rotations into fixed-point text for that line.
 */
#include "game/Core/DeveloperTools/TransformLoger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/dotnet/Format.h"

namespace Core {

namespace {
std::string Text(const Engine::Vector3& v) { return Engine::Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z); }
// The components of a unit quaternion lie between -1 and 1, so small turns need five decimals to
// show; vectors make do with two, as in 1.239 to 1.24.
std::string Text(const Engine::Quaternion& q) {
  return Engine::Format("({0:F5}, {1:F5}, {2:F5}, {3:F5})", q.x, q.y, q.z, q.w);
}
}  // namespace

void TransformLoger::OnEnable() { Engine::Log::Info(gameObject()->name() + " enabled", this); }

void TransformLoger::OnDisable() { Engine::Log::Info(gameObject()->name() + " disabled", this); }

void TransformLoger::Update() {
  const auto* t = transform();
  Engine::Log::Info(Engine::Format("{0} position = {1}, rotation = {2}, scale = {3}", gameObject()->name(), Text(t->position()),
                                   Text(t->rotation()), Text(t->localScale())),
                    this);
}

}  // namespace Core
