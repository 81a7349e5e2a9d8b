#pragma once
// Owns every running task and resumes them once per frame, in the order they were started.
#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Task.h"

#include <vector>

namespace Engine {

class TaskScheduler {
public:
    TaskScheduler() = default;
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    TaskHandle Start(Component* host, Task task);
    void Stop(TaskHandle handle);
    bool IsRunning(TaskHandle handle) const;
    void StopAll();
    // The frame loop's task phase.
    void Step();
    std::size_t RunningCount() const { return m_tasks.size(); }

private:
    struct Running {
        long long id;
        Ref<Component> host;
        Task::Handle root;
        bool stopped = false;
    };
    bool HostAlive(const Running& task) const;
    // Resumes the innermost task of the chain; false once the whole chain is over.
    bool Resume(Running& task);
    void RemoveFinished();

    std::vector<Running> m_tasks;
    long long m_lastId = 0;
    int m_stepping = 0;
};

} // namespace Engine
