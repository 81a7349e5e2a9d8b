#pragma once
// Shaped and rasterised pieces of text (a word or part of one, in one face at one pixel size),
// packed into a few shared texture pages so that all labels draw from the same textures. Each
// piece is drawn once by SDL_ttf (shaped by HarfBuzz) in white and tinted when drawn. When the
// pages are full they are emptied and the generation moves on: labels holding pieces of an
// older generation ask again. Widths are cached apart, so layout never rasterises.
#include "Engine/Math/Rect.h"
#include "Engine/Render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

struct AtlasPiece {
    std::shared_ptr<Texture> page;
    Rect uv; // 0..1, v from the top
    int width = 0, height = 0;
};

class TextAtlas {
public:
    static TextAtlas& Shared();

    // The piece's advance width in pixels (shaped, cached).
    int Width(TTF_Font* face, std::string_view text);
    // The rasterised piece; none when it cannot be drawn (no glyphs, too large, failure).
    const AtlasPiece* Piece(TTF_Font* face, std::string_view text);
    // A fully white texel region of the current page, for underlines and other bars.
    AtlasPiece WhiteTexel();
    std::uint64_t Generation() const { return m_generation; }
    void Clear();

private:
    struct Key {
        TTF_Font* face;
        std::string text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    bool Place(int w, int h, int& x, int& y);
    void NewPage();

    static constexpr int k_pageSize = 1024;
    static constexpr int k_maxPages = 4;
    static constexpr std::size_t k_maxWidths = 100000;
    std::unordered_map<Key, int, KeyHash> m_widths;
    std::unordered_map<Key, AtlasPiece, KeyHash> m_pieces;
    std::vector<std::shared_ptr<Texture>> m_pages;
    int m_shelfX = 0, m_shelfY = 0, m_shelfHeight = 0;
    std::uint64_t m_generation = 1;
};

} // namespace Engine
