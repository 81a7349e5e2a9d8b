#pragma once
// The app's version as the build fills it in: the version of the release and the number of the
// build.
#include <string>

namespace Tessivar::Utils {

struct BuildVersionConfig {
    std::string buildVersion;
    std::string buildNumber;

    // The values of this build.
    static BuildVersionConfig FromBuild();
};

} // namespace Tessivar::Utils
