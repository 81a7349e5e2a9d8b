#pragma once
// The app-wide publish/subscribe hub. Posts run synchronously in registration order, on the
// callback list as it stood when the post began: listeners added or removed by a listener take
// effect from the next post. A listener that throws stops that post and the error reaches the
// poster.
#include "Engine/Core/Event.h"
#include "Game/Shell/EventCallback.h"
#include "Game/Shell/EventID.h"

#include <any>
#include <map>
#include <vector>

namespace Halvane::Quillory {

class EventDispatcher {
public:
    // Appends callback; registering it twice makes it run twice per post.
    static void RegisterListener(EventID eventID, EventCallback callback);
    // Removes the last registration equal to callback, if any.
    static void RemoveListener(EventID eventID, const EventCallback& callback);
    static void PostEvent(EventID eventID, const std::any& param = {});
    // Registers callback until the returned subscription goes (a component keeps it as a
    // member, or with Keep): then one registration equal to it is removed.
    static Engine::Subscription Subscribe(EventID eventID, EventCallback callback);

private:
    // An entry, once made, stays for the rest of the run even when its list empties.
    static inline std::map<EventID, std::vector<EventCallback>> m_listener;
};

} // namespace Halvane::Quillory
