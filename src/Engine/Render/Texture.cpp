/*
 * Owns SDL surfaces as textures and converts them from and to encoded pictures. Files, memory and
 * resources are all decoded through one stream function, and new textures pass through
 * FromSurface, which brings them to ARGB8888 so that pixel access can assume 32-bit words.
 * Encoding runs the other way: SDL_image writes to a stream that appends to a byte vector.
 * Failures come back as null or an empty optional.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <array>
#include <atomic>
#include <filesystem>

namespace Engine {

namespace {

// Atomic, so textures made on different threads still get distinct ids.
std::atomic<std::uint64_t> s_nextId{1};

// Reads the picture and closes the stream; a null stream is a file that could not be opened.
// The extension tells the formats that carry no signature of their own.
std::shared_ptr<Texture> DecodeStream(SDL_RWops* stream, std::string_view name,
                                      std::string_view extension) {
    // SDL_image expects the type without its dot: ".svg" becomes "svg".
    if (extension.starts_with('.'))
        extension.remove_prefix(1);
    const std::string type(extension);
    // The 1 makes SDL_image close the stream, whether or not decoding succeeds.
    SDL_Surface* decoded =
        stream ? IMG_LoadTyped_RW(stream, 1, type.empty() ? nullptr : type.c_str()) : nullptr;
    if (!decoded) {
        Log::Warning(std::string(name) + ": cannot read the picture (" + IMG_GetError() + ")");
        return nullptr;
    }
    return Texture::FromSurface(decoded);
}

// An SDL stream that appends everything written to a byte vector.
SDL_RWops* OpenVectorWriter(std::vector<std::uint8_t>& target) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
        return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    // The stream only borrows the vector, which must stay in place until the stream is closed.
    stream->hidden.unknown.data1 = &target;
    stream->size = [](SDL_RWops* s) -> Sint64 {
        return Sint64(static_cast<std::vector<std::uint8_t>*>(s->hidden.unknown.data1)->size());
    };
    // The position is the end of the vector whatever offset is asked for, because writes only
    // append.
    stream->seek = [](SDL_RWops* s, Sint64, int) -> Sint64 {
        return Sint64(static_cast<std::vector<std::uint8_t>*>(s->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(s->hidden.unknown.data1);
        const auto* begin = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), begin, begin + size * count);
        // SDL counts objects here, not bytes: size 4 and count 10 append 40 bytes and return 10.
        return count;
    };
    stream->close = [](SDL_RWops* s) -> int {
        SDL_FreeRW(s);
        return 0;
    };
    return stream;
}

// Save must return 0 on success and close the stream itself, since nothing here does.
template <class Save>
std::optional<std::vector<std::uint8_t>> Encode(SDL_Surface* surface, Save save) {
    std::vector<std::uint8_t> bytes;
    SDL_RWops* stream = OpenVectorWriter(bytes);
    if (!stream || save(surface, stream) != 0) {
        Log::Warning(std::string("Could not encode a picture: ") + SDL_GetError());
        return std::nullopt;
    }
    return bytes;
}

} // namespace

Texture::Texture(SDL_Surface* surface) : m_surface(surface), m_id(s_nextId++) {}

Texture::~Texture() {
    SDL_FreeSurface(m_surface);
}

std::shared_ptr<Texture> Texture::Duplicate() const {
    return FromSurface(SDL_DuplicateSurface(m_surface));
}

// The caller's surface is consumed in every case: it is kept when the format already fits, and
// freed after conversion otherwise, even if the conversion failed.
std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
    if (!surface)
        return nullptr;
    SDL_Surface* converted = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!converted)
            return nullptr;
    }
    SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_BLEND);
    return std::shared_ptr<Texture>(new Texture(converted));
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    if (width <= 0 || height <= 0)
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s)
        return nullptr;
    // A zero word has alpha 0, hence fully transparent.
    SDL_FillRect(s, nullptr, 0);
    return FromSurface(s);
}

// The stream reads the caller's bytes without copying them, so they need to live only for the
// duration of this call.
std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> encoded,
                                         std::string_view name, std::string_view extension) {
    return DecodeStream(SDL_RWFromConstMem(encoded.data(), int(encoded.size())), name, extension);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    return DecodeStream(SDL_RWFromFile(path.c_str(), "rb"), path,
                        std::filesystem::path(path).extension().string());
}

int Texture::Width() const {
    return m_surface->w;
}
int Texture::Height() const {
    return m_surface->h;
}
std::uint32_t* Texture::Pixels() {
    return static_cast<std::uint32_t*>(m_surface->pixels);
}
const std::uint32_t* Texture::Pixels() const {
    return static_cast<const std::uint32_t*>(m_surface->pixels);
}
// The pitch is in bytes and a pixel takes 4. Rows may be padded, so step between them by this
// value and not by Width.
int Texture::PitchInPixels() const {
    return m_surface->pitch / 4;
}

// The final 1 hands the stream to SDL_image to close, as Encode requires.
std::optional<std::vector<std::uint8_t>> Texture::EncodePng() const {
    return Encode(m_surface,
                  [](SDL_Surface* s, SDL_RWops* out) { return IMG_SavePNG_RW(s, out, 1); });
}

std::optional<std::vector<std::uint8_t>> Texture::EncodeJpeg(int quality) const {
    return Encode(m_surface, [quality](SDL_Surface* s, SDL_RWops* out) {
        return IMG_SaveJPG_RW(s, out, 1, quality);
    });
}

std::span<const std::string_view> ResourceLoader<Texture>::Extensions() {
    // Static, so the returned span stays valid after the call.
    static constexpr std::array<std::string_view, 3> extensions{".png", ".jpg", ".svg"};
    return extensions;
}

// The bytes only have to outlive the decoding, so file may end with this call.
std::shared_ptr<Texture> ResourceLoader<Texture>::Load(ResourceFile file) {
    return Texture::Decode(file.bytes, file.name, file.extension);
}

} // namespace Engine
