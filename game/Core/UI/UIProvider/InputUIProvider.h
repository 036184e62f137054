#pragma once
// Owns the on-screen joystick screen, made from its template on first use.
#include "engine/core/DataAsset.h"
#include "engine/core/Template.h"
#include "game/Core/UI/Foundation/InputReader.h"
#include "game/Infrastructure/EntryPoint/ManualOwners.h"

namespace Core::UI::Providers {

class InputUIProvider : public Engine::DataAsset, public ::Infrastructure::IManualAwakeOwner {
 public:
  // Set when the location's manual awake pass reaches the provider.
  static inline InputUIProvider* Instance = nullptr;

  Engine::Template inputUIPrefab;
  int generalOrder = 0;
  Engine::Ptr<InputReader> spawnedInputUI;

  ~InputUIProvider() override;

  void ManualAwake() override;
  void InputEnable(bool enable);
};

}  // namespace Core::UI::Providers
