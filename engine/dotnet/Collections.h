#pragma once
// List helpers with the semantics the game's list code relies on.
#include <algorithm>
#include <vector>

namespace Engine::Collections {

// Sort keeping the relative order of equal elements (ordered queries such as OrderBy are stable).
template <class T, class Less>
void StableSort(std::vector<T>& list, Less less) {
  std::stable_sort(list.begin(), list.end(), less);
}

// Stable sort by a key projection, ascending or descending.
template <class T, class KeyOf>
void StableSortBy(std::vector<T>& list, KeyOf keyOf, bool descending = false) {
  std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) {
    return descending ? keyOf(b) < keyOf(a) : keyOf(a) < keyOf(b);
  });
}

// Removes the first element equal to value; whether one was removed.
template <class T, class U>
bool RemoveFirst(std::vector<T>& list, const U& value) {
  auto it = std::find(list.begin(), list.end(), value);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

// Removes every element matching pred; how many were removed.
template <class T, class Pred>
size_t RemoveAll(std::vector<T>& list, Pred pred) {
  const auto before = list.size();
  list.erase(std::remove_if(list.begin(), list.end(), pred), list.end());
  return before - list.size();
}

// Index of the first element equal to value, or -1.
template <class T, class U>
int IndexOf(const std::vector<T>& list, const U& value) {
  auto it = std::find(list.begin(), list.end(), value);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace Engine::Collections
