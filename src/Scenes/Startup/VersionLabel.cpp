/*
 * Puts a small, initially empty label at the bottom of the parent and gives a VersionNumberText
 * component the callback that fills it in.
 */
#include "Scenes/Startup/VersionLabel.h"

#include "Scenes/Kit/Kit.h"
#include "Tessivar/Utils/VersionNumberText.h"

namespace Halvane::Quillory::VersionLabel {

void Create(Engine::Object* parent) {
    Kit::Subtree version(parent, "Version", Place::Bottom(36, 48));
    auto* label = Kit::Text(version, "Text", Place::Fill(), std::string(), Style::Face::Body,
                            Style::TypeSize::Small * 0.8f, Style::Palette::SecondaryText);
    // The callback keeps this Ref and tests it on each call, so text that arrives after the label
    // is gone is dropped.
    Engine::Ref<Engine::Label> shown(label);
    version.Add<Tessivar::Utils::VersionNumberText>(Tessivar::Utils::VersionNumberText::Parts{
        .versionConfig = Tessivar::Utils::BuildVersionConfig::FromBuild(),
        .updateText = [shown](const std::string& text) {
            if (shown)
                shown->SetText(text);
        }});
}

} // namespace Halvane::Quillory::VersionLabel
