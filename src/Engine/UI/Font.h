#pragma once
// A font family with its regular and bold faces, opened with SDL_ttf (which shapes with
// HarfBuzz) at whatever pixel sizes are asked for. Families are found by name in the font
// search folders ("Quicksand" → Quicksand-Regular.ttf and Quicksand-Bold.ttf). A family can
// name a fallback that supplies the letters it lacks (Lato falls back to Noto Sans).
//
// A missing family is a warning, never a failure: the first family that can be found stands in
// for it, and with no font at all text is measured by estimate and not drawn.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

class Font {
public:
    // The family by name; never none.
    static std::shared_ptr<Font> Get(const std::string& family);
    // Searched before the system's font folders, which the fonts packages fill.
    static void AddSearchFolder(const std::filesystem::path& folder);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Family() const { return m_family; }
    bool IsAvailable() const { return !m_regularPath.empty(); }
    // The face at a pixel size; none when no file could be opened.
    TTF_Font* Face(bool bold, int pixelSize);
    const std::shared_ptr<Font>& Fallback() const { return m_fallback; }
    // The face that can draw this code point: this family's, else the fallback's, else ours.
    TTF_Font* FaceFor(char32_t codePoint, bool bold, int pixelSize);

private:
    Font(std::string family, std::filesystem::path regular, std::filesystem::path bold);
    // Looks a family up (the caller holds the registry lock); depth stops stand-in chains.
    static std::shared_ptr<Font> GetLocked(const std::string& family, int depth);

    std::string m_family;
    std::filesystem::path m_regularPath;
    std::filesystem::path m_boldPath;
    std::shared_ptr<Font> m_fallback;
    std::map<std::pair<bool, int>, TTF_Font*> m_faces;
};

} // namespace Engine
