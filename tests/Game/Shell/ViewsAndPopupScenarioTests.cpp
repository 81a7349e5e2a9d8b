// Two views and a popup opened, stacked and closed through the frame loop: the timings of the
// fades, the callbacks and when each one takes touches.
#include "Game/Shell/DefaultPopup.h"
#include "Game/Shell/DefaultView.h"
#include "Game/Shell/TypedPopup.h"
#include "Game/Shell/TypedView.h"
#include "Game/Shell/ViewManager.h"

#include "Engine/Core/ConstructionBatch.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UISystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Halvane::Quillory;

namespace {

struct MenuView : DefaultView {
    using DefaultView::DefaultView;
    void SetData(const std::any&) override {}
};
struct LevelsView : TypedView<std::string> {
    using TypedView::TypedView;
    std::string category;
    void SetData(const std::string& data) override { category = data; }
};
struct SettingsPopup : DefaultPopup<SettingsPopup> {
    using DefaultPopup::DefaultPopup;
};

// A popup that shows data opens only with its data, and only with data of its own type; a
// popup without data opens as it is.
struct PicturePopup : TypedPopup<PicturePopup, std::string> {
    using TypedPopup::TypedPopup;
    void SetData(const std::string&) override {}
};
template <class P, class... Args> constexpr bool k_opensWith = requires(P& popup, Args... args) {
    popup.Open(args...);
};
template <class P>
constexpr bool k_opensWithClosingCallback = requires(P& popup, typename P::Callback callback) {
    popup.OpenWithClosingCallback(callback, callback);
};
using Callback = PicturePopup::Callback;
static_assert(k_opensWith<SettingsPopup, Callback> && k_opensWithClosingCallback<SettingsPopup>);
static_assert(k_opensWith<PicturePopup, std::string, Callback>);
static_assert(!k_opensWith<PicturePopup, Callback>, "not without its data");
static_assert(!k_opensWithClosingCallback<PicturePopup>, "nor by the way that takes none");
static_assert(!k_opensWith<PicturePopup, const char*, Callback>, "nor with data that converts");

struct ScenarioTest : ::testing::Test {
    Engine::Runtime runtime;
    Engine::UISystem ui{runtime};
    MenuView* menu = nullptr;
    LevelsView* levels = nullptr;
    SettingsPopup* popup = nullptr;
    PopupParts frame; // what the popup is built of
    Engine::Object* quit = nullptr;
    std::vector<std::string> calls;

    ScenarioTest() {
        Engine::ConstructionBatch batch;
        auto* canvas = Engine::Object::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Engine::Object::Create("Views", canvas)->AddComponent<ViewManager>();
        menu = AddView<MenuView>(canvas, "Menu");
        levels = AddView<LevelsView>(canvas, "Levels");

        auto* popupObject = Engine::Object::Create("Settings", canvas);
        popupObject->Transform().Stretch();
        popupObject->SetActive(false);
        auto* panel = Engine::Object::Create("Panel", popupObject);
        panel->Transform().sizeDelta = {800, 900};
        quit = Engine::Object::Create("Quit", panel);
        quit->Transform().sizeDelta = {120, 120};
        quit->AddComponent<Engine::Image>();
        frame = PopupParts{
            .fadeComponent = popupObject->AddComponent<Engine::CanvasGroup>(),
            .quitButton = quit->AddComponent<Engine::Button>(),
            .panelTrans = &panel->Transform(),
            .bodyFade = Engine::Object::Create("Body", panel)->AddComponent<Engine::CanvasGroup>(),
            .quitBtnFade = quit->AddComponent<Engine::CanvasGroup>()};
        popup = popupObject->AddComponent<SettingsPopup>(frame);
    }
    template <class T> T* AddView(Engine::Object* canvas, const char* name) {
        auto* object = Engine::Object::Create(name, canvas);
        object->Transform().Stretch();
        object->SetActive(false);
        return object->AddComponent<T>(
            ViewParts{.fadeComponent = object->AddComponent<Engine::CanvasGroup>()});
    }
    ViewBase::Callback Note(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
    // Frames of 0.1 s.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            runtime.Step(0.1);
    }
    static bool Shown(const Engine::Component* c) { return c->GetObject()->ActiveSelf(); }
    static float Alpha(const Engine::Ref<Engine::CanvasGroup>& group) { return group->alpha; }
    // The fade a view was built with, on its own object.
    static float Alpha(const ViewBase* view) {
        return view->GetComponent<Engine::CanvasGroup>()->alpha;
    }
    using Calls = std::vector<std::string>;
};

} // namespace

