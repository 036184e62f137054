#pragma once
// The settings window's sound and music controls: a slider and an on/off toggle each. Dragging
// only moves the slider (values under 0.08 snap to 0); the volume is reported when the pointer is
// released or a toggle is operated, and a toggle switched on restores the last positive volume.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "game/Core/UI/Helpers/SliderHelper.h"

namespace Core::UI {

class AudioSettingsUI : public Engine::Behaviour {
 public:
  static constexpr float kSnapBelow = 0.08f;
  static constexpr float kToggleOnAbove = 0.01f;

  Engine::Ptr<Engine::UI::Slider> musicSlider;
  Engine::Ptr<Engine::UI::Slider> soundsSlider;
  Engine::Ptr<SliderHelper> musicSliderHelper;
  Engine::Ptr<SliderHelper> soundsSliderHelper;
  Engine::Ptr<Engine::UI::Toggle> musicToggle;
  Engine::Ptr<Engine::UI::Toggle> soundsToggle;
  float lastMusicValue = 0.0f;
  float lastSoundsValue = 0.0f;
  // The least volume a toggle restores.
  float minValue = 0.1f;

  // A volume to save.
  Engine::Event<float> OnMusicSettingsChanged;
  Engine::Event<float> OnSoundsSettingsChanged;
  static inline Engine::Event<bool> OnSoundToggleValueChanged;
  static inline Engine::Event<bool> OnMusicToggleValueChanged;

  void Init(float soundsValue, float musicValue);
  void SetSoundsValue(float value);
  void SetMusicValue(float value);

 protected:
  void OnDestroy() override;

 private:
  // One volume's controls; sounds and music behave alike.
  struct Channel {
    Engine::Ptr<Engine::UI::Slider>* slider;
    Engine::Ptr<Engine::UI::Toggle>* toggle;
    Engine::Ptr<SliderHelper>* helper;
    float* lastValue;
    Engine::Event<float>* volumeChanged;
    Engine::Event<bool>* toggleChanged;
  };
  Channel Sounds();
  Channel Music();
  void Bind(Channel channel);
  void Unbind();
  void SliderChanged(Channel channel, float value);
  void ToggleChanged(Channel channel, bool enable);
  static void SetFill(Engine::UI::Slider& slider, bool on);
  static bool FillShown(const Engine::UI::Slider& slider);

  std::vector<std::function<void()>> unbind_;
};

}  // namespace Core::UI
