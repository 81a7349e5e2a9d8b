/*
 * Measures and rasterises text through SDL_ttf and packs the results into shared pages, left to
 * right on shelves stacked down each page. A lookup that misses renders the text, asks Place for a
 * spot on the last page and blits it there. When the page limit is reached, Clear drops the pieces
 * and raises the generation, so callers must compare generations before reusing a piece.
 */
#include "Engine/Render/TextAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <functional>

namespace Engine {

std::size_t TextAtlas::KeyHash::operator()(const Key& k) const {
    return std::hash<std::string>()(k.text) ^ (std::hash<const void*>()(k.face) << 1);
}

TextAtlas& TextAtlas::Shared() {
    static TextAtlas atlas;
    return atlas;
}

int TextAtlas::Width(TTF_Font* face, std::string_view text) {
    if (!face || text.empty())
        return 0;
    Key key{face, std::string(text)};
    if (auto it = m_widths.find(key); it != m_widths.end())
        return it->second;
    int w = 0, h = 0;
    // A failed measurement is cached as width 0 and not tried again.
    if (TTF_SizeUTF8(face, key.text.c_str(), &w, &h) != 0)
        w = 0;
    // Endless new texts (a scrolling list of names) must not grow the cache without bound.
    if (m_widths.size() >= k_maxWidths)
        m_widths.clear();
    m_widths.emplace(std::move(key), w);
    return w;
}

// Widths are kept, since they do not depend on the pages. A page's texture lives on while a copied
// piece still holds it.
void TextAtlas::Clear() {
    m_pieces.clear();
    m_pages.clear();
    m_shelfX = m_shelfY = m_shelfHeight = 0;
    ++m_generation;
}

void TextAtlas::NewPage() {
    m_pages.push_back(Texture::Create(k_pageSize, k_pageSize));
    // The page's first texels are white, for bars drawn with the page's texture.
    auto& page = *m_pages.back();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            page.Pixels()[y * page.PitchInPixels() + x] = 0xFFFFFFFFu;
    page.MarkChanged();
    m_shelfX = 6;
    m_shelfY = 0;
    m_shelfHeight = 6;
}

// Reserves a w by h spot on the last page and returns its top left in x and y. It may add a page
// or clear the atlas, which invalidates pointers returned by Piece earlier.
bool TextAtlas::Place(int w, int h, int& x, int& y) {
    if (w + 2 > k_pageSize || h + 2 > k_pageSize)
        return false;
    if (m_pages.empty())
        NewPage();
    if (m_shelfX + w + 1 > k_pageSize) {
        m_shelfY += m_shelfHeight;
        m_shelfX = 0;
        m_shelfHeight = 0;
    }
    if (m_shelfY + h + 1 > k_pageSize) {
        if (int(m_pages.size()) >= k_maxPages)
            Clear();
        NewPage();
    }
    x = m_shelfX;
    y = m_shelfY;
    m_shelfX += w + 1;
    // A shelf is as tall as its tallest piece, plus one texel that separates it from the next
    // shelf.
    m_shelfHeight = std::max(m_shelfHeight, h + 1);
    return true;
}

AtlasPiece TextAtlas::WhiteTexel() {
    if (m_pages.empty())
        NewPage();
    float k = 1.0f / k_pageSize;
    // Texels 1 and 2 of the 4 × 4 white block, leaving a white texel on each side so that
    // filtering picks up no other colour.
    return {m_pages.back(), {1 * k, 1 * k, 2 * k, 2 * k}, 2, 2};
}

const AtlasPiece* TextAtlas::Piece(TTF_Font* face, std::string_view text) {
    if (!face || text.empty())
        return nullptr;
    Key key{face, std::string(text)};
    // An entry without a page records an earlier failure, so the text is not rendered again.
    if (auto it = m_pieces.find(key); it != m_pieces.end())
        return it->second.page ? &it->second : nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(face, key.text.c_str(), {255, 255, 255, 255});
    AtlasPiece piece;
    int x = 0, y = 0;
    if (surface && Place(surface->w, surface->h, x, y)) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
            auto& page = m_pages.back();
            // Copies the texels with their alpha instead of blending them over the page.
            SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
            SDL_Rect target{x, y, argb->w, argb->h};
            SDL_BlitSurface(argb, nullptr, page->Surface(), &target);
            page->MarkChanged();
            float k = 1.0f / k_pageSize;
            piece = {page, {x * k, y * k, argb->w * k, argb->h * k}, argb->w, argb->h};
            SDL_FreeSurface(argb);
        }
    }
    SDL_FreeSurface(surface);
    // Stored only after Place, whose Clear would otherwise have erased it. The pointer stays valid
    // until the next Clear, as the map's elements do not move when it grows.
    auto& stored = m_pieces[std::move(key)] = piece;
    return stored.page ? &stored : nullptr;
}

} // namespace Engine