TEST_F(ScenarioTest, ViewsAndAPopupOpenStackAndCloseOnTime) {
    auto& manager = *ViewManager::Instance();

    // The main menu opens itself and becomes the master view: 0.5 s of fading in.
    manager.OpenWithPush<MenuView>(Note("menu open"));
    manager.SetAsMasterView(menu);
    EXPECT_TRUE(Shown(menu));
    EXPECT_FALSE(menu->Interactable());
    EXPECT_EQ(Alpha(menu), 0);
    Run(4);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(menu->Interactable());
    Run(1);
    EXPECT_EQ(calls, Calls{"menu open"});
    EXPECT_TRUE(menu->Interactable());
    EXPECT_EQ(Alpha(menu), 1);

    // Pushing the levels view: 0.5 s out, then 0.5 s in.
    manager.SetData<LevelsView>(std::string("faith"));
    manager.OpenWithPush<LevelsView>(Note("levels open"));
    EXPECT_FALSE(menu->Interactable()) << "a closing view takes no touches";
    Run(5);
    EXPECT_FALSE(Shown(menu));
    EXPECT_TRUE(Shown(levels));
    EXPECT_FALSE(levels->Interactable());
    Run(4);
    EXPECT_EQ(calls.size(), 1u);
    Run(1);
    EXPECT_EQ(calls.back(), "levels open");
    EXPECT_TRUE(levels->Interactable());
    EXPECT_EQ(levels->category, "faith");
    EXPECT_EQ(manager.PeekOnCurrentStack(), levels);

    // The popup pops open over the view: interactable at 0.5 s, close button whole at 0.8 s.
    popup->OpenWithClosingCallback(Note("popup open"), Note("popup closed"));
    EXPECT_TRUE(popup->IsOpening());
    EXPECT_EQ(popup->GetObject()->SiblingIndex(), popup->GetObject()->Parent()->ChildCount() - 1);
    EXPECT_FLOAT_EQ(frame.panelTrans->localScale.x, 0.6f);
    EXPECT_EQ(Alpha(frame.bodyFade), 0);
    EXPECT_EQ(Alpha(frame.quitBtnFade), 0);
    Run(4);
    EXPECT_FALSE(popup->Interactable());
    Run(1);
    EXPECT_TRUE(popup->Interactable());
    EXPECT_EQ(calls.back(), "popup open");
    EXPECT_FLOAT_EQ(frame.panelTrans->localScale.x, 1);
    EXPECT_EQ(Alpha(frame.bodyFade), 1);
    EXPECT_LT(Alpha(frame.quitBtnFade), 0.5f);
    Run(3);
    EXPECT_EQ(Alpha(frame.quitBtnFade), 1);
    EXPECT_FLOAT_EQ(quit->Transform().localScale.x, 1);

    // A tap on the close button closes it in 0.2 s and runs the stored closing callback.
    const auto centre = quit->Transform().LocalToScreen({0, 0});
    ui.Events().QueuePointerDown(centre);
    ui.Events().QueuePointerUp(centre);
    Run(1);
    EXPECT_FALSE(popup->IsOpening());
    EXPECT_FALSE(popup->Interactable());
    EXPECT_TRUE(Shown(popup));
    Run(2);
    EXPECT_EQ(calls.back(), "popup closed");
    EXPECT_FALSE(Shown(popup));

    // Back: the levels view fades out, the menu fades in, the callback runs once at the end.
    manager.CloseWithPop(true, Note("back"));
    Run(9);
    EXPECT_TRUE(Shown(menu));
    EXPECT_FALSE(menu->Interactable());
    EXPECT_NE(calls.back(), "back");
    Run(1);
    EXPECT_EQ(calls.back(), "back");
    EXPECT_FALSE(Shown(levels));
    EXPECT_TRUE(menu->Interactable());
    EXPECT_EQ(manager.PeekOnCurrentStack(), menu);
    Run(10);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "back"), 1);
}

TEST_F(ScenarioTest, DataOfTheWrongTypeIsOneLoggedErrorAndChangesNothing) {
    Engine::LogCapture log;
    ViewManager& manager = *ViewManager::Instance();
    manager.SetData<LevelsView>(std::string("hope"));
    manager.SetData<LevelsView>(std::any(7)); // untyped: checked when it arrives
    EXPECT_EQ(levels->category, "hope");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "another type"), 1);
}
