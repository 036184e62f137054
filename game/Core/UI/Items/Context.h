#pragma once
// The widgets of a screen that a reward card fills; any of them may be absent.
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Core::UI::ConsumableItems {

struct Context {
  Engine::Ptr<Engine::UI::Text> infoText;
  Engine::Ptr<Engine::UI::Text> nameText;
  Engine::Ptr<Engine::UI::Image> currencyIcon;
  Engine::Ptr<Engine::UI::Image> timerIcon;
  Engine::Ptr<Engine::UI::Image> skinIcon;

  Context() = default;
  Context(Engine::Ptr<Engine::UI::Text> info, Engine::Ptr<Engine::UI::Image> currency, Engine::Ptr<Engine::UI::Image> timer,
          Engine::Ptr<Engine::UI::Image> skin, Engine::Ptr<Engine::UI::Text> name)
      : infoText(std::move(info)),
        nameText(std::move(name)),
        currencyIcon(std::move(currency)),
        timerIcon(std::move(timer)),
        skinIcon(std::move(skin)) {}
};

}  // namespace Core::UI::ConsumableItems
