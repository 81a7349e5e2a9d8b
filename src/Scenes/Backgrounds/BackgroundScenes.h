#pragma once
// The background scenes, each a template that builds its scene under a parent (stretched over
// it) and returns the scene's root.
#include "Engine/Core/Object.h"
#include "Game/Backgrounds/BackgroundObject.h"

namespace Halvane::Quillory::BackgroundScenes {

// The house's soft sunrise gradient, nothing else: the free background.
BackgroundObject* Sunrise(Engine::Object* parent);
// Rolling green hills under a pale sky; clouds drift across.
BackgroundObject* Meadow(Engine::Object* parent);
// A violet dusk over dark hills with a full moon; stars twinkle.
BackgroundObject* Dusk(Engine::Object* parent);
// Pink hills framed by blossoming crowns; petals fall and turn.
BackgroundObject* Blossom(Engine::Object* parent);
// Evening fields under a teal sky; fireflies glow and wander.
BackgroundObject* Fireflies(Engine::Object* parent);
// A calm sea with a low sun, a far island and a sandy shore.
BackgroundObject* Seaside(Engine::Object* parent);
// Golden dunes under a lilac sky with a large pale sun.
BackgroundObject* Dunes(Engine::Object* parent);

} // namespace Halvane::Quillory::BackgroundScenes
