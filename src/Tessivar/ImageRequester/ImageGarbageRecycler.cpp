/*
 * Adds up frame time and starts a sweep whenever a full interval has passed.
 */
#include "Tessivar/ImageRequester/ImageGarbageRecycler.h"

#include "Engine/Core/Time.h"
#include "Tessivar/ImageRequester/ImageRequester.h"

namespace Tessivar::ImageRequester {

void ImageGarbageRecycler::Update() {
    m_sinceSweep += Engine::Time::deltaTime;
    if (m_sinceSweep < k_intervalSeconds)
        return;
    // Keeps the remainder: a sweep at 20.3 seconds leaves 0.3 towards the next.
    m_sinceSweep -= k_intervalSeconds;
    ImageRequester::ReleaseUnusedTextures();
}

} // namespace Tessivar::ImageRequester
