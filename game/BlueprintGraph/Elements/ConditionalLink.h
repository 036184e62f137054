#pragma once
// The value type of execution ports: an edge of this type means "runs after", it carries nothing.

namespace Core::BlueprintGraphLibrary {

struct ConditionalLink {};

}  // namespace Core::BlueprintGraphLibrary
