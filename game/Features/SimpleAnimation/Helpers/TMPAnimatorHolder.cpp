#include "game/Features/SimpleAnimation/Helpers/TMPAnimatorHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UITweens.h"

namespace Features::SimpleAnimation::Helpers {

Engine::UI::Text* TMPAnimatorHolder::WorkText() {
  if (!workText) workText = GetComponent<Engine::UI::Text>();
  return workText.get();
}

Engine::UI::TextAnimator* TMPAnimatorHolder::Animator() {
  if (textAnimator && textAnimator->target() != WorkText()) textAnimator.reset();
  if (!textAnimator) {
    Engine::UI::Text* text = WorkText();
    if (!text) {
      Engine::Log::Error("TMPAnimatorHolder needs a text on its object.", gameObject());
      return nullptr;
    }
    textAnimator = std::make_unique<Engine::UI::TextAnimator>(*text);
  }
  return textAnimator.get();
}

void TMPAnimatorHolder::AddRequirements(Engine::GameObject& object) {
  if (!object.GetComponent<Engine::UI::Text>()) object.AddComponent<Engine::UI::Text>();
}

void TMPAnimatorHolder::OnDisable() {
  if (Engine::UI::TextAnimator* animator = Animator()) animator->Dispose();
  textAnimator.reset();
}

void TMPAnimatorCharData::DOColorChar(const Engine::Color& endValue, float duration) {
  Engine::UI::DOColorChar(*animator, index, endValue, duration);
}
void TMPAnimatorCharData::DOFadeChar(float endAlpha, float duration) {
  Engine::UI::DOFadeChar(*animator, index, endAlpha, duration);
}
void TMPAnimatorCharData::DOOffsetChar(const Engine::Vector3& endValue, float duration) {
  Engine::UI::DOOffsetChar(*animator, index, endValue, duration);
}
void TMPAnimatorCharData::DORotateChar(const Engine::Vector3& endEuler, float duration, Engine::Tweening::RotateMode mode) {
  Engine::UI::DORotateChar(*animator, index, endEuler, duration, mode);
}
void TMPAnimatorCharData::DOScaleChar(const Engine::Vector3& endValue, float duration) {
  Engine::UI::DOScaleChar(*animator, index, endValue, duration);
}
void TMPAnimatorCharData::DOScaleChar(float endValue, float duration) {
  Engine::UI::DOScaleChar(*animator, index, endValue, duration);
}
void TMPAnimatorCharData::DOPunchCharOffset(const Engine::Vector3& punch, float duration, int vibrato, float elasticity) {
  Engine::UI::DOPunchCharOffset(*animator, index, punch, duration, vibrato, elasticity);
}
void TMPAnimatorCharData::DOPunchCharRotation(const Engine::Vector3& punch, float duration, int vibrato, float elasticity) {
  Engine::UI::DOPunchCharRotation(*animator, index, punch, duration, vibrato, elasticity);
}
void TMPAnimatorCharData::DOPunchCharScale(const Engine::Vector3& punch, float duration, int vibrato, float elasticity) {
  Engine::UI::DOPunchCharScale(*animator, index, punch, duration, vibrato, elasticity);
}
void TMPAnimatorCharData::DOPunchCharScale(float punch, float duration, int vibrato, float elasticity) {
  Engine::UI::DOPunchCharScale(*animator, index, punch, duration, vibrato, elasticity);
}
void TMPAnimatorCharData::DOShakeCharOffset(float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  Engine::UI::DOShakeCharOffset(*animator, index, duration, strength, vibrato, randomness, fadeOut);
}
void TMPAnimatorCharData::DOShakeCharOffset(float duration, const Engine::Vector3& strength, int vibrato, float randomness,
                                            bool fadeOut) {
  Engine::UI::DOShakeCharOffset(*animator, index, duration, strength, vibrato, randomness, fadeOut);
}
void TMPAnimatorCharData::DOShakeCharRotation(float duration, const Engine::Vector3& strength, int vibrato, float randomness,
                                              bool fadeOut) {
  Engine::UI::DOShakeCharRotation(*animator, index, duration, strength, vibrato, randomness, fadeOut);
}
void TMPAnimatorCharData::DOShakeCharScale(float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  Engine::UI::DOShakeCharScale(*animator, index, duration, strength, vibrato, randomness, fadeOut);
}
void TMPAnimatorCharData::DOShakeCharScale(float duration, const Engine::Vector3& strength, int vibrato, float randomness,
                                           bool fadeOut) {
  Engine::UI::DOShakeCharScale(*animator, index, duration, strength, vibrato, randomness, fadeOut);
}

void TMPAnimatorCharData::SetCharColor(const Engine::Color32& color) { animator->SetCharColor(index, color); }
void TMPAnimatorCharData::SetCharOffset(const Engine::Vector3& offset) { animator->SetCharOffset(index, offset); }
void TMPAnimatorCharData::SetCharRotation(const Engine::Vector3& euler) { animator->SetCharRotation(index, euler); }
void TMPAnimatorCharData::SetCharScale(const Engine::Vector3& scale) { animator->SetCharScale(index, scale); }
Engine::Color32 TMPAnimatorCharData::GetCharColor() const { return animator->GetCharColor(index); }
Engine::Vector3 TMPAnimatorCharData::GetCharOffset() const { return animator->GetCharOffset(index); }
Engine::Vector3 TMPAnimatorCharData::GetCharRotation() const { return animator->GetCharRotation(index); }
Engine::Vector3 TMPAnimatorCharData::GetCharScale() const { return animator->GetCharScale(index); }

}  // namespace Features::SimpleAnimation::Helpers
