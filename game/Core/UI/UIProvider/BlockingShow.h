#pragma once
// The turn of a chained window that takes the whole screen: interstitials and the stick are off
// while it shows; its provider gives them back when it hides.
#include <functional>

#include "engine/core/Object.h"
#include "game/Core/Input/InputSystem.h"
#include "game/Infrastructure/Services/AdsProvider.h"

namespace Core::UI::Providers {

template <class Window>
std::function<void()> ShowBlockingInputAndInterstitials(Engine::Ptr<Window> window) {
  return [window] {
    if (!window) return;
    ::Infrastructure::Services::AdsProvider::IsInterstitialForceDisabled = true;
    ::Infrastructure::Services::InputSystem::InputEnable(false);
    window->Show();
  };
}

}  // namespace Core::UI::Providers
