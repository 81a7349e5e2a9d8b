#pragma once
// The coin shower over the whole screen: the dimming and the coins' holder in the middle; the
// coins are Kit coins made on the first shower. coinbar is the counter the coins fly into.
#include "Game/Coins/CoinAnim.h"

namespace Engine {
class Object;
class RectTransform;
} // namespace Engine

namespace Halvane::Quillory {

class CoinAnimTemplate {
public:
    static constexpr float k_coinDiameter = 96;

    static CoinAnim* Create(Engine::Object* parent, Engine::RectTransform* coinbar);
};

} // namespace Halvane::Quillory
