#pragma once
// One row of the leaderboard: medal or rank, avatar, name and score, coloured by rank. The name
// is another player's text and is shown as it is, tags included (its label has rich text off),
// but without the characters that are not seen (a name stored before the server refused them).
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Leaderboard/LeaderboardList.h"

#include <memory>

namespace Halvane::Quillory {

class LBUser : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::Label> usernameText, scoreText, orderText;
        Engine::Ref<Engine::Image> orderImage;
        std::shared_ptr<Engine::Sprite> firstOrderTexture, secondOrderTexture, thirdOrderTexture;
        Engine::Ref<Engine::Image> image;
        Engine::Color firstColor, secondColor, thirdColor, otherColor1, otherColor2;
        Engine::Color topTextColor, otherTextColor;
        Engine::Ref<Engine::Image> avatarImg;
        std::shared_ptr<Engine::Sprite> normalTexture, alternateTexture;
    };
    explicit LBUser(Parts parts) : m_parts(std::move(parts)) {}

    void SetData(const LeaderboardList::Element& element);

private:
    const Parts m_parts;
};

} // namespace Halvane::Quillory
