/*
 * Finds the slider once in Awake and passes its value on at release; without a slider or listeners
 * nothing is raised.
 */
#include "game/Core/UI/Helpers/SliderHelper.h"

#include "engine/core/GameObject.h"

void SliderHelper::Awake() { slider = GetComponent<Engine::UI::Slider>(); }

void SliderHelper::OnPointerUp(Engine::UI::PointerEventData& /*e*/) {
  if (slider && !OnDragEndValue.Empty()) OnDragEndValue.Invoke(slider->value());
}
