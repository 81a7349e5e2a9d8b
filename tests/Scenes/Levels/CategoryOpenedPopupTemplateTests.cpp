// The popup of a category that opened: the name it was opened with, in the interface language,
// and its answer closes it.
#include "Scenes/Levels/CategoryOpenedPopupTemplate.h"

#include "Scenes/SceneFixture.h"

#include "Engine/UI/Label.h"

using namespace Halvane::Quillory;

using CategoryOpenedPopupTest = SceneTests::SceneFixture;

TEST_F(CategoryOpenedPopupTest, ShowsTheCategoryItOpensWithAndClosesWithItsAnswer) {
    auto* popup = CategoryOpenedPopupTemplate::Create(canvasObject);
    WaitForLanguages();
    popup->Open(Category(nullptr, "hope", 300), {});
    Run(1);
    SavePng("category-opened-popup");
    Engine::Object* content = popup->GetObject()->Find("Panel/Card/Body/Content");
    EXPECT_EQ(content->Find("Name")->GetComponent<Engine::Label>()->Text(), "Hope");
    Engine::Object* ok = content->Find("Ok");
    EXPECT_EQ(ok->Find("Face/Label")->GetComponent<Engine::Label>()->Text(), "Let's go");

    Press(ok);
    Run(0.3);
    EXPECT_FALSE(popup->GetObject()->ActiveSelf());
}
