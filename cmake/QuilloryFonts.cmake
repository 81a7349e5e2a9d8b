# The interface fonts, copied from their Debian packages into the build's font folder; the
# engine looks there (QUILLORY_FONT_FOLDER) before the system's font folders. The folder sits
# beside the assets folder, which the content build replaces as a whole.
set(QUILLORY_FONT_FOLDER ${CMAKE_BINARY_DIR}/fonts)
set(quillory_font_files
    /usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf
    /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
    /usr/share/fonts/truetype/lato/Lato-Regular.ttf
    /usr/share/fonts/truetype/lato/Lato-Bold.ttf
    /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf
    /usr/share/fonts/truetype/noto/NotoSans-Bold.ttf)
set(quillory_copied_fonts)
foreach(font ${quillory_font_files})
    get_filename_component(name ${font} NAME)
    if(EXISTS ${font})
        add_custom_command(OUTPUT ${QUILLORY_FONT_FOLDER}/${name}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLORY_FONT_FOLDER}
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font} ${QUILLORY_FONT_FOLDER}/${name}
            DEPENDS ${font})
        list(APPEND quillory_copied_fonts ${QUILLORY_FONT_FOLDER}/${name})
    else()
        message(WARNING "${font} is missing (scripts/install-deps installs it); text falls back")
    endif()
endforeach()
add_custom_target(QuilloryFonts ALL DEPENDS ${quillory_copied_fonts})
