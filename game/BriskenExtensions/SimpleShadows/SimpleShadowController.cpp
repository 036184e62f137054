#include "game/BriskenExtensions/SimpleShadows/SimpleShadowController.h"

#include <algorithm>

#include "game/BriskenExtensions/SimpleShadows/SimpleShadow.h"

void SimpleShadowController::SetSimpleShadowsEnabled(bool value) {
  simpleShadowsEnabled = value;
  std::erase_if(shadows, [](const Engine::Ptr<SimpleShadow>& s) { return !s; });
  const auto snapshot = shadows;  // a renderer switch may run code that edits the list
  for (const auto& shadow : snapshot)
    if (shadow) shadow->SetEnabled(value);
}

void SimpleShadowController::Register(SimpleShadow* shadow) {
  std::erase_if(shadows, [](const Engine::Ptr<SimpleShadow>& s) { return !s; });
  if (shadow) shadows.emplace_back(shadow);
}

void SimpleShadowController::Unregister(SimpleShadow* shadow) {
  auto it = std::find_if(shadows.begin(), shadows.end(), [shadow](const Engine::Ptr<SimpleShadow>& s) { return s.get() == shadow; });
  if (it != shadows.end()) shadows.erase(it);
}
