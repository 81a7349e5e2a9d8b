#pragma once
// The installed implementation of a platform service. Each service interface derives from
// Service<itself> and declares `static std::unique_ptr<Interface> CreateDefault();`, which the
// platform backend defines. Instance() makes the default on first use; tests install their own
// implementation (a fake, or the desktop one pointed at a temporary folder) and reset it after.
// Services are used from the main thread.
#include <memory>

namespace Engine {

template <class Interface> class Service {
public:
    static Interface& Instance() {
        auto& slot = Slot();
        if (!slot)
            slot = Interface::CreateDefault();
        return *slot;
    }
    // Replaces the current implementation (destroying it); nullptr returns to the default.
    static void Install(std::unique_ptr<Interface> implementation) {
        Slot() = std::move(implementation);
    }
    static void Reset() { Slot().reset(); }
    static bool IsInstalled() { return Slot() != nullptr; }

protected:
    Service() = default;
    ~Service() = default;

private:
    static std::unique_ptr<Interface>& Slot() {
        static std::unique_ptr<Interface> s_instance;
        return s_instance;
    }
};

} // namespace Engine
