/*
 * Gives stores their shared defaults: no last good copy to offer, and a status event raised only
 * when the status differs.
 */
#include "Engine/Services/PreferenceStore.h"

namespace Engine {

std::optional<std::string>
PreferenceStore::LastGoodString(std::string_view, const std::function<bool(std::string_view)>&) {
    return std::nullopt;
}

void PreferenceStore::SetStatus(PreferenceStatus status) {
    if (status == m_status)
        return;
    m_status = std::move(status);
    OnStatusChanged.Raise(m_status);
}

} // namespace Engine
