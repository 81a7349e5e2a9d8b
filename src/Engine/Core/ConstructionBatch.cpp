#include "Engine/Core/ConstructionBatch.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

ConstructionBatch::ConstructionBatch() {
    ++Runtime::Current().m_batchDepth;
}

ConstructionBatch::~ConstructionBatch() {
    auto& runtime = Runtime::Current();
    if (--runtime.m_batchDepth > 0)
        return;
    // Callbacks may queue more (a component that creates objects in Awake): run until empty.
    while (!runtime.m_pendingActivation.empty()) {
        auto pending = std::move(runtime.m_pendingActivation);
        runtime.m_pendingActivation.clear();
        for (auto& component : pending)
            if (component)
                component->RefreshLive();
    }
}

} // namespace Engine
