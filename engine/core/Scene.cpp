#include "engine/core/Scene.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

namespace {
std::unordered_map<std::string, SceneBuilder>& Builders() {
  static std::unordered_map<std::string, SceneBuilder> builders;
  return builders;
}
}  // namespace

bool Scene::IsValid() const { return handle_ != 0 && World::Current().FindScene(handle_) != nullptr; }

std::string Scene::name() const {
  auto* s = World::Current().FindScene(handle_);
  return s ? s->name : std::string();
}

bool Scene::isLoaded() const {
  auto* s = World::Current().FindScene(handle_);
  return s && s->loaded;
}

int Scene::rootCount() const {
  auto* s = World::Current().FindScene(handle_);
  return s ? static_cast<int>(s->roots.size() - s->rootHoles) : 0;
}

std::vector<Ptr<GameObject>> Scene::GetRootGameObjects() const {
  std::vector<Ptr<GameObject>> out;
  if (auto* s = World::Current().FindScene(handle_)) {
    s->CloseRootHoles();
    for (GameObject* r : s->roots) out.emplace_back(r);
  }
  return out;
}

void SceneManager::Register(const std::string& name, SceneBuilder builder) { Builders()[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return Builders().count(name) > 0; }

const SceneBuilder* SceneManager::FindBuilder(const std::string& name) {
  auto it = Builders().find(name);
  return it == Builders().end() ? nullptr : &it->second;
}

Scene SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { return World::Current().LoadScene(name, mode); }
bool SceneManager::UnloadScene(Scene scene) { return World::Current().UnloadScene(scene); }
bool SceneManager::UnloadScene(const std::string& name) {
  return World::Current().UnloadScene(World::Current().SceneByName(name));
}
Scene SceneManager::GetActiveScene() { return World::Current().activeScene(); }
bool SceneManager::SetActiveScene(Scene scene) { return World::Current().SetActiveScene(scene); }
int SceneManager::sceneCount() { return static_cast<int>(World::Current().loadedScenes().size()); }
Scene SceneManager::GetSceneAt(int index) {
  auto& order = World::Current().loadedScenes();
  if (index < 0 || static_cast<size_t>(index) >= order.size()) return Scene();
  return Scene(order[static_cast<size_t>(index)]);
}
Scene SceneManager::GetSceneByName(const std::string& name) { return World::Current().SceneByName(name); }
void SceneManager::MoveGameObjectToScene(GameObject* object, Scene scene) { World::Current().MoveGameObjectToScene(object, scene); }
Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return World::Current().sceneLoaded; }
Event<Scene>& SceneManager::sceneUnloaded() { return World::Current().sceneUnloaded; }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return World::Current().activeSceneChanged; }

}  // namespace Engine
