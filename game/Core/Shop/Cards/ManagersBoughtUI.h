#pragma once
// The managers card's confirmation: the business whose manager was bought, and OK to close it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/Core/Audio/AudioKey.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::UI

namespace Core::Shop {

struct ManagerPartData;

class ManagersBoughtUI : public Engine::Behaviour {
 public:
  Engine::Ptr<Engine::UI::CanvasGroup> content;
  Engine::Ptr<Engine::UI::Text> headerText;
  Engine::Ptr<Engine::UI::Image> businessImage;
  Engine::Ptr<Engine::UI::Button> okButton;
  std::vector<::Audio::AudioKey> okSounds;

  void Init(const ManagerPartData& data);
  bool IsShown() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OkButton_OnClick();
  bool listening_ = false;
};

}  // namespace Core::Shop
