# Embeds the Material Icons font into orvanti_core and generates, at build time, the icon name ->
# codepoint table from the codepoint map of the Debian font package (its SCSS variables).
set(ORVANTI_ICON_FONT "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
    CACHE FILEPATH "The Material Icons font embedded into the app")
set(ORVANTI_ICON_CODEPOINTS "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss"
    CACHE FILEPATH "The codepoint map that goes with the Material Icons font")
foreach(file IN ITEMS "${ORVANTI_ICON_FONT}" "${ORVANTI_ICON_CODEPOINTS}")
    if(NOT EXISTS "${file}")
        message(FATAL_ERROR "${file} is missing: install fonts-material-design-icons-iconfont (scripts/install-deps.sh)")
    endif()
endforeach()

set(ORVANTI_ICON_TABLE "${CMAKE_CURRENT_BINARY_DIR}/generated/ui/core/material_icon_codepoints.inc")
add_custom_command(
    OUTPUT "${ORVANTI_ICON_TABLE}"
    COMMAND "${CMAKE_COMMAND}" -DINPUT=${ORVANTI_ICON_CODEPOINTS} -DOUTPUT=${ORVANTI_ICON_TABLE}
            -P "${CMAKE_CURRENT_LIST_DIR}/GenerateIconTable.cmake"
    DEPENDS "${ORVANTI_ICON_CODEPOINTS}" "${CMAKE_CURRENT_LIST_DIR}/GenerateIconTable.cmake"
    COMMENT "Generating the Material icon name table"
    VERBATIM)
target_sources(orvanti_core PRIVATE "${ORVANTI_ICON_TABLE}")

set_source_files_properties("${ORVANTI_ICON_FONT}" PROPERTIES QT_RESOURCE_ALIAS "MaterialIcons-Regular.ttf")
qt_add_resources(orvanti_core orvanti_icon_font PREFIX "/fonts" FILES "${ORVANTI_ICON_FONT}")
