/*
 * Sends log lines either to the console or to the installed LogCapture. The level, exception and
 * component overloads all end in Write, which picks the destination under s_mutex. Captures form a
 * stack through m_previous, with s_capture pointing at the newest, so they must be destroyed in
 * reverse order of creation. Readers of a capture work on copies, so other threads may keep
 * logging meanwhile.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

#include <cstdio>
#include <mutex>

namespace Engine {

namespace {
// Guards s_capture and the entries of every capture.
std::mutex s_mutex;
LogCapture* s_capture = nullptr;
} // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Exception:
        return "exception";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    std::string contextName = context ? context->Name() : std::string();
    std::lock_guard lock(s_mutex);
    if (s_capture) {
        s_capture->m_entries.push_back({level, std::string(message), std::move(contextName)});
        return;
    }
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    // Also taken when the context object has an empty name. The precision in %.*s is needed
    // because a string_view need not end in a null character.
    if (contextName.empty())
        std::fprintf(out, "[%s] %.*s\n", LevelName(level), int(message.size()), message.data());
    else
        std::fprintf(out, "[%s] %.*s (%s)\n", LevelName(level), int(message.size()), message.data(),
                     contextName.c_str());
    std::fflush(out);
}

void Log::Info(std::string_view m, const Object* c) {
    Write(LogLevel::Info, m, c);
}
void Log::Warning(std::string_view m, const Object* c) {
    Write(LogLevel::Warning, m, c);
}
void Log::Error(std::string_view m, const Object* c) {
    Write(LogLevel::Error, m, c);
}
void Log::Exception(const std::exception& e, const Object* c) {
    Write(LogLevel::Exception, e.what(), c);
}
// Rethrows to recover the type of the stored error; a null pointer logs nothing.
void Log::Exception(std::exception_ptr error, const Object* context) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Exception(e, context);
    } catch (...) {
        Write(LogLevel::Exception, "unknown error", context);
    }
}

static const Object* ObjectOf(const Component* c) {
    return c ? c->GetObject() : nullptr;
}
void Log::Info(std::string_view m, const Component* c) {
    Info(m, ObjectOf(c));
}
void Log::Warning(std::string_view m, const Component* c) {
    Warning(m, ObjectOf(c));
}
void Log::Error(std::string_view m, const Component* c) {
    Error(m, ObjectOf(c));
}
void Log::Exception(const std::exception& e, const Component* c) {
    Exception(e, ObjectOf(c));
}

LogCapture::LogCapture() {
    std::lock_guard lock(s_mutex);
    m_previous = s_capture;
    s_capture = this;
}

LogCapture::~LogCapture() {
    std::lock_guard lock(s_mutex);
    s_capture = m_previous;
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(s_mutex);
    return m_entries;
}

std::vector<LogEntry> LogCapture::Entries(LogLevel level) const {
    std::vector<LogEntry> result;
    // Entries() locks and returns a copy, so this method must not hold s_mutex itself: std::mutex
    // is not recursive.
    for (auto& e : Entries())
        if (e.level == level)
            result.push_back(e);
    return result;
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
    int n = 0;
    // With the default empty text, find returns 0 for every message, so all lines of the level
    // count.
    for (auto& e : Entries())
        if (e.level == level && e.message.find(text) != std::string::npos)
            ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(s_mutex);
    m_entries.clear();
}

} // namespace Engine
