# The page's assets/ folder: a link to each entry of the native build's asset folder, and the list
# of the files that the browser build fetches when the game starts (files.txt): all but the level
# pictures (images/), which are fetched when shown.
#   cmake -DASSETS=<native asset folder> -DOUT=<the page's assets folder> -P LinkAssets.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(GLOB entries RELATIVE ${ASSETS} ${ASSETS}/*)
foreach(entry ${entries})
    file(CREATE_LINK ${ASSETS}/${entry} ${OUT}/${entry} SYMBOLIC)
endforeach()
file(GLOB_RECURSE files RELATIVE ${ASSETS} ${ASSETS}/*)
list(FILTER files EXCLUDE REGEX "^images/")
list(SORT files)
list(JOIN files "\n" text)
file(WRITE ${OUT}/files.txt "${text}\n")
