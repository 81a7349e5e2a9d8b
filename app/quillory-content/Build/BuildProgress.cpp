/*
 * Shows one stage at a time: Begin resets the counter and clock, Step counts and redraws now and
 * then, End prints the closing line. Begin and End take no lock, so no Step may run beside them.
 */
#include "BuildProgress.h"

#include <cstdio>

namespace Halvane::Quillory::Content {

BuildProgress::BuildProgress(std::ostream* out, bool terminal) : m_out(out), m_terminal(terminal) {}

void BuildProgress::Begin(std::string stage, size_t steps) {
    m_stage = std::move(stage);
    m_steps = steps;
    m_done = 0;
    m_start = std::chrono::steady_clock::now();
    m_shown = {};
    Show(0);
}

void BuildProgress::Step() {
    // The count comes from the increment itself, so just one thread sees the final number.
    const size_t done = ++m_done;
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(m_lock);
    // Redraws are at least 100 ms apart, except that the last step is drawn regardless.
    if (now - m_shown > std::chrono::milliseconds(100) || done == m_steps) {
        m_shown = now;
        Show(done);
    }
}

void BuildProgress::Show(size_t done) {
    if (!m_out || !m_terminal)
        return;
    *m_out << "\r\033[K  " << m_stage;
    if (m_steps > 0)
        *m_out << " " << done << "/" << m_steps;
    *m_out << std::flush;
}

void BuildProgress::End() {
    if (!m_out)
        return;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    char time[32];
    std::snprintf(time, sizeof time, "%.1f s", seconds);
    if (m_terminal)
        *m_out << "\r\033[K";
    *m_out << "  " << m_stage;
    if (m_steps > 0)
        *m_out << " " << m_steps << "/" << m_steps;
    *m_out << ", " << time << "\n" << std::flush;
}

} // namespace Halvane::Quillory::Content
