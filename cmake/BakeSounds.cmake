find_file(CRUMBTRAIL_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)

# Adds a rule for each file that matches `pattern`: tools/bake/<baker> makes sound/<name>.<extension> of it, again
# whenever it, the baker or one of the further files given changes. Appends the clips to the list `variable`.
function(crumbtrail_sound_rules variable pattern baker extension)
    set(tools ${PROJECT_SOURCE_DIR}/tools/bake)
    file(GLOB sources CONFIGURE_DEPENDS ${pattern})
    foreach(source IN LISTS sources)
        cmake_path(GET source STEM name)
        set(clip ${CRUMBTRAIL_RESOURCE_DIR}/sound/${name}.${extension})
        add_custom_command(
            OUTPUT ${clip}
            COMMAND ${tools}/${baker} ${source} ${CRUMBTRAIL_SOUNDFONT} ${clip}
            DEPENDS ${source} ${tools}/${baker} ${tools}/sound-common.sh ${ARGN}
            COMMENT "Baking sound ${name}"
            VERBATIM)
        list(APPEND ${variable} ${clip})
    endforeach()
    set(${variable} ${${variable}} PARENT_SCOPE)
endfunction()

# Adds the target `target`, which bakes the effects and the music in `folder`.
function(crumbtrail_bake_sounds target folder)
    file(MAKE_DIRECTORY ${CRUMBTRAIL_RESOURCE_DIR}/sound)
    set(clips)
    crumbtrail_sound_rules(clips ${folder}/effects/*.recipe bake-effect wav ${folder}/instruments.txt)
    crumbtrail_sound_rules(clips ${folder}/music/*.abc bake-music ogg)
    add_custom_target(${target} DEPENDS ${clips})
endfunction()
