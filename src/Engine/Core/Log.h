#pragma once
// The engine's log: four levels written to the console, with an optional context object.
// Tests install a LogCapture to read the lines back instead of printing them.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;
class Component;

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string message;
    std::string contextName; // name of the context object, empty when there was none
};

class Log {
public:
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    // A caught error, written with its own message.
    static void Exception(const std::exception& error, const Object* context = nullptr);
    static void Exception(std::exception_ptr error, const Object* context = nullptr);

    static void Info(std::string_view message, const Component* context);
    static void Warning(std::string_view message, const Component* context);
    static void Error(std::string_view message, const Component* context);
    static void Exception(const std::exception& error, const Component* context);

    static void Write(LogLevel level, std::string_view message, const Object* context);
    static const char* LevelName(LogLevel level);
};

// While alive, every log line is stored here (from any thread) instead of being printed.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<LogEntry> Entries(LogLevel level) const;
    // Number of lines at this level whose message contains the text.
    int Count(LogLevel level, std::string_view text = {}) const;
    void Clear();

private:
    friend class Log;
    LogCapture* m_previous;
    std::vector<LogEntry> m_entries;
};

} // namespace Engine
