#pragma once
// A stepped runtime with the UI system and one canvas whose scale is 1 (the screen is the
// reference resolution), so canvas units are screen pixels.
#include "Engine/Backends/HeadlessBackend.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UISystem.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace TestSupport {

class UIFixture : public ::testing::Test {
protected:
    explicit UIFixture(bool headless = false) {
        if (headless)
            backend = std::make_unique<Engine::HeadlessBackend>(1080, 1920);
        runtime.SetScreenSize({1080, 1920});
        ui = std::make_unique<Engine::UISystem>(runtime, backend.get());
        canvasObject = Engine::Object::Create("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
    }

    // A child placed by its bottom-left corner and size, in the parent's rectangle.
    static Engine::Object* Place(Engine::Object* parent, const std::string& name, float x, float y,
                                 float w, float h) {
        Engine::Object* o = Engine::Object::Create(name, parent);
        auto& t = o->Transform();
        t.anchorMin = t.anchorMax = t.pivot = {0, 0};
        t.anchoredPosition = {x, y};
        t.sizeDelta = {w, h};
        return o;
    }

    void Frame() { runtime.Step(1 / 60.0); }

    Engine::Runtime runtime;
    std::unique_ptr<Engine::HeadlessBackend> backend;
    std::unique_ptr<Engine::UISystem> ui;
    Engine::Object* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
};

} // namespace TestSupport
