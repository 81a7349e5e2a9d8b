#pragma once
// Hands the version text ("1.0.0 (57)") to whatever shows it, once, when created.
#include "Engine/Core/Component.h"
#include "Tessivar/Utils/BuildVersionConfig.h"

#include <functional>
#include <string>

namespace Tessivar::Utils {

class VersionNumberText : public Engine::Component {
public:
    struct Parts {
        BuildVersionConfig versionConfig;
        std::function<void(const std::string&)> updateText; // for example a label's SetText
    };
    explicit VersionNumberText(Parts parts)
        : versionConfig(std::move(parts.versionConfig)), updateText(std::move(parts.updateText)) {}

    BuildVersionConfig versionConfig;
    std::function<void(const std::string&)> updateText;

protected:
    void Awake() override {
        if (updateText)
            updateText(versionConfig.buildVersion + " (" + versionConfig.buildNumber + ")");
    }
};

} // namespace Tessivar::Utils
