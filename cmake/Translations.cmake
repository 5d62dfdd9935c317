# The app's texts are English in the sources (qsTr/tr); translations live in i18n/orvanti_<lang>.ts and
# are compiled into the library's resources under :/i18n. `cmake --build build --target
# update_translations` brings every .ts up to date with the sources (see README, "Translations").
set(ORVANTI_TRANSLATED_SOURCES ${ORVANTI_SOURCES})
foreach(file ${ORVANTI_QML_FILES})
    list(APPEND ORVANTI_TRANSLATED_SOURCES "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
endforeach()
# Locations would change with every edit of a source and make merges of the .ts files conflict.
set(ORVANTI_LUPDATE_OPTIONS -no-obsolete -locations none)

qt_add_translations(orvanti_core
    TS_FILES i18n/orvanti_de.ts
    SOURCES ${ORVANTI_TRANSLATED_SOURCES}
    INCLUDE_DIRECTORIES "${CMAKE_CURRENT_SOURCE_DIR}/src"
    LUPDATE_OPTIONS ${ORVANTI_LUPDATE_OPTIONS})

# English is the source language, but its plural forms ("%n times": "1 time", "2 times") come from a
# catalogue: orvanti_en.ts holds only the messages with a plural.
add_custom_target(orvanti_english)
qt_add_lupdate(orvanti_english
    TS_FILES i18n/orvanti_en.ts
    SOURCES ${ORVANTI_TRANSLATED_SOURCES}
    INCLUDE_DIRECTORIES "${CMAKE_CURRENT_SOURCE_DIR}/src"
    OPTIONS ${ORVANTI_LUPDATE_OPTIONS} -pluralonly)
qt_add_lrelease(orvanti_english TS_FILES i18n/orvanti_en.ts QM_FILES_OUTPUT_VARIABLE ORVANTI_ENGLISH_QM)
qt_add_resources(orvanti_core orvanti_english_catalogue
    PREFIX /i18n
    BASE "${CMAKE_CURRENT_BINARY_DIR}"
    FILES ${ORVANTI_ENGLISH_QM})
add_dependencies(orvanti_core orvanti_english)

# The pseudo translation for the check that every shown text is translatable: the texts of the
# sources as they are now (extracted afresh, so it never lags behind them), each translated as
# "⟦text⟧" (scripts/pseudo_translation.py). Built on demand; scripts/pseudo_locale_check.sh and the
# tests use it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ORVANTI_PSEUDO_TS "${CMAKE_CURRENT_BINARY_DIR}/i18n/orvanti_extracted.ts")
set(ORVANTI_PSEUDO_QM "${CMAKE_CURRENT_BINARY_DIR}/i18n/orvanti_pseudo.qm")
add_custom_command(OUTPUT "${ORVANTI_PSEUDO_QM}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/i18n"
    COMMAND "${CMAKE_COMMAND}" -E rm -f "${ORVANTI_PSEUDO_TS}"
    COMMAND $<TARGET_FILE:Qt6::lupdate> -silent -locations none -target-language en
            ${ORVANTI_TRANSLATED_SOURCES} -ts "${ORVANTI_PSEUDO_TS}"
    COMMAND Python3::Interpreter "${CMAKE_CURRENT_SOURCE_DIR}/scripts/pseudo_translation.py"
            "${ORVANTI_PSEUDO_TS}" "${CMAKE_CURRENT_BINARY_DIR}/i18n/orvanti_pseudo.ts"
    COMMAND $<TARGET_FILE:Qt6::lrelease> -silent "${CMAKE_CURRENT_BINARY_DIR}/i18n/orvanti_pseudo.ts"
            -qm "${ORVANTI_PSEUDO_QM}"
    DEPENDS ${ORVANTI_TRANSLATED_SOURCES} "${CMAKE_CURRENT_SOURCE_DIR}/scripts/pseudo_translation.py"
    COMMENT "Generating the pseudo translation"
    VERBATIM)
add_custom_target(orvanti_pseudo_translation DEPENDS "${ORVANTI_PSEUDO_QM}")
