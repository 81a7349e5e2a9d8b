#pragma once
// A link opener that opens nothing and writes down every link it was handed, in order.
#include "Engine/Services/LinkOpener.h"

#include <string>
#include <string_view>
#include <vector>

namespace TestSupport {

class RecordingLinks : public Engine::LinkOpener {
public:
    explicit RecordingLinks(std::vector<std::string>& opened) : m_opened(opened) {}
    bool OpenUrl(std::string_view url) override {
        m_opened.emplace_back(url);
        return true;
    }

private:
    std::vector<std::string>& m_opened;
};

} // namespace TestSupport
