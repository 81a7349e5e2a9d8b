#pragma once
// Fields a component adds to its object's node in the UI tree (UiTreeWriter.h). A component
// that wants to be found by what it is, not only where it is, implements IUiTreeFields:
//
//   class LetterComponent : public Engine::Component, public Engine::IUiTreeFields {
//       void AddUiTreeFields(Engine::UiTreeFields& node) const override {
//           node.Set("cell", {m_position.x, m_position.y});
//       }
//   };
#include <initializer_list>
#include <string>
#include <vector>

namespace Engine {

class UiTreeFields {
public:
    virtual ~UiTreeFields() = default;
    virtual void Set(const std::string& name, const std::string& text) = 0;
    virtual void Set(const std::string& name, const char* text) { Set(name, std::string(text)); }
    virtual void Set(const std::string& name, double number) = 0;
    virtual void Set(const std::string& name, bool flag) = 0;
    virtual void Set(const std::string& name, const std::vector<double>& numbers) = 0;
    void Set(const std::string& name, std::initializer_list<double> numbers) {
        Set(name, std::vector<double>(numbers));
    }
};

class IUiTreeFields {
public:
    virtual ~IUiTreeFields() = default;
    virtual void AddUiTreeFields(UiTreeFields& node) const = 0;
};

} // namespace Engine
