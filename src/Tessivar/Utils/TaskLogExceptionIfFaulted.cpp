/*
 * Rethrows a stored exception to learn its type, then logs it.
 */
#include "Tessivar/Utils/TaskLogExceptionIfFaulted.h"

#include "Engine/Core/AggregateError.h"
#include "Engine/Core/Log.h"

namespace Tessivar::Utils {

void TaskLogExceptionIfFaulted::LogFault(std::exception_ptr error) {
    if (!error)
        return;
    try {
        std::rethrow_exception(error);
    } catch (const Engine::AggregateError& aggregate) {
        // An aggregate without inner errors is logged itself, since front() needs at least one
        // element.
        auto inner = aggregate.Flatten();
        Engine::Log::Exception(inner.empty() ? error : inner.front());
    } catch (...) {
        Engine::Log::Exception(error);
    }
}

} // namespace Tessivar::Utils
