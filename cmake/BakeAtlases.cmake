# Bakes each folder below `source` into an atlas in `destination`, and indexes them there in index.txt.
# A folder is baked again only when one of its sheets, or a file that they share, has changed.
function(crumbtrail_bake_atlases target source destination)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${target})
    file(GLOB shared CONFIGURE_DEPENDS ${source}/_*.svg)
    file(GLOB folders CONFIGURE_DEPENDS ${source}/*/*.svg)
    list(TRANSFORM folders REPLACE "/[^/]*$" "")
    list(REMOVE_DUPLICATES folders)

    set(lists)
    foreach(folder IN LISTS folders)
        cmake_path(GET folder FILENAME atlas)
        file(GLOB sheets ${folder}/*.svg)
        add_custom_command(
            OUTPUT ${work}/${atlas}.txt
            COMMAND ${CMAKE_COMMAND} -E make_directory ${destination}
            COMMAND bake-atlas folder ${destination} ${work}/${atlas}.txt ${sheets} ${shared}
            DEPENDS bake-atlas ${sheets} ${shared}
            COMMENT "Baking the atlas ${atlas}"
            VERBATIM)
        list(APPEND lists ${work}/${atlas}.txt)
    endforeach()

    add_custom_command(
        OUTPUT ${destination}/index.txt
        COMMAND bake-atlas index ${destination}/index.txt ${lists}
        DEPENDS bake-atlas ${lists}
        COMMENT "Indexing the atlases"
        VERBATIM)
    add_custom_target(${target} DEPENDS ${destination}/index.txt)
endfunction()
