#pragma once
// The persistent object of a self-starting module: its resource template made once, named
// "[" + module + "]" and kept across scene loads.
#include <string>

#include "engine/core/GameObject.h"

namespace Kestrow::OrvantaExternals::ModuleObject {

// The new object, or none (logged through `logError`) when the application has no such template.
Engine::Ptr<Engine::GameObject> Instantiate(const std::string& templateName, const std::string& instanceName,
                                            void (*logError)(const std::string&));

}  // namespace Kestrow::OrvantaExternals::ModuleObject
