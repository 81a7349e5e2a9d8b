#pragma once
// The content shipped with the app. A resource is named by its path inside the asset folder,
// without the file's extension ("Sounds/ButtonClick"); the store finds the file whose extension
// belongs to the kind asked for. A missing, unreadable or undecodable resource answers none;
// nothing throws. Paths that are absolute or climb out with ".." answer none as well.
//
// Kinds: text (UTF-8, a leading byte-order mark dropped) and raw bytes (.txt, .json, .bytes), and
// every type with a ResourceLoader: AudioClip (.wav, .ogg) here, Texture and Sprite (.png, .jpg,
// .svg) in the drawing code (include Engine/Render/Texture.h or Sprite.h to load them).
#include "Engine/Core/AsyncOperation.h"
#include "Engine/Services/ResourceLoader.h"
#include "Engine/Services/Service.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ResourceStore : public Service<ResourceStore> {
public:
    virtual ~ResourceStore() = default;
    static std::unique_ptr<ResourceStore> CreateDefault();

    // The file of the resource at path with the first of the extensions that exists.
    virtual std::optional<ResourceFile>
    Read(std::string_view path, std::span<const std::string_view> extensions) const = 0;
    // The resource paths (folder + "/" + name) of the folder's files with one of the
    // extensions, in name order; subfolders are not entered.
    virtual std::vector<std::string> List(std::string_view folder,
                                          std::span<const std::string_view> extensions) const = 0;

    // Completes on a later frame, once the store can be read (needs the running engine).
    virtual AsyncOperation<> InitializeAsync();

    static std::span<const std::string_view> TextExtensions();
    std::optional<std::string> LoadText(std::string_view path) const;
    std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path) const;

    template <class T> std::shared_ptr<T> Load(std::string_view path) const {
        auto file = Read(path, ResourceLoader<T>::Extensions());
        return file ? ResourceLoader<T>::Load(std::move(*file)) : nullptr;
    }
    // Every resource of the type in the folder, in name order; those that fail to load are left
    // out.
    template <class T> std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) const {
        std::vector<std::shared_ptr<T>> all;
        for (const std::string& path : List(folder, ResourceLoader<T>::Extensions()))
            if (auto resource = Load<T>(path))
                all.push_back(std::move(resource));
        return all;
    }
};

} // namespace Engine
