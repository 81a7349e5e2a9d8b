#pragma once
// The app-wide events: shared state that several widgets show is announced through these.

namespace Halvane::Quillory {

enum class EventID {
    OnBackgroundChanged,  // a background was set
    OnTranslationChanged, // the player picked another translation
};

} // namespace Halvane::Quillory
