# The web build's libraries: the static ones of scripts/web-toolchain's prefix, named by their
# files. A bare -lSDL2 or -logg would make Emscripten switch on a download of its own instead.
set(quillory_web_prefix "${QUILLORY_WEB_CACHE}/prefix")
function(quillory_web_library name)
    add_library(QuilloryWeb::${name} INTERFACE IMPORTED)
    list(TRANSFORM ARGN PREPEND "${quillory_web_prefix}/lib/lib")
    list(TRANSFORM ARGN APPEND ".a")
    set_target_properties(QuilloryWeb::${name} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${quillory_web_prefix}/include;${quillory_web_prefix}/include/SDL2"
        INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
# What the engine links, each library before the ones it uses.
quillory_web_library(Engine SDL2_ttf SDL2_image SDL2_mixer harfbuzz freetype SDL2 png jpeg z vorbis
    ogg sqlite3 xxhash)
quillory_web_library(Crypto crypto)
