# Read by cpack before it packs (CPACK_PROJECT_CONFIG_FILE): each package's Depends gain the
# libraries its programs link, as dpkg-shlibdeps names them. CPack's own SHLIBDEPS option runs the
# same tool, but first asks file(1) about every installed file, thousands of pictures and sounds,
# which made packing several times slower.
include(${CPACK_QUILLORY_PROGRAMS})
# dpkg-shlibdeps wants a debian/control in its working folder; an empty one does.
get_filename_component(scratch ${CPACK_QUILLORY_PROGRAMS} DIRECTORY)
set(scratch ${scratch}/shlibdeps)
file(MAKE_DIRECTORY ${scratch}/debian)
file(WRITE ${scratch}/debian/control "")
foreach(component GAME SERVER)
    execute_process(COMMAND dpkg-shlibdeps -O ${quillory_${component}_programs}
        WORKING_DIRECTORY ${scratch} OUTPUT_VARIABLE found ERROR_VARIABLE errors
        RESULT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT result EQUAL 0 OR NOT found MATCHES "^shlibs:Depends=")
        message(FATAL_ERROR "dpkg-shlibdeps failed for ${component}: ${errors}")
    endif()
    string(REGEX REPLACE "^shlibs:Depends=" "" found "${found}")
    set(CPACK_DEBIAN_${component}_PACKAGE_DEPENDS
        "${CPACK_DEBIAN_${component}_PACKAGE_DEPENDS}, ${found}")
endforeach()
