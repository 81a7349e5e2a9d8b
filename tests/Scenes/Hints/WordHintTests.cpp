// The word hint through the frame loop: the hint line over the whole of the first word not
// found, kept until that word is found, whatever else is found meanwhile.
#include "HintFixture.h"

#include "Engine/Core/Object.h"
#include "Engine/Tweens/Motion.h"
#include "Engine/UI/CanvasGroup.h"

#include <algorithm>

using namespace Halvane::Quillory;
using HintTests::HintTest;

namespace {

struct WordHintTest : HintTest {
    ~WordHintTest() override { Engine::Motion::SetReduced(false); }
    bool LineShown() const { return HintLine().GetObject()->ActiveInHierarchy(); }
};

} // namespace

TEST_F(WordHintTest, TheLineStaysOverTheFirstUnfoundWordUntilThatWordIsFound) {
    Open(Shipped(0));
    Click(word);
    ASSERT_TRUE(LineShown());
    EXPECT_LT(LineOffBy(HintLine(), 0), 1.0f);
    EXPECT_EQ(Coins(), 120);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Hint"});
    EXPECT_FALSE(word->IsInteractable());
    Click(word); // takes no click while its line shows
    EXPECT_EQ(Coins(), 120);

    DragWord(1);
    EXPECT_TRUE(LineShown());
    EXPECT_LT(LineOffBy(HintLine(), 0), 1.0f);
    EXPECT_FALSE(word->IsInteractable());

    DragWord(0);
    EXPECT_FALSE(LineShown());
    EXPECT_TRUE(word->IsInteractable());
    Click(word); // words 0 and 1 are found
    ASSERT_TRUE(LineShown());
    EXPECT_LT(LineOffBy(HintLine(), 2), 1.0f);
    EXPECT_EQ(Coins(), 90);
}

TEST_F(WordHintTest, ThreeMissesInARowMakeTheButtonJumpOrWithReducedMotionBlink) {
    Open(Shipped(0));
    const Engine::RectTransform& body = word->GetObject()->Find("Body")->Transform();
    const AnswerPosition& answer = State().Grid.Answers[0];
    for (int miss = 0; miss < 2; ++miss)
        Drag(Centre(answer.LastPosition()), Centre(answer.StartPosition())); // backwards
    DragWord(1); // a find starts the count again
    for (int miss = 0; miss < 2; ++miss)
        Drag(Centre(answer.LastPosition()), Centre(answer.StartPosition()));
    Run(0.3);
    EXPECT_EQ(body.anchoredPosition.y, 0);
    Drag(Centre(answer.LastPosition()), Centre(answer.StartPosition()));
    Run(0.4);
    EXPECT_GT(body.anchoredPosition.y, 40) << "up";
    Run(0.8);
    EXPECT_EQ(body.anchoredPosition.y, 0) << "and back";

    // With reduced motion it blinks where it stands.
    Engine::Motion::SetReduced(true);
    const auto* group = body.GetObject()->GetComponent<Engine::CanvasGroup>();
    ASSERT_TRUE(group);
    for (int miss = 0; miss < 3; ++miss)
        Drag(Centre(answer.LastPosition()), Centre(answer.StartPosition()));
    float faintest = 1;
    for (int i = 0; i < 25; ++i) {
        Run(0.05);
        faintest = std::min(faintest, group->alpha);
        EXPECT_EQ(body.anchoredPosition.y, 0);
    }
    EXPECT_LT(faintest, 0.5f);
    EXPECT_EQ(group->alpha, 1);
}
