/*
 * Copies the version macros, which the build must define, into strings.
 */
#include "Tessivar/Utils/BuildVersionConfig.h"

namespace Tessivar::Utils {

BuildVersionConfig BuildVersionConfig::FromBuild() {
    return {QUILLORY_VERSION, QUILLORY_BUILD_NUMBER};
}

} // namespace Tessivar::Utils
