#pragma once
// Writes the live object tree to a file as JSON, for end-to-end tests and for anyone debugging
// a screen: after each frame in which the tree changed, at most ten times a second, replacing
// the file atomically. The format is described in docs/UI-TREE.md:
//
//   {"frame": 312, "window": [540, 960], "nodes": [
//     {"path": "GameCanvas/Popups/LanguagePopup/Panel/Card/Body/Content/Select",
//      "components": ["RectTransform", "Image", "Button", ...],
//      "rect": [72, 700, 396, 75], "text": "OK", "touchable": true}, ...]}
#include <memory>
#include <string>

namespace Engine {

class Runtime;
class UISystem;

class UiTreeWriter {
public:
    // With an empty path the writer writes nothing and only describes the tree when asked.
    UiTreeWriter(Runtime& runtime, UISystem& ui, std::string path);
    ~UiTreeWriter();
    UiTreeWriter(const UiTreeWriter&) = delete;
    UiTreeWriter& operator=(const UiTreeWriter&) = delete;

    // The tree as it is now, without the frame number: what the writer compares.
    std::string Describe() const;
    // Writes now if the tree changed since the last write; the frame loop calls it.
    void WriteIfChanged();

private:
    Runtime& m_runtime;
    UISystem& m_ui;
    std::string m_path;
    std::string m_lastWritten;
    double m_lastWriteTime = -1;
    int m_hook = 0;
};

} // namespace Engine
