/*
 * Converts pictures between encoded bytes and plain RGBA pixels with SDL and SDL_image. Decoding
 * converts whatever pixel format comes out to RGBA and copies it into a vector that the new Bitmap
 * owns. Encoding lets a surface borrow the bitmap's pixels and has SDL_image write to a stream
 * that fills a vector. A picture that does not decode or encode answers none, while the
 * constructor throws when pixels and size disagree.
 */
#include "Engine/Services/Bitmap.h"

#include "Engine/Core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An SDL stream that appends everything written to a byte vector.
SDL_RWops* OpenVectorWriter(std::vector<std::uint8_t>& target) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
        return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &target;
    stream->size = [](SDL_RWops* s) -> Sint64 {
        return Sint64(static_cast<std::vector<std::uint8_t>*>(s->hidden.unknown.data1)->size());
    };
    // Appending is all the stream can do: a seek moves nothing and reports the end as its
    // position.
    stream->seek = [](SDL_RWops* s, Sint64, int) -> Sint64 {
        return Sint64(static_cast<std::vector<std::uint8_t>*>(s->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(s->hidden.unknown.data1);
        const auto* begin = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), begin, begin + size * count);
        return count;
    };
    stream->close = [](SDL_RWops* s) -> int {
        SDL_FreeRW(s);
        return 0;
    };
    return stream;
}

} // namespace

Bitmap::Bitmap(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : m_name(std::move(name)), m_width(width), m_height(height), m_rgba(std::move(rgba)) {
    // The sign is checked first, since the cast would turn a negative size into a huge one. A 2 by
    // 3 picture needs exactly 24 bytes.
    if (width < 0 || height < 0 || m_rgba.size() != std::size_t(width) * std::size_t(height) * 4)
        throw std::invalid_argument("Bitmap pixels do not match its size");
}

std::shared_ptr<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> encoded, std::string name,
                                       std::string_view typeHint) {
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), int(encoded.size()));
    std::string type(typeHint);
    // The 1 hands the stream to SDL_image, which closes it even when decoding fails. SDL opens no
    // stream over zero bytes, so empty input ends in the warning too.
    SurfacePointer decoded(
        stream ? IMG_LoadTyped_RW(stream, 1, type.empty() ? nullptr : type.c_str()) : nullptr);
    if (!decoded) {
        Log::Warning("Could not decode the picture " + name + ": " + IMG_GetError());
        return nullptr;
    }
    // RGBA32 means the byte order R, G, B, A on every platform, which PixelAt relies on.
    SurfacePointer rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        return nullptr;
    int width = rgba->w, height = rgba->h;
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    // A surface's rows may be padded (pitch larger than width * 4), so they are copied one by one
    // to close the gaps.
    for (int row = 0; row < height; ++row)
        std::memcpy(pixels.data() + std::size_t(row) * width * 4, source + row * rgba->pitch,
                    std::size_t(width) * 4);
    return std::make_shared<Bitmap>(std::move(name), width, height, std::move(pixels));
}

std::uint32_t Bitmap::PixelAt(int x, int y) const {
    // The range is not checked: x and y must lie inside the picture. In a picture 4 wide, (1, 2)
    // starts at byte (2 * 4 + 1) * 4 = 36.
    const std::uint8_t* p = m_rgba.data() + (std::size_t(y) * m_width + x) * 4;
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

namespace {

// The path both encoders share: save writes the surface to the stream, closes the stream and
// answers 0 on success. The surface does not copy the pixels, so the bitmap must live until save
// is done.
template <class Save>
std::optional<std::vector<std::uint8_t>> Encode(const Bitmap& bitmap, Save save) {
    // SDL only reads the pixels; the cast is for its C interface.
    SurfacePointer surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(bitmap.Pixels().data()), bitmap.Width(), bitmap.Height(), 32,
        bitmap.Width() * 4, SDL_PIXELFORMAT_RGBA32));
    std::vector<std::uint8_t> bytes;
    SDL_RWops* stream = surface ? OpenVectorWriter(bytes) : nullptr;
    if (!stream || save(surface.get(), stream) != 0) {
        Log::Warning("Could not encode the picture " + bitmap.Name() + ": " + SDL_GetError());
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::optional<std::vector<std::uint8_t>> Bitmap::EncodePng() const {
    return Encode(*this, [](SDL_Surface* s, SDL_RWops* out) { return IMG_SavePNG_RW(s, out, 1); });
}

std::optional<std::vector<std::uint8_t>> Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this, [quality](SDL_Surface* s, SDL_RWops* out) {
        return IMG_SaveJPG_RW(s, out, 1, quality);
    });
}

std::span<const std::string_view> ResourceLoader<Bitmap>::Extensions() {
    static constexpr std::array<std::string_view, 3> extensions{".png", ".jpg", ".svg"};
    return extensions;
}

std::shared_ptr<Bitmap> ResourceLoader<Bitmap>::Load(ResourceFile file) {
    // SVG is text without a fixed signature, so the extension has to name the type.
    std::string_view hint = file.extension == ".svg" ? "SVG" : "";
    return Bitmap::Decode(file.bytes, std::move(file.name), hint);
}

} // namespace Engine
