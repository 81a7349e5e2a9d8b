#pragma once
// While a batch is alive, Awake and OnEnable of new or newly activated components wait; they run
// in creation order when the outermost batch ends. Scene builders and templates create their
// trees inside a batch so that every field and reference is set before the first callback.
namespace Engine {

class ConstructionBatch {
public:
    ConstructionBatch();
    ~ConstructionBatch();
    ConstructionBatch(const ConstructionBatch&) = delete;
    ConstructionBatch& operator=(const ConstructionBatch&) = delete;
};

} // namespace Engine
