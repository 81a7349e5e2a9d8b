/*
 * Answers that there is no consent to ask for and completes a request without ever suspending.
 */
#include "Tessivar/AppTrackingForApple14/AppTrackingForApple14.h"

namespace Tessivar::iOS14Tracking {

bool AppTrackingForApple14::ShouldRequestTracking() {
    return false;
}

Engine::Task AppTrackingForApple14::RequestTracking(std::function<void()> onCompleted) {
    if (onCompleted)
        onCompleted();
    // Makes this function a coroutine, though it awaits nothing.
    co_return;
}

} // namespace Tessivar::iOS14Tracking
