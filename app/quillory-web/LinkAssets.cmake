# The page's assets/ folder: a link to each entry of the native build's asset folder, and the list
# of every asset file (files.txt) for the browser build's resource store.
#   cmake -DASSETS=<native asset folder> -DOUT=<the page's assets folder> -P LinkAssets.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(GLOB entries RELATIVE ${ASSETS} ${ASSETS}/*)
foreach(entry ${entries})
    file(CREATE_LINK ${ASSETS}/${entry} ${OUT}/${entry} SYMBOLIC)
endforeach()
file(GLOB_RECURSE files RELATIVE ${ASSETS} ${ASSETS}/*)
list(SORT files)
list(JOIN files "\n" text)
file(WRITE ${OUT}/files.txt "${text}\n")
