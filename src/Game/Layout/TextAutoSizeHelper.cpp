#include "Game/Layout/TextAutoSizeHelper.h"

namespace Halvane::Quillory {

void TextAutoSizeHelper::AutoSize(const std::vector<Engine::Label*>& textObjects) {
    if (textObjects.empty())
        return;
    // The widest label decides; the first on ties, and the first when none has a width.
    Engine::Label* widest = textObjects.front();
    float widestWidth = 0;
    for (Engine::Label* label : textObjects) {
        const float width = label->PreferredWidth();
        if (width > widestWidth) {
            widest = label;
            widestWidth = width;
        }
    }
    widest->SetFontSizeRange(10, 100);
    widest->SetAutoSizing(true);
    widest->ForceUpdate();
    const float size = widest->FontSize();
    widest->SetAutoSizing(false);
    for (Engine::Label* label : textObjects) {
        label->SetAutoSizing(false);
        label->SetFontSize(size);
    }
}

} // namespace Halvane::Quillory
