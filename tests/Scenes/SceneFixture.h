#pragma once
// A scene test's world: a fresh data folder, the game's built assets, a headless 1080 × 1920
// frame (or another size) and one canvas with the default background. It steps frames, presses objects where they
// are drawn and writes frames to PNG files (under scene-png/ in the build folder) for a person
// to look at.
#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Services/Localization/Localization.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/VerticalGradient.h"
#include "Scenes/Style/Style.h"
#include "Support/ServiceTestFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace SceneTests {

class SceneFixture : public ::testing::Test {
protected:
    explicit SceneFixture(int width = 1080, int height = 1920) : backend(width, height) {
        folder.Environment().Set("QUILLORY_ASSET_DIR", std::string(QUILLORY_ASSET_DIR));
        ServiceTests::ServiceTestFolder::ResetServices();
        canvasObject = Engine::Object::Create("Canvas");
        canvasObject->AddComponent<Engine::Canvas>();
        auto* sky = Engine::Object::Create("Background", canvasObject);
        sky->Transform().Stretch();
        sky->AddComponent<Engine::Image>()->raycastTarget = false;
        sky->AddComponent<Engine::VerticalGradient>()->SetColors(
            Halvane::Quillory::Style::Palette::BackgroundTop,
            Halvane::Quillory::Style::Palette::BackgroundBottom);
    }

    // Frames of a tenth of a second (each is drawn in software) until seconds have passed.
    void Run(double seconds) {
        for (int i = 0, n = int(std::lround(seconds * 10)); i < n; ++i)
            runtime.Step(0.1);
    }
    void WaitForLanguages() {
        for (int i = 0; i < 10 && !Engine::Localization::Instance().IsReady(); ++i)
            runtime.Step(1 / 60.0);
        ASSERT_TRUE(Engine::Localization::Instance().IsReady());
    }
    // A press and release at the centre of the object as drawn, then a frame.
    void Press(const Engine::Object* object) {
        Engine::Vector2 centre = Centre(object);
        ui.Events().QueuePointerDown(centre);
        ui.Events().QueuePointerUp(centre);
        runtime.Step(1 / 60.0);
    }
    static Engine::Vector2 Centre(const Engine::Object* object) {
        auto c = object->Transform().WorldCorners();
        return (c[0] + c[2]) / 2;
    }
    Engine::Color PixelAt(Engine::Vector2 p) const { return backend.ReadPixel(int(p.x), int(p.y)); }
    static bool Near(Engine::Color a, Engine::Color b, float tolerance = 0.06f) {
        return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
               std::abs(a.b - b.b) < tolerance;
    }
    // Writes the last frame to scene-png/<name>.png in the build folder.
    void SavePng(const std::string& name) const {
        std::filesystem::create_directories(QUILLORY_SCENE_PNG_DIR);
        EXPECT_TRUE(backend.SavePng(std::string(QUILLORY_SCENE_PNG_DIR) + "/" + name + ".png"));
    }

    ServiceTests::ServiceTestFolder folder;
    Engine::Runtime runtime;
    Engine::HeadlessBackend backend;
    Engine::UISystem ui{runtime, &backend};
    Engine::Object* canvasObject = nullptr;
};

} // namespace SceneTests
