#pragma once
// An error that carries several inner errors, as an asynchronous operation that combines others
// fails with.
#include <exception>
#include <stdexcept>
#include <vector>

namespace Engine {

class AggregateError : public std::runtime_error {
public:
    explicit AggregateError(std::vector<std::exception_ptr> inner)
        : std::runtime_error("One or more errors occurred."), m_inner(std::move(inner)) {}

    const std::vector<std::exception_ptr>& InnerErrors() const { return m_inner; }
    // Inner errors with nested aggregates merged into one list, in order.
    std::vector<std::exception_ptr> Flatten() const {
        std::vector<std::exception_ptr> flat;
        for (auto& e : m_inner) {
            try {
                std::rethrow_exception(e);
            } catch (const AggregateError& nested) {
                for (auto& n : nested.Flatten())
                    flat.push_back(n);
            } catch (...) {
                flat.push_back(e);
            }
        }
        return flat;
    }

private:
    std::vector<std::exception_ptr> m_inner;
};

} // namespace Engine
