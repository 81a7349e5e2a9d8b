#pragma once
// A sound as shipped: its name (the file name without extension) and its encoded bytes (WAV or
// Ogg Vorbis). The audio device decodes it when it is first played.
#include "Engine/Services/ResourceLoader.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioClip {
public:
    AudioClip(std::string name, std::vector<std::uint8_t> encoded)
        : m_name(std::move(name)), m_encoded(std::move(encoded)) {}

    const std::string& Name() const { return m_name; }
    const std::vector<std::uint8_t>& EncodedData() const { return m_encoded; }

private:
    std::string m_name;
    std::vector<std::uint8_t> m_encoded;
};

template <> struct ResourceLoader<AudioClip> {
    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<AudioClip> Load(ResourceFile file) {
        return std::make_shared<AudioClip>(std::move(file.name), std::move(file.bytes));
    }
};

} // namespace Engine
