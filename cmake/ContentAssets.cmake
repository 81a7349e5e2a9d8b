# The assets folder of the game (QUILLORY_ASSET_DIR) and the local cloud-storage folder beside
# it, made by the content tool whenever the content sources or the tool change, so that the game
# and the tests always read current assets. The tool writes working folders and renames them at
# the end: a failed run leaves no half folder behind. The check of the content's rules follows
# and prints its figures; a broken rule fails the build (and leaves it to run again).
file(GLOB_RECURSE quillory_content_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
cmake_host_system_information(RESULT quillory_content_jobs QUERY NUMBER_OF_LOGICAL_CORES)
if(quillory_content_jobs GREATER 8)
    set(quillory_content_jobs 8)
endif()
set(quillory_assets_stamp ${CMAKE_BINARY_DIR}/assets.stamp)
add_custom_command(
    OUTPUT ${quillory_assets_stamp}
    COMMAND quillory-content build --sources ${PROJECT_SOURCE_DIR}/content
            --out ${CMAKE_BINARY_DIR}/assets --jobs ${quillory_content_jobs}
            --report ${CMAKE_BINARY_DIR}/content-report.txt
    COMMAND quillory-content check ${CMAKE_BINARY_DIR}/assets
            --sources ${PROJECT_SOURCE_DIR}/content
    COMMAND ${CMAKE_COMMAND} -E touch ${quillory_assets_stamp}
    DEPENDS quillory-content ${quillory_content_sources}
    COMMENT "Building the content assets"
    VERBATIM)
add_custom_target(ContentAssets ALL DEPENDS ${quillory_assets_stamp})

# The built assets pass the same checks the game relies on.
add_test(NAME content_check
         COMMAND quillory-content check ${CMAKE_BINARY_DIR}/assets
                 --sources ${PROJECT_SOURCE_DIR}/content)
