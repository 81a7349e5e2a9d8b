#pragma once
// Raised when a required argument is missing or empty; names the parameter so that the caller's
// log says which one.
#include <stdexcept>
#include <string>

namespace Tessivar::Utils {

class ArgumentMissingError : public std::invalid_argument {
public:
    explicit ArgumentMissingError(const std::string& parameterName)
        : std::invalid_argument("Value cannot be missing or empty. (Parameter '" + parameterName +
                                "')"),
          m_parameterName(parameterName) {}

    const std::string& ParameterName() const { return m_parameterName; }

private:
    std::string m_parameterName;
};

} // namespace Tessivar::Utils
