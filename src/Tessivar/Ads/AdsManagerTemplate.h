#pragma once
// The persistent ads object of the game: the manager, the shared ad delay and the four units,
// with the values a scene editor would hold. Built inside a construction batch of its own; the
// manager initialises the SDK when the object wakes.
namespace Engine {
class Object;
}

namespace Tessivar::Ads {

class AdsManager;

class AdsManagerTemplate {
public:
    static AdsManager* Create(Engine::Object* parent = nullptr);
};

} // namespace Tessivar::Ads
