#pragma once
// The desktop test ad network as tests want it: every load fills after a fixed time, nothing is
// left to chance. Installed as the ad SDK; the answer is the installed network.
#include "Engine/Services/Desktop/TestAdNetwork.h"

namespace TestSupport {

Engine::TestAdNetwork& InstallFillingTestAdNetwork(double loadSeconds,
                                                   double initializationSeconds = 0);

} // namespace TestSupport
