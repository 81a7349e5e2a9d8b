#pragma once
// What the build is doing, for the person waiting at a terminal: each stage with a counter that
// is rewritten in place, then its time. Written to a log instead, each stage is one line when it
// ends. Steps may be counted from any thread.
#include <atomic>
#include <chrono>
#include <mutex>
#include <ostream>
#include <string>

namespace Halvane::Quillory::Content {

class BuildProgress {
public:
    // No stream: nothing is shown.
    BuildProgress(std::ostream* out = nullptr, bool terminal = false);

    void Begin(std::string stage, size_t steps = 0);
    void Step();
    void End();

private:
    void Show(size_t done);

    std::ostream* m_out;
    bool m_terminal;
    std::string m_stage;
    size_t m_steps = 0;
    std::atomic<size_t> m_done{0};
    std::mutex m_lock;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_shown;
};

} // namespace Halvane::Quillory::Content
