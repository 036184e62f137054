#pragma once
// The game's everyday helpers, written as extensions of engine, library and language types:
// text and time texts, colour tags, null-safe activation, hierarchy helpers, random picks and
// shuffles, collections, navigation tests, rectangles and vectors.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/dotnet/DateTime.h"
#include "engine/dotnet/Format.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/physics/Layers.h"
#include "engine/routines/Routine.h"

namespace Engine {
class Collider;
class NavMeshAgent;
}  // namespace Engine

namespace Extensions {

// ---- Texts ---------------------------------------------------------------------------------------

// Plural form by the last two digits: title1 for 1, 21, 101; title2 for 2..4, 22..24; title5 for
// 0, 5..20, 25..30. `format` gets the number as {0} and the title as {1}.
std::string DeclOfNum(int number, std::string_view title1, std::string_view title2, std::string_view title5,
                      std::string_view format = "{0} {1}");
// "<color=" + color + ">" + text + "</color>".
std::string SetColor(std::string_view targetString, std::string_view color);
// "<color=#RRGGBB>" + text + "</color>" (alpha is not written).
std::string SetColor(std::string_view targetString, const Engine::Color& color);
// Runs of spaces collapse to one; leading and trailing spaces vanish.
std::string TrimAll(std::string_view sourceString);
// Without the first occurrence of removeString.
std::string Remove(std::string_view sourceString, std::string_view removeString);
// First letter and every letter after a space in upper case.
std::string UppercaseWords(std::string_view value);
// Without decimal digits (of any script) and hyphens.
std::string RemoveNumbers(std::string_view input);
// RemoveNumbers, then without ASCII punctuation.
std::string RemoveNumbersAndPunctuation(std::string_view input);
// "5:07", "1:05:07", "2:3:05:07" with the given separator.
std::string FormatedDateTime(Engine::TimeSpan span, std::string_view spliter = ":");
// Whole seconds of a date's tick count.
int64_t InSeconds(Engine::DateTime dateTime);

// ---- Objects and hierarchy -----------------------------------------------------------------------

// Null-safe: nothing happens for a missing component or object.
void SetActive(Engine::Component* component);
void SetInactive(Engine::Component* component);
void SetActive(Engine::GameObject* gameObject);
void SetInactive(Engine::GameObject* gameObject);
template <class T>
void SetActive(const Engine::Ptr<T>& target);
template <class T>
void SetInactive(const Engine::Ptr<T>& target);

// Parents keeping the world pose, then resets the flagged parts of the local pose.
void ParentAndReset(Engine::Transform* transform, Engine::Transform* parent, bool resetPosition = true,
                    bool resetRotation = true, bool resetScale = true);
// Destroys the object of every direct child.
void DestroyAllChild(Engine::Transform* transform);
// Number of ancestors up to the root.
int GetParentsCount(const Engine::Transform* transform);
// The components of kind T in the key's children (itself included), cached under the key.
template <class T, class K>
std::vector<Engine::Ptr<T>>& GetComponentsInChindlerOrAdd(
    std::unordered_map<Engine::Ptr<K>, std::vector<Engine::Ptr<T>>>& cache, const Engine::Ptr<K>& key);

// Stops the routine on its owner when the handle is set; whether it was.
bool StopCoroutineSafe(Engine::Component* owner, const Engine::RoutineHandle& routine);

// An editor gizmo line; nothing is drawn in the game.
void DrawLine(const Engine::Vector3& from, const Engine::Vector3& to, float width = 0.0f);

// ---- Rectangles and points -----------------------------------------------------------------------

// Whether the point is inside or on the collider.
bool ContainsPoint(const Engine::Collider& collider, const Engine::Vector3& point);
// Whether one world point, taken into the parent's local space, lies in the rectangle.
bool Contains(const Engine::Rect& rect, const Engine::Transform& parent, const std::vector<Engine::Vector3>& worldPoints);
// Whether one local point lies in the rectangle.
bool Contains(const Engine::Rect& rect, const std::vector<Engine::Vector3>& localPoints);
// Converts the points in place from the parent's local space to world space.
std::vector<Engine::Vector3>& TransformPoints(std::vector<Engine::Vector3>& localPoints, const Engine::Transform& parent);
// (xMin, yMin), (xMin, yMax), (xMax, yMax), (xMax, yMin) into the first four entries; logs and
// writes nothing for a missing array or one of fewer than four entries.
void GetLocalCorners(const Engine::Rect& rect, std::vector<Engine::Vector3>* fourCornersArray);

// ---- Vectors and numbers -------------------------------------------------------------------------

inline Engine::Color WithAlpha(const Engine::Color& color, float alpha) { return color.WithAlpha(alpha); }
inline Engine::Vector3 WithX(Engine::Vector3 v, float x) { v.x = x; return v; }
inline Engine::Vector3 WithY(Engine::Vector3 v, float y) { v.y = y; return v; }
inline Engine::Vector3 WithZ(Engine::Vector3 v, float z) { v.z = z; return v; }
inline Engine::Vector2 WithX(Engine::Vector2 v, float x) { v.x = x; return v; }
inline Engine::Vector2 WithY(Engine::Vector2 v, float y) { v.y = y; return v; }
inline Engine::Vector3 Multiply(const Engine::Vector3& a, const Engine::Vector3& b) { return a * b; }
inline Engine::Vector3 Divide(const Engine::Vector3& a, const Engine::Vector3& b) { return a / b; }
Engine::Vector2 Abs(const Engine::Vector2& v);
Engine::Vector3 Abs(const Engine::Vector3& v);
Engine::Vector2Int FloorToInt(const Engine::Vector2& v);
Engine::Vector3Int FloorToInt(const Engine::Vector3& v);
Engine::Vector2Int CeilToInt(const Engine::Vector2& v);
Engine::Vector3Int CeilToInt(const Engine::Vector3& v);
// Halves round to the even integer.
Engine::Vector2Int RoundToInt(const Engine::Vector2& v);
Engine::Vector3Int RoundToInt(const Engine::Vector3& v);
// x <= value <= y.
inline bool Contains(const Engine::Vector2& range, float value) { return range.x <= value && value <= range.y; }
inline bool Contains(const Engine::Vector2Int& range, int value) { return range.x <= value && value <= range.y; }
// The index itself below the size; past it the entries from cycleOffset on repeat.
int ToCycledIndex(int index, int collectionSize, int cycleOffset = 0);
// The element nearest the target, the earlier on a tie; an empty list is a caller error (throws).
float GetClosest(const std::vector<float>& list, float targetValue);

// ---- Layers --------------------------------------------------------------------------------------

inline bool Contains(Engine::LayerMask mask, int layer) { return mask.Contains(layer); }
// Index of the highest set bit of a positive mask; 31 for 0 or a negative mask.
int GetLayerNumber(Engine::LayerMask mask);

// ---- Navigation ----------------------------------------------------------------------------------

// Present, active and enabled, and on the navigation mesh.
bool IsOnNavMesh(const Engine::NavMeshAgent* agent);
// On the mesh, no path pending, within stopping distance, and no path left or standing still.
bool HasDestination(const Engine::NavMeshAgent* agent);

// ---- Randomness (the engine's random source) -----------------------------------------------------

// From x to y, both included.
float GetRandom(const Engine::Vector2& range);
// From x (included) to y (excluded).
int GetRandom(const Engine::Vector2Int& range);
bool RandomBool(float probability = 0.5f);
int RandomSign(float probability = 0.5f);
Engine::Color RandomColor();
// A value of [min, max) other than exclusion, every other value equally likely.
int RandomRangeWithout(int min, int max, int exclusion);

// A random element; the type's empty value for an empty list.
template <class T>
T GetRandom(const std::vector<T>& list);
// The same draws from a given stream: what only shows or sounds takes Engine::Random::presentation().
float GetRandom(const Engine::Vector2& range, Engine::RandomGenerator& from);
int GetRandom(const Engine::Vector2Int& range, Engine::RandomGenerator& from);
template <class T>
T GetRandom(const std::vector<T>& list, Engine::RandomGenerator& from);
// Any other sequence: copied into a list first.
template <class Range>
  requires(!std::is_same_v<std::remove_cvref_t<Range>, std::vector<std::ranges::range_value_t<Range>>>)
std::ranges::range_value_t<Range> GetRandom(const Range& sequence);
// -1 for an empty list.
template <class T>
int GetRandomIndex(const std::vector<T>& list);
template <class T>
int GetRandomIndexWithout(const std::vector<T>& list, int exclusion = -1);
// Removes and returns a random element; an empty collection is a caller error (throws).
template <class Collection>
typename Collection::value_type RemoveRandom(Collection& collection);
// In place, with a fresh generator per call.
template <class T>
void Shuffle(std::vector<T>& list);
// The same steps over `count` entries, drawing from the given generator.
template <class T>
void ShuffleWith(T* items, size_t count, Engine::RandomGenerator& generator);

// ---- Collections ---------------------------------------------------------------------------------

// Adds every item; true only when every item was new.
template <class T, class Range>
bool AddRange(std::unordered_set<T>& set, const Range& items);
// Removes the matching elements.
template <class T, class Pred>
void RemoveAll(std::unordered_set<T>& set, Pred predicate);
template <class Range, class T>
void Populate(Range& array, const T& value);
// "[ a, b, c ]".
template <class T>
std::string Print(const std::vector<T>& list);
// The element at a 0-based index; the empty value and false outside the list.
template <class T>
bool TryGetValue(const std::vector<T>& list, int index, T& value);

}  // namespace Extensions

