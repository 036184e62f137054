#pragma once

namespace Content {

// The first scene, the boot scene and the city.
void RegisterScenes();

}  // namespace Content
