/*
 * Fills a row's widgets from one leaderboard element, in a branch chosen by Rate: negative, 0 to
 * 2, or higher. From 0 up, Rate counts from zero, so the rank shown is one more. Name, score and
 * avatar are then set the same way for all three branches.
 */
#include "Game/Leaderboard/LBUser.h"

#include "Engine/Core/Object.h"
#include "Tessivar/Utils/DisplayName.h"

#include <cstdio>

namespace Halvane::Quillory {

void LBUser::SetData(const LeaderboardList::Element& element) {
    const Parts& p = m_parts;
    // Both are switched off first and the branch turns on the one it uses, so a refilled row shows
    // no old medal or rank.
    p.orderImage->GetObject()->SetActive(false);
    p.orderText->GetObject()->SetActive(false);
    if (element.Rate < 0) {
        p.orderText->GetObject()->SetActive(true);
        // A rate of -100 is shown as "100+".
        p.orderText->SetText(std::to_string(-element.Rate) + "+");
        p.orderText->color = p.otherTextColor;
    } else if (element.Rate <= 2) {
        const std::shared_ptr<Engine::Sprite>* medals[] = {
            &p.firstOrderTexture, &p.secondOrderTexture, &p.thirdOrderTexture};
        const Engine::Color backgrounds[] = {p.firstColor, p.secondColor, p.thirdColor};
        p.orderImage->GetObject()->SetActive(true);
        p.orderImage->SetSprite(*medals[element.Rate]);
        p.image->color = backgrounds[element.Rate];
        p.usernameText->color = p.topTextColor;
        p.scoreText->color = p.topTextColor;
    } else {
        char rank[16];
        // Two digits are a minimum: rate 3 gives "04" and rate 99 gives "100".
        std::snprintf(rank, sizeof rank, "%02d", element.Rate + 1);
        p.orderText->GetObject()->SetActive(true);
        p.orderText->SetText(rank);
        // Neighbouring rows alternate: rate 3 takes otherColor1, rate 4 otherColor2.
        p.image->color = element.Rate % 2 == 1 ? p.otherColor1 : p.otherColor2;
        p.usernameText->color = p.otherTextColor;
        p.orderText->color = p.otherTextColor;
        p.scoreText->color = p.otherTextColor;
    }
    p.usernameText->SetText(Tessivar::Utils::DisplayName::Stripped(element.Playername));
    p.scoreText->SetText("<sprite name=\"score\"> " + std::to_string(element.Point));
    p.avatarImg->SetSprite(element.Type != 0 ? p.alternateTexture : p.normalTexture);
}

} // namespace Halvane::Quillory
