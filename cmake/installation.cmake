# What `cmake --install` lays down, and the Debian package CPack makes of it: the program in
# bin/ (in games/ for the package, as Debian keeps its games: the preset "paquet"), its
# window's module in lib/quadrelle and its data in share/quadrelle (both found from the
# program's own place), the desktop entry, icons,
# AppStream metadata, the MIME type of saved games and the manual page.
set(QUADRELLE_ID org.brenvik.quadrelle)

install(TARGETS quadrelle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quadrelle_qt LIBRARY DESTINATION ${QUADRELLE_DOSSIER_MODULE})
install(DIRECTORY resources/aide resources/sons resources/finales
        resources/livre resources/exercices DESTINATION ${CMAKE_INSTALL_DATADIR}/quadrelle)
install(FILES packaging/quadrelle.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${QUADRELLE_ID}.desktop)
install(FILES packaging/${QUADRELLE_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/quadrelle-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME quadrelle.xml)
foreach(taille 16 32 48 64 128 256)
    install(FILES resources/icones/quadrelle-${taille}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps
            RENAME quadrelle.png)
endforeach()

# Debian wants the changelog and the manual page compressed, the same bytes at every build.
foreach(fichier changelog quadrelle.6)
    add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${fichier}.gz
        COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/${fichier} > ${fichier}.gz
        DEPENDS packaging/${fichier} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
endforeach()
add_custom_target(documentation ALL
    DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz ${CMAKE_BINARY_DIR}/quadrelle.6.gz)
install(FILES packaging/copyright ${CMAKE_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quadrelle)
install(FILES ${CMAKE_BINARY_DIR}/quadrelle.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quadrelle)
set(CPACK_PACKAGE_VENDOR Brenvik)
set(CPACK_PACKAGE_CONTACT "Quadrelle <quadrelle@brenvik.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "international draughts against the computer")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "A game of international draughts (10 x 10 board, flying kings, compulsory"
    "capture) against the computer at three levels, in French, in one full-screen"
    "window, with hints, a look back at the previous position, saved games, sound"
    "effects and music.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts in French; the about box's lettering; a proportional sans for the menus and
# the status bar (with only the Liberation fonts, fontconfig's sans is Liberation Mono).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation2, fonts-dejavu-core")
# The music's General MIDI instruments; without them the game plays on, silent.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "timgm6mb-soundfont")
include(CPack)
