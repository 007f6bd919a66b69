// A controller lists its scene references once, by name, in a member
//   template <class F> void ForEachSceneRef(F&& f) { f("dealButton", dealButton); ... }
// (handles, vectors or arrays of handles), as the save record lists its
// members once. These visitors walk such a list: re-pointing a copy's
// handles to the copied objects, and naming the references left unset.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace game {

struct RemapRefs {
  const engine::CloneMap& map;
  template <class T>
  void operator()(const char*, engine::Ref<T>& ref) const {
    map.Remap(ref);
  }
  template <class T>
  void operator()(const char*, std::vector<engine::Ref<T>>& refs) const {
    for (auto& ref : refs) map.Remap(ref);
  }
  template <class T, std::size_t N>
  void operator()(const char*, std::array<engine::Ref<T>, N>& refs) const {
    for (auto& ref : refs) map.Remap(ref);
  }
};

// Collects the names of references that are empty (a list: empty, or with an empty entry).
struct UnsetRefs {
  std::vector<std::string> names;
  template <class T>
  void operator()(const char* name, const engine::Ref<T>& ref) {
    if (!ref) names.emplace_back(name);
  }
  template <class List>
  void operator()(const char* name, const List& refs)
    requires requires { refs.begin(); }
  {
    bool set = refs.begin() != refs.end();
    for (auto& ref : refs) set = set && bool(ref);
    if (!set) names.emplace_back(name);
  }
};

}  // namespace game
