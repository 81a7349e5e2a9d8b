# The web build's toolchain: Emscripten from the cache folder that scripts/web-toolchain makes
# (QUILLORY_WEB_CACHE), with the static libraries of the game's dependencies in its prefix/.
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake \
#         -DQUILLORY_WEB_CACHE=$(scripts/web-toolchain) -DQUILLORY_NATIVE_BUILD=build
# (make web does all of it.)
if(NOT QUILLORY_WEB_CACHE OR NOT EXISTS "${QUILLORY_WEB_CACHE}/complete")
    message(FATAL_ERROR "QUILLORY_WEB_CACHE must name the folder that scripts/web-toolchain prints")
endif()
# The checks that CMake compiles in passing read the toolchain file again and need the folder too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUILLORY_WEB_CACHE)
include("${QUILLORY_WEB_CACHE}/emscripten/cmake/Modules/Platform/Emscripten.cmake")
# Node 20 refuses the thread flags that Emscripten's own emulator setting passes to it.
set(CMAKE_CROSSCOMPILING_EMULATOR "${QUILLORY_WEB_CACHE}/node-run")
list(APPEND CMAKE_FIND_ROOT_PATH "${QUILLORY_WEB_CACHE}/prefix")
# The links of the checks need it as the game's link does: this binaryen has no finalize step.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-sWASM_BIGINT=1")
# The engine reports failures as exceptions; Emscripten leaves them off unless asked.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
# -O2 rather than CMake's -O3: a smaller download, about as fast.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "")
set(CMAKE_C_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "")