// ---- Templates -----------------------------------------------------------------------------------

namespace Extensions {

namespace Detail {
template <class T>
Engine::Component* AsComponent(T* p) {
  if constexpr (std::is_base_of_v<Engine::Component, T>) {
    return p;
  } else {
    return dynamic_cast<Engine::Component*>(p);
  }
}
}  // namespace Detail

template <class T>
void SetActive(const Engine::Ptr<T>& target) {
  if constexpr (std::is_base_of_v<Engine::GameObject, T>) {
    SetActive(static_cast<Engine::GameObject*>(target.get()));
  } else {
    SetActive(Detail::AsComponent(target.get()));
  }
}

template <class T>
void SetInactive(const Engine::Ptr<T>& target) {
  if constexpr (std::is_base_of_v<Engine::GameObject, T>) {
    SetInactive(static_cast<Engine::GameObject*>(target.get()));
  } else {
    SetInactive(Detail::AsComponent(target.get()));
  }
}

template <class T, class K>
std::vector<Engine::Ptr<T>>& GetComponentsInChindlerOrAdd(
    std::unordered_map<Engine::Ptr<K>, std::vector<Engine::Ptr<T>>>& cache, const Engine::Ptr<K>& key) {
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  std::vector<Engine::Ptr<T>> found;
  if (Engine::Component* c = Detail::AsComponent(key.get())) found = c->GetComponentsInChildren<T>();
  return cache.emplace(key, std::move(found)).first->second;
}

template <class T>
T GetRandom(const std::vector<T>& list) {
  return GetRandom(list, Engine::Random::generator());
}

template <class T>
T GetRandom(const std::vector<T>& list, Engine::RandomGenerator& from) {
  if (list.empty()) return T{};
  return list[static_cast<size_t>(from.Range(0, static_cast<int>(list.size())))];
}

template <class Range>
  requires(!std::is_same_v<std::remove_cvref_t<Range>, std::vector<std::ranges::range_value_t<Range>>>)
std::ranges::range_value_t<Range> GetRandom(const Range& sequence) {
  using T = std::ranges::range_value_t<Range>;
  return GetRandom(std::vector<T>(std::ranges::begin(sequence), std::ranges::end(sequence)));
}

template <class T>
int GetRandomIndex(const std::vector<T>& list) {
  if (list.empty()) return -1;
  return Engine::Random::Range(0, static_cast<int>(list.size()));
}

template <class T>
int GetRandomIndexWithout(const std::vector<T>& list, int exclusion) {
  if (list.empty()) return -1;
  return RandomRangeWithout(0, static_cast<int>(list.size()), exclusion);
}

template <class Collection>
typename Collection::value_type RemoveRandom(Collection& collection) {
  using T = typename Collection::value_type;
  if (collection.empty()) throw std::logic_error("RemoveRandom: the collection is empty");
  std::vector<T> copy(collection.begin(), collection.end());
  T item = copy[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(copy.size())))];
  auto it = std::find(collection.begin(), collection.end(), item);
  collection.erase(it);
  return item;
}

