/*
 * Runs the sound and music controls through one set of handlers, with a Channel telling them which
 * slider, toggle, helper, last value and events to work on. Init drops the old listeners, binds
 * both channels and then shows the given values. Slider movement changes the last value and the
 * look of the controls, while the volume events are raised from the helper's drag end or from
 * ToggleChanged.
 */
#include "game/Core/UI/Settings/AudioSettingsUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/devices/Haptics.h"
#include "engine/ui/RectTransform.h"
#include "game/Core/Audio/AudioKey.h"
#include "game/Core/Audio/AudioService.h"

namespace Core::UI {

// The Channel holds addresses of this component's members, so the copies kept in listeners must
// not outlive it; OnDestroy unbinds them for that reason.
AudioSettingsUI::Channel AudioSettingsUI::Sounds() {
  return {&soundsSlider, &soundsToggle, &soundsSliderHelper, &lastSoundsValue, &OnSoundsSettingsChanged,
          &OnSoundToggleValueChanged};
}

AudioSettingsUI::Channel AudioSettingsUI::Music() {
  return {&musicSlider, &musicToggle, &musicSliderHelper, &lastMusicValue, &OnMusicSettingsChanged,
          &OnMusicToggleValueChanged};
}

void AudioSettingsUI::Init(float soundsValue, float musicValue) {
  Unbind();
  Bind(Sounds());
  Bind(Music());
  lastSoundsValue = soundsValue;
  lastMusicValue = musicValue;
  SetSoundsValue(soundsValue);
  SetMusicValue(musicValue);
  // Set without notification, or ToggleChanged would run during setup, report a volume and play a
  // click.
  if (soundsToggle) soundsToggle->SetIsOnWithoutNotify(lastSoundsValue > kToggleOnAbove);
  if (musicToggle) musicToggle->SetIsOnWithoutNotify(lastMusicValue > kToggleOnAbove);
}

void AudioSettingsUI::SetSoundsValue(float value) {
  if (soundsSlider) soundsSlider->SetValue(value);
}

void AudioSettingsUI::SetMusicValue(float value) {
  if (musicSlider) musicSlider->SetValue(value);
}

void AudioSettingsUI::Bind(Channel c) {
  if (auto& slider = *c.slider) {
    auto id = slider->onValueChanged.AddListener([this, c](float v) { SliderChanged(c, v); }, this);
    // The undo step keeps its own copy of the pointer, so it acts on the slider that was bound
    // even if the field is reassigned later.
    unbind_.push_back([s = slider, id] {
      if (s) s->onValueChanged.RemoveListener(id);
    });
  }
  if (auto& toggle = *c.toggle) {
    auto id = toggle->onValueChanged.AddListener([this, c](bool on) { ToggleChanged(c, on); }, this);
    unbind_.push_back([t = toggle, id] {
      if (t) t->onValueChanged.RemoveListener(id);
    });
  }
  if (auto& helper = *c.helper) {
    auto id = helper->OnDragEndValue.Add([c](float v) { c.volumeChanged->Invoke(v); });
    unbind_.push_back([h = helper, id] {
      if (h) h->OnDragEndValue.Remove(id);
    });
  }
}

void AudioSettingsUI::Unbind() {
  for (auto& undo : unbind_) undo();
  unbind_.clear();
}

void AudioSettingsUI::OnDestroy() { Unbind(); }

// A value of 0 never overwrites the last value, which is what lets a toggle restore it later.
void AudioSettingsUI::SliderChanged(Channel c, float value) {
  auto& slider = *c.slider;
  auto& toggle = *c.toggle;
  if (value > 0.0f) {
    *c.lastValue = value;
    if (toggle && !toggle->isOn()) {
      toggle->SetIsOnWithoutNotify(true);
      if (slider) SetFill(*slider, true);
    }
  } else if (toggle) {
    toggle->SetIsOnWithoutNotify(false);
  }
  // Example: a drag to 0.05 stores 0.05 and turns the toggle on, then the snap to 0 re-enters and
  // turns it off. Switching the toggle on afterwards restores 0.1, the larger of 0.05 and
  // minValue.
  if (value < kSnapBelow && slider) {
    // Setting it runs this handler again with 0 when the value changed.
    slider->SetValue(0.0f);
    SetFill(*slider, false);
  }
}

void AudioSettingsUI::ToggleChanged(Channel c, bool enable) {
  c.toggleChanged->Invoke(enable);
  *c.lastValue = std::max(*c.lastValue, minValue);
  const float volume = enable ? *c.lastValue : 0.0f;
  auto& slider = *c.slider;
  // The fill is shown here because SliderChanged shows it only when it finds the toggle off, and
  // by now the toggle is on.
  if (enable && slider && !FillShown(*slider)) SetFill(*slider, true);
  if (slider) slider->SetValue(volume);
  c.volumeChanged->Invoke(volume);
  ::Infrastructure::Services::AudioService::PlaySound(::Audio::AudioKey::UI_Button_Simple_1, nullptr);
  Engine::Haptics::Light();
}

void AudioSettingsUI::SetFill(Engine::UI::Slider& slider, bool on) {
  if (slider.fillRect) slider.fillRect->gameObject()->SetActive(on);
}

bool AudioSettingsUI::FillShown(const Engine::UI::Slider& slider) {
  return slider.fillRect && slider.fillRect->gameObject()->activeSelf();
}

}  // namespace Core::UI
