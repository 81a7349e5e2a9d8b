#pragma once
// A catalogue entry whose scene is nothing but its root and fade, named after its id.
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Game/Backgrounds/Background.h"
#include "Game/Backgrounds/BackgroundObject.h"

#include <string>

namespace BackgroundTests {

inline Halvane::Quillory::Background Plain(const std::string& id) {
    return {id, [id](Engine::Object* parent) {
                auto* root = Engine::Object::Create(id, parent);
                root->Transform().Stretch();
                return root->AddComponent<Halvane::Quillory::BackgroundObject>(
                    Halvane::Quillory::BackgroundObject::Parts{
                        .fade = root->AddComponent<Engine::CanvasGroup>()});
            }};
}

} // namespace BackgroundTests
