/*
 * Keeps a list of callbacks for each event in one static map. Registering appends, posting walks a
 * copy, and a subscription undoes its registration through RemoveListener, which finds it by
 * equality.
 */
#include "Game/Shell/EventDispatcher.h"

#include <algorithm>

namespace Halvane::Quillory {

void EventDispatcher::RegisterListener(EventID eventID, EventCallback callback) {
    m_listener[eventID].push_back(std::move(callback));
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback) {
    auto entry = m_listener.find(eventID);
    if (entry == m_listener.end())
        return;
    auto& callbacks = entry->second;
    auto last = std::find(callbacks.rbegin(), callbacks.rend(), callback);
    // A reverse iterator's base lies one element further on, hence the step: in A, B, A the last A
    // gives index 2.
    if (last != callbacks.rend())
        callbacks.erase(std::next(last).base());
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& param) {
    auto entry = m_listener.find(eventID);
    if (entry == m_listener.end() || entry->second.empty())
        return;
    // Copied because a listener may change the list, which would invalidate the loop's iterators.
    const auto snapshot = entry->second;
    for (const auto& callback : snapshot)
        callback(param);
}

} // namespace Halvane::Quillory

namespace Halvane::Quillory {

Engine::Subscription EventDispatcher::Subscribe(EventID eventID, EventCallback callback) {
    RegisterListener(eventID, callback);
    return Engine::Subscription(
        [eventID, callback = std::move(callback)] { RemoveListener(eventID, callback); });
}

} // namespace Halvane::Quillory
