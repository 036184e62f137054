#pragma once
// Scenes by build name: each name maps to a builder function that creates the scene's objects.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}
  int handle() const { return handle_; }
  bool IsValid() const;
  std::string name() const;
  bool isLoaded() const;
  int rootCount() const;
  std::vector<Ptr<GameObject>> GetRootGameObjects() const;
  bool operator==(const Scene& o) const { return handle_ == o.handle_; }

 private:
  int handle_ = 0;
};

using SceneBuilder = std::function<void(Scene scene)>;

// Static facade over the current world's scenes; the registry of builders is process-wide.
class SceneManager {
 public:
  static void Register(const std::string& name, SceneBuilder builder);
  static bool IsRegistered(const std::string& name);
  static const SceneBuilder* FindBuilder(const std::string& name);

  // Builds the scene at once. Single unloads every loaded scene first (objects kept across scene
  // changes stay) and makes the new scene active; Additive leaves the active scene as it is.
  // An unknown name logs an error and returns an invalid scene.
  static Scene LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static bool UnloadScene(Scene scene);
  static bool UnloadScene(const std::string& name);

  static Scene GetActiveScene();
  static bool SetActiveScene(Scene scene);
  static int sceneCount();
  static Scene GetSceneAt(int index);
  static Scene GetSceneByName(const std::string& name);
  static void MoveGameObjectToScene(GameObject* object, Scene scene);

  static Event<Scene, LoadSceneMode>& sceneLoaded();
  static Event<Scene>& sceneUnloaded();
  static Event<Scene, Scene>& activeSceneChanged();
};

}  // namespace Engine
