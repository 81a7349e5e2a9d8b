/*
 * Builds an ad network without randomness and installs it as the ad SDK: equal minimum and maximum
 * load times give a fixed duration, a fill rate of 1 and an error rate of 0 a sure fill.
 */
#include "Support/TestAds.h"

#include <memory>

namespace TestSupport {

Engine::TestAdNetwork& InstallFillingTestAdNetwork(double loadSeconds,
                                                   double initializationSeconds) {
    auto network = std::make_unique<Engine::TestAdNetwork>(
        Engine::TestAdNetwork::Behaviour{.initializationSeconds = initializationSeconds,
                                         .minLoadSeconds = loadSeconds,
                                         .maxLoadSeconds = loadSeconds,
                                         .fillRate = 1,
                                         .networkErrorRate = 0});
    // Taken before the move empties the pointer; the object itself stays where it is.
    Engine::TestAdNetwork& installed = *network;
    Engine::AdSdk::Install(std::move(network));
    return installed;
}

} // namespace TestSupport
