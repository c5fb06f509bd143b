# The game finds its resources at ../share/crumbtrail from the program, built or installed.
set(CRUMBTRAIL_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/crumbtrail)

# Sets `variable` to every C++ source below the given folders.
function(crumbtrail_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# One layer of the game: a library of the sources in FOLDERS that may use the layers in ON.
function(crumbtrail_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;ON;PRIVATE")
    crumbtrail_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_ON} PRIVATE ${ARG_PRIVATE})
endfunction()
