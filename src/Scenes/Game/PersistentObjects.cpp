/*
 * Sets up sound first, then the task executor, then the ads, all inside one construction batch.
 */
#include "Scenes/Game/PersistentObjects.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Object.h"
#include "Engine/Services/AudioSource.h"
#include "Game/Sound/SoundManager.h"
#include "Scenes/Ads/TestAdScreenTemplate.h"
#include "Tessivar/Ads/AdsManagerTemplate.h"
#include "Tessivar/Utils/SimpleTaskExecutor.h"

namespace Halvane::Quillory::PersistentObjects {

void Create() {
    Engine::ConstructionBatch batch;
    auto* sound = Engine::Object::Create("SoundManager");
    auto* effects = Engine::Object::Create("Sound", sound)->AddComponent<Engine::AudioSource>();
    auto* music = Engine::Object::Create("Music", sound)->AddComponent<Engine::AudioSource>();
    // Both sources exist before the manager because it takes them in its constructor; as children
    // of its object they move with it.
    sound->AddComponent<SoundManager>(
        SoundManager::Parts{.soundSource = effects, .musicSource = music});

    // The result is dropped: the call is made only so that the executor exists.
    Tessivar::Utils::SimpleTaskExecutor::Instance();

    // The ads: the test ad network's look first, then the manager that starts the SDK.
    TestAdScreenTemplate::Install();
    Tessivar::Ads::AdsManagerTemplate::Create();
}

} // namespace Halvane::Quillory::PersistentObjects
