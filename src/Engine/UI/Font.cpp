#include "Engine/UI/Font.h"

#include "Engine/Core/Log.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cctype>
#include <mutex>

namespace Engine {

namespace {

// Guards the family registry and the folder list.
std::mutex s_mutex;
std::map<std::string, std::shared_ptr<Font>> s_families;
std::vector<std::filesystem::path> s_folders;

// Families that stand in for a missing one, and the families that supply missing letters.
const char* const k_standIns[] = {"Lato", "Noto Sans", "Quicksand", "DejaVu Sans"};
const std::map<std::string, std::string> k_letterFallbacks = {{"Lato", "Noto Sans"},
                                                              {"Quicksand", "Noto Sans"}};
// Style suffixes in order of preference; the null ends the list for FindFile.
const char* const k_regularStyles[] = {"Regular", nullptr};
const char* const k_boldStyles[] = {"Bold", "SemiBold", "Medium", nullptr};

std::vector<std::filesystem::path> SearchFolders() {
    std::vector<std::filesystem::path> folders = s_folders;
    for (const char* system :
         {"/usr/share/fonts/truetype/quicksand", "/usr/share/fonts/truetype/lato",
          "/usr/share/fonts/truetype/noto", "/usr/share/fonts/truetype/dejavu"})
        folders.emplace_back(system);
    return folders;
}

// "Noto Sans" → "NotoSans", as the font files are named.
std::string FileStem(const std::string& family) {
    std::string stem;
    for (char c : family)
        if (!std::isspace(static_cast<unsigned char>(c)))
            stem += c;
    return stem;
}

// Folder order outranks style order: a Medium file in an earlier folder is chosen over a Bold one
// in a later folder. An empty path means nothing was found, and the error code keeps an unreadable
// folder from throwing.
std::filesystem::path FindFile(const std::string& stem, const char* const* styles) {
    for (const auto& folder : SearchFolders())
        for (const char* const* style = styles; *style; ++style) {
            std::error_code ignored;
            auto path = folder / (stem + "-" + *style + ".ttf");
            if (std::filesystem::is_regular_file(path, ignored))
                return path;
        }
    // A family shipped as one file without a style suffix (DejaVuSans.ttf).
    for (const auto& folder : SearchFolders()) {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(folder / (stem + ".ttf"), ignored))
            return folder / (stem + ".ttf");
    }
    return {};
}

bool EnsureTtf() {
    // Runs once, so a failed initialisation is remembered and not retried.
    static bool ready = TTF_WasInit() > 0 || TTF_Init() == 0;
    return ready;
}

} // namespace

Font::Font(std::string family, std::filesystem::path regular, std::filesystem::path bold)
    : m_family(std::move(family)), m_regularPath(std::move(regular)), m_boldPath(std::move(bold)) {}

Font::~Font() {
    // Faces may only be closed while SDL_ttf is still initialised, and registered fonts can live
    // until program exit.
    if (TTF_WasInit() > 0)
        for (auto& [key, face] : m_faces)
            if (face)
                TTF_CloseFont(face);
}

std::shared_ptr<Font> Font::Get(const std::string& family) {
    std::lock_guard lock(s_mutex);
    EnsureTtf();
    return GetLocked(family, 0);
}

std::shared_ptr<Font> Font::GetLocked(const std::string& family, int depth) {
    if (auto it = s_families.find(family); it != s_families.end())
        return it->second;
    std::string stem = FileStem(family);
    auto regular = FindFile(stem, k_regularStyles);
    auto bold = FindFile(stem, k_boldStyles);
    // A family with only one weight uses that file for both, so the two paths are either both set
    // or both empty.
    std::shared_ptr<Font> font(
        new Font(family, regular.empty() ? bold : regular, bold.empty() ? regular : bold));
    if (!font->IsAvailable()) {
        for (const char* standIn : k_standIns) {
            if (standIn == family || depth > 0)
                continue;
            auto candidate = GetLocked(standIn, depth + 1);
            if (candidate->IsAvailable()) {
                Log::Warning(family + ": missing font, using " + standIn);
                return s_families[family] = candidate;
            }
        }
        Log::Warning(family + ": missing font, and no other font found; text is not drawn");
    }
    // Registered before the fallback look-up, which may recurse. A font without files is kept as
    // well, so folders added later do not affect it.
    s_families[family] = font;
    if (auto fb = k_letterFallbacks.find(family); fb != k_letterFallbacks.end()) {
        auto fallback = GetLocked(fb->second, depth + 1);
        if (fallback->IsAvailable() && fallback != font)
            font->m_fallback = fallback;
    }
    return font;
}

void Font::AddSearchFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(s_mutex);
    s_folders.push_back(folder);
}

TTF_Font* Font::Face(bool bold, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 2048);
    auto& face = m_faces[{bold, pixelSize}];
    if (!face && IsAvailable() && EnsureTtf()) {
        const auto& path = bold ? m_boldPath : m_regularPath;
        face = TTF_OpenFont(path.string().c_str(), pixelSize);
        if (face)
            TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
        if (!face) {
            // Warn once: the family counts as missing from now on.
            Log::Warning(path.string() + ": cannot open font (" + TTF_GetError() + ")");
            // The path reference points at one of these members, so the warning has to be built
            // before they are cleared. Sizes already open remain usable.
            m_regularPath.clear();
            m_boldPath.clear();
        }
    }
    return face;
}

TTF_Font* Font::FaceFor(char32_t codePoint, bool bold, int pixelSize) {
    TTF_Font* own = Face(bold, pixelSize);
    if (!own || TTF_GlyphIsProvided32(own, codePoint) || !m_fallback)
        return own;
    TTF_Font* other = m_fallback->Face(bold, pixelSize);
    // When neither face has the letter, the family's own face is returned. The fallback's own
    // fallback is not consulted.
    return other && TTF_GlyphIsProvided32(other, codePoint) ? other : own;
}

} // namespace Engine
