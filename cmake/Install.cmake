set(assets ${PROJECT_SOURCE_DIR}/assets)

set(icon ${PROJECT_BINARY_DIR}/crumbtrail.png)
file(GLOB icon_sources ${assets}/art/_*.svg ${assets}/art/title/title.svg)
add_custom_command(OUTPUT ${icon}
    COMMAND ${PROJECT_SOURCE_DIR}/tools/bake/bake-icon ${assets}/art ${icon}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/bake-icon ${icon_sources})
add_custom_target(icon DEPENDS ${icon})
add_dependencies(assets icon)

install(TARGETS crumbtrail DESTINATION bin)
install(DIRECTORY ${assets}/Data ${assets}/Table ${CRUMBTRAIL_RESOURCE_DIR}/art ${CRUMBTRAIL_RESOURCE_DIR}/sound
    DESTINATION share/crumbtrail MESSAGE_NEVER)
install(FILES ${assets}/settings.json DESTINATION share/crumbtrail)
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps)

# The entry names the program by its full path, which is known only once the prefix is.
install(CODE "configure_file(\"${assets}/crumbtrail.desktop.in\" \"${PROJECT_BINARY_DIR}/crumbtrail.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/crumbtrail.desktop DESTINATION share/applications)