template <class T>
void Shuffle(std::vector<T>& list) {
  Engine::RandomGenerator generator = Engine::Random::NewGenerator();
  ShuffleWith(list.data(), list.size(), generator);
}

template <class T>
void ShuffleWith(T* items, size_t count, Engine::RandomGenerator& generator) {
  int n = static_cast<int>(count);
  while (n > 1) {
    const int k = generator.Next(n);
    std::swap(items[static_cast<size_t>(k)], items[static_cast<size_t>(n - 1)]);
    --n;
  }
}

template <class T, class Range>
bool AddRange(std::unordered_set<T>& set, const Range& items) {
  bool allNew = true;
  for (const auto& item : items) allNew = set.insert(item).second && allNew;
  return allNew;
}

template <class T, class Pred>
void RemoveAll(std::unordered_set<T>& set, Pred predicate) {
  std::erase_if(set, predicate);
}

template <class Range, class T>
void Populate(Range& array, const T& value) {
  for (auto& entry : array) entry = value;
}

template <class T>
std::string Print(const std::vector<T>& list) {
  std::string out = "[ ";
  for (size_t i = 0; i < list.size(); ++i) {
    if (i > 0) out += ", ";
    out += Engine::Format("{0}", list[i]);
  }
  return out + " ]";
}

template <class T>
bool TryGetValue(const std::vector<T>& list, int index, T& value) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) {
    value = T{};
    return false;
  }
  value = list[static_cast<size_t>(index)];
  return true;
}

}  // namespace Extensions
