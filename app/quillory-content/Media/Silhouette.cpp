/*
 * Turns SVG drawings into alpha masks that can be sampled at fractional positions. A first request
 * for a file renders it onto a transparent canvas, keeps only the alpha channel and crops it to
 * the painted area. The mask then stays in a process-wide cache, so later requests skip the
 * rendering. Sampling only reads the finished mask and takes no lock.
 */
#include "Media/Silhouette.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace Quillory::ContentMedia {

namespace {

struct Unref {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(GError* error) const { g_error_free(error); }
};

} // namespace

Silhouette Silhouette::Load(std::string_view file) {
    const std::string path = std::string(QUILLORY_CLIPART_DIR) + "/" + std::string(file);
    GError* raw = nullptr;
    const std::unique_ptr<RsvgHandle, Unref> handle(rsvg_handle_new_from_file(path.c_str(), &raw));
    const std::unique_ptr<GError, Unref> error(raw);
    if (!handle) {
        throw std::runtime_error(path + ": " + (error ? error->message : "cannot be read"));
    }
    // The page scaled into a square canvas; the artwork is cut out of it below.
    const int size = k_resolution;
    const std::unique_ptr<cairo_surface_t, Unref> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    const std::unique_ptr<cairo_t, Unref> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
    GError* renderRaw = nullptr;
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &renderRaw)) {
        const std::unique_ptr<GError, Unref> renderError(renderRaw);
        throw std::runtime_error(path + ": " +
                                 (renderError ? renderError->message : "cannot be drawn"));
    }
    // Cairo must finish pending drawing before its pixel memory is read directly.
    cairo_surface_flush(surface.get());
    const unsigned char* pixels = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // Alpha is the high byte of each native-endian 32-bit pixel.
    auto alphaAt = [&](int x, int y) {
        uint32_t pixel = 0;
        std::copy_n(pixels + y * stride + x * 4, 4, reinterpret_cast<unsigned char*>(&pixel));
        return static_cast<uint8_t>(pixel >> 24);
    };
    // The box starts inside out, so right is still -1 if no pixel passes the threshold. Alpha of 8
    // or less out of 255 doesn't widen the box, but such faint pixels inside it keep their value.
    int left = size, top = size, right = -1, bottom = -1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (alphaAt(x, y) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        throw std::runtime_error(path + ": the drawing covers nothing");
    }
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    std::vector<uint8_t> alpha(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            alpha[static_cast<std::size_t>(y) * width + x] = alphaAt(left + x, top + y);
        }
    }
    return Silhouette(width, height, std::move(alpha));
}

const Silhouette& Silhouette::Of(std::string_view file) {
    static std::mutex lock;
    static std::map<std::string, std::unique_ptr<Silhouette>, std::less<>> loaded;
    // Held during the rendering too, so two threads can't load the same file twice; requests for
    // other files wait meanwhile.
    const std::lock_guard guard(lock);
    auto found = loaded.find(file);
    if (found == loaded.end()) {
        // If Load throws, nothing is inserted and the next request tries again. Entries are never
        // removed, so the returned references stay valid as the map grows.
        found = loaded.emplace(std::string(file), std::make_unique<Silhouette>(Load(file))).first;
    }
    return *found->second;
}

float Silhouette::CoverageAt(float x, float y) const {
    const float fx = x * static_cast<float>(m_width) - 0.5f;
    const float fy = y * static_cast<float>(m_height) - 0.5f;
    // Floor, not a plain cast: x = 0 gives fx = -0.5, which must become column -1 with tx = 0.5,
    // so that the edge fades into the empty outside.
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    auto at = [&](int px, int py) -> float {
        if (px < 0 || py < 0 || px >= m_width || py >= m_height) {
            return 0.0f;
        }
        return static_cast<float>(m_alpha[static_cast<std::size_t>(py) * m_width + px]) / 255.0f;
    };
    const float upper = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const float lower = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return upper + (lower - upper) * ty;
}

} // namespace Quillory::ContentMedia
