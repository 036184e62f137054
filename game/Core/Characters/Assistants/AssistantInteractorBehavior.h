#pragma once
// The assistant that goes and stands where a worker is needed. So far only its job record lives
// here: places and steps publish it and pass it on unchanged.
#include "engine/core/Component.h"

namespace Core::Interactions {
class INeedInteraction;
}

namespace Core::Characters::Assistants {

class AssistantInteractorBehavior : public Engine::Behaviour {
 public:
  // One need of a place for an assistant standing at its assistant point. Records are values:
  // the one ending a need is a different, equal record.
  struct InteractionAssistantTask {
    Engine::Ptr<Core::Interactions::INeedInteraction> needPlace;

    InteractionAssistantTask() = default;
    explicit InteractionAssistantTask(Engine::Ptr<Core::Interactions::INeedInteraction> place)
        : needPlace(std::move(place)) {}
    InteractionAssistantTask(const InteractionAssistantTask& other) = default;
    InteractionAssistantTask& operator=(const InteractionAssistantTask& other) = default;

    // Overwrites the place of this record.
    void Create(Engine::Ptr<Core::Interactions::INeedInteraction> place) { needPlace = std::move(place); }
    // Same place, same need; a destroyed place reads as absent.
    bool Equals(const InteractionAssistantTask* other) const { return other && *this == *other; }
    bool operator==(const InteractionAssistantTask& other) const { return needPlace == other.needPlace; }
  };
};

}  // namespace Core::Characters::Assistants
