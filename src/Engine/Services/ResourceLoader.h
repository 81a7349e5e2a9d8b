#pragma once
// How a type of resource is made from a file of the resource store. A type that can be loaded
// with ResourceStore::Load<T> specialises ResourceLoader next to its own declaration:
//
//   template <> struct ResourceLoader<Texture> {
//       static std::span<const std::string_view> Extensions(); // tried in this order
//       static std::shared_ptr<Texture> Load(ResourceFile file); // none when it does not decode
//   };
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// One file of the resource store, read whole.
struct ResourceFile {
    std::string name;      // the file name without its extension
    std::string extension; // with its dot: ".png"
    std::vector<std::uint8_t> bytes;
};

template <class T> struct ResourceLoader;

} // namespace Engine
