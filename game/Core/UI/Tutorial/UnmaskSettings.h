#pragma once
// How a tutorial step's overlay looks and what it uncovers; authored on the steps that show it.
#include <memory>

#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "game/Core/UI/Tutorial/UnmaskTargetProvider.h"

namespace Core::UI {

struct UnmaskSettings {
  bool disablePlayerInput = false;
  bool withBackground = true;
  float backgroundAlpha = 0.9f;
  float backgroundVerticalOffset = 0.0f;
  bool withSprite = false;
  std::shared_ptr<const Engine::Rendering::Sprite> maskSprite;
  // Of the mask and of the target frame.
  Engine::Vector2 maskSize{100.0f, 100.0f};
  float slicePixelPerUnit = 1.0f;
  bool withHand = false;
  Engine::Vector3 handRotation{0.0f};
  Engine::Vector2 handOffsetFromTarget{0.0f};
  // Asked instead of `target` when set.
  bool withTargetProvider = false;
  Engine::Ptr<Engine::Transform> target;
  Engine::Ptr<UnmaskTargetProvider> targetProvider;
  bool withExtraPrefab = false;
  Engine::Template extraPrefab;
};

}  // namespace Core::UI
