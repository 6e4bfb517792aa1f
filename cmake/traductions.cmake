# The game's English texts: translations/*.ts is the source, kept in the tree; lrelease
# makes the .qm the window reads from its resources. `cmake --build --preset default
# --target traductions-a-jour` refreshes the .ts from the marked texts of the sources.
find_program(QUADRELLE_LRELEASE NAMES lrelease lrelease-qt6
             HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} /usr/lib/qt6/bin REQUIRED)
find_program(QUADRELLE_LUPDATE NAMES lupdate lupdate-qt6
             HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} /usr/lib/qt6/bin)

file(GLOB QUADRELLE_TS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/*.ts)
set(QUADRELLE_QM "")
foreach(ts IN LISTS QUADRELLE_TS)
    get_filename_component(nom ${ts} NAME_WE)
    set(qm ${CMAKE_BINARY_DIR}/traductions/${nom}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${QUADRELLE_LRELEASE} -silent ${ts} -qm ${qm}
        DEPENDS ${ts} VERBATIM)
    list(APPEND QUADRELLE_QM ${qm})
endforeach()
set_source_files_properties(${QUADRELLE_QM} PROPERTIES GENERATED TRUE)
qt_add_resources(quadrelle_platform_qt traductions PREFIX "/traductions"
                 BASE ${CMAKE_BINARY_DIR}/traductions FILES ${QUADRELLE_QM})

if(QUADRELLE_LUPDATE)
    add_custom_target(traductions-a-jour
        COMMAND ${QUADRELLE_LUPDATE} -silent -no-obsolete -locations none
                ${CMAKE_SOURCE_DIR}/src -ts ${QUADRELLE_TS}
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} VERBATIM)
endif()
