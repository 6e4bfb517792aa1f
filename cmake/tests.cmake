# The tests: GoogleTest (with QtTest for the window), the sounds measured, and a first run
# under a real X server.
find_package(GTest REQUIRED)
enable_testing()

# Tests never touch the real screen, sound device or settings: the test program gives itself
# a settings folder and a home of its own (tests/support/principal.cpp).
set(QUADRELLE_ENV_TEST
    QT_QPA_PLATFORM=offscreen
    SDL_AUDIODRIVER=dummy
    QUADRELLE_FIXTURES=${CMAKE_SOURCE_DIR}/tests/fixtures
    QUADRELLE_EXE=${CMAKE_BINARY_DIR}/quadrelle)

include(GoogleTest)
file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
add_executable(quadrelle_tests ${TEST_SOURCES})
target_include_directories(quadrelle_tests PRIVATE tests)
target_compile_options(quadrelle_tests PRIVATE ${QUADRELLE_AVERTISSEMENTS})
target_link_libraries(quadrelle_tests PRIVATE quadrelle_platform_qt quadrelle_protocols Qt6::Test
                      quadrelle_expert quadrelle_learning quadrelle_exercises quadrelle_explorer
                      quadrelle_book
                      nlohmann_json::nlohmann_json
                      GTest::gtest)
add_dependencies(quadrelle_tests quadrelle)
# CMake 3.25 keeps only the first entry of a discovered test's ENVIRONMENT list, so the
# tests run under "cmake -E env" instead.
set_target_properties(quadrelle_tests PROPERTIES
    CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${QUADRELLE_ENV_TEST}")

# Each test is stopped as hung after some six times what it takes under the sanitizers on a
# busy machine, rather than ctest's 25 minutes. The cases take under ten seconds; a new game
# in the middle of the computer's level-3 turn about fifty, the whole games about a hundred.
# The long ones go first (COST), so that two at a time finish together.
function(quadrelle_cas filtre secondes)
    gtest_discover_tests(quadrelle_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 30
        TEST_FILTER "${filtre}" TEST_LIST quadrelle_cas_${secondes}
        PROPERTIES TIMEOUT ${secondes} COST ${secondes})
endfunction()
set(QUADRELLE_PARTIE_INTERROMPUE Interruption.UneNouvellePartiePendantLeTourResteIntacte)
quadrelle_cas("-Parties.*:${QUADRELLE_PARTIE_INTERROMPUE}" 60)
quadrelle_cas("${QUADRELLE_PARTIE_INTERROMPUE}" 300)
quadrelle_cas("Parties.*" 600)

add_test(NAME LesSonsSEntendentSansSaturer
    COMMAND ecoute_disque sons/Ping.wav sons/Dame.wav sons/Coucou.wav sons/Note.wav
            sons/Musique.mid
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
# Some 2 s alone, 20-35 s under the sanitizers on a busy machine.
set_tests_properties(LesSonsSEntendentSansSaturer PROPERTIES TIMEOUT 180)

# A first run under a real X server, driven with the mouse and keyboard as a player would.
add_test(NAME PremierLancementSousX
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/premier_lancement.sh
            $<TARGET_FILE:quadrelle> $<TARGET_FILE:capture_ecran>)
set_tests_properties(PremierLancementSousX PROPERTIES TIMEOUT 120)
# Take-back from the keyboard: six moves, Ctrl+Z three times, Ctrl+Y once, the board read
# off the screen after each.
add_test(NAME RepriseSousX
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/reprise_sous_x.sh
            $<TARGET_FILE:quadrelle> $<TARGET_FILE:capture_ecran>)
set_tests_properties(RepriseSousX PROPERTIES TIMEOUT 120)
# Ctrl+V: a FEN pasted, the board read off the screen equal to it; a PDN game pasted over it
# and its moves in the Feuille de match.
add_test(NAME CollerSousX
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/coller_sous_x.sh
            $<TARGET_FILE:quadrelle> $<TARGET_FILE:capture_ecran>)
set_tests_properties(CollerSousX PROPERTIES TIMEOUT 120)
# The journal of games: moves typed, each in the month's file once played; the window killed
# with SIGKILL and the game still whole; "Mes parties" lists it and the game goes on from it.
add_test(NAME JournalSousX
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/journal_sous_x.sh
            $<TARGET_FILE:quadrelle> $<TARGET_FILE:capture_ecran>)
set_tests_properties(JournalSousX PROPERTIES TIMEOUT 180)
# A game at the expert level to its end with the mouse, the computer thinking while the
# window shows the player's move.
add_test(NAME PartieExpertSousX
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/expert_sous_x.sh
            $<TARGET_FILE:quadrelle> $<TARGET_FILE:capture_ecran>)
set_tests_properties(PartieExpertSousX PROPERTIES TIMEOUT 300 COST 200)
# Click, keyboard, clock and screen reader: under X with the accessibility bus, the board
# read as a table of named squares, moves clicked and typed, a capture clicked landing by
# landing, a game lost on time, and every move announced.
add_test(NAME AccesSousX
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/acces_sous_x.sh
            $<TARGET_FILE:quadrelle> $<TARGET_FILE:capture_ecran> ${CMAKE_SOURCE_DIR}/tests/fixtures)
set_tests_properties(AccesSousX PROPERTIES TIMEOUT 180)
# Under openbox, which gives windows a title bar: the window covers the whole screen and its
# status bar shows a typed move, on three screens and at twice the scale.
foreach(ecran 1024x768:1 1600x1000:1 2560x1440:1 2560x1440:2)
    string(REPLACE ":" ";" mesures ${ecran})
    list(GET mesures 0 taille)
    list(GET mesures 1 echelle)
    add_test(NAME PleinEcranSousX.${taille}.${echelle}
        COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/plein_ecran_sous_x.sh
                $<TARGET_FILE:quadrelle> $<TARGET_FILE:capture_ecran> ${taille} ${echelle})
    set_tests_properties(PleinEcranSousX.${taille}.${echelle} PROPERTIES TIMEOUT 120)
endforeach()
# Whole games with the program as "cmake --install" lays it down, which the test does itself
# into a temporary prefix: saving and reopening, every option kept from one run to the next.
add_test(NAME PartiesInstalleesSousX
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/parties_installees.sh
            ${CMAKE_BINARY_DIR} $<TARGET_FILE:capture_ecran>)
set_tests_properties(PartiesInstalleesSousX PROPERTIES TIMEOUT 300 COST 300)
# The English texts follow the marked texts of the sources, when lupdate is there to say so.
if(QUADRELLE_LUPDATE)
    add_test(NAME TraductionsAJour
        COMMAND bash ${CMAKE_SOURCE_DIR}/tests/traductions/a_jour.sh ${QUADRELLE_LUPDATE}
                ${CMAKE_SOURCE_DIR})
    set_tests_properties(TraductionsAJour PROPERTIES TIMEOUT 60)
endif()
# The helpers of those tests, without a screen: the waits for a window against an xdotool of
# the test's own whose answers include windows gone during the question, and the reading of
# a board after a move, answered or not.
add_test(NAME AidesDesTestsXSansEcran
    COMMAND python3 -m unittest discover -s ${CMAKE_SOURCE_DIR}/tests/e2e -p "*_test.py")
set_tests_properties(AidesDesTestsXSansEcran PROPERTIES TIMEOUT 60)
# The documentation holds together: its links and the paths it names lead somewhere, the
# layout names every room, and the manual page renders without a warning.
add_test(NAME DocumentationCoherente
    COMMAND python3 -m unittest discover -s ${CMAKE_SOURCE_DIR}/tests/docs -p "*_test.py")
set_tests_properties(DocumentationCoherente PROPERTIES TIMEOUT 60)

# The protocols between programs, through the program itself: a Hub session driven through
# pipes as an analysis interface drives it, and a DamExchange match between two processes on
# this machine, whose games are written as PDN and replayed.
add_test(NAME SessionHubParUnScript
    COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/protocols/session_hub.py
            $<TARGET_FILE:quadrelle> 3)
set_tests_properties(SessionHubParUnScript PROPERTIES TIMEOUT 120)
add_test(NAME MatchDxpEntreDeuxProgrammes
    COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/protocols/match_dxp.py
            $<TARGET_FILE:quadrelle> ${CMAKE_SOURCE_DIR}/tests/fixtures/dxp/ouvertures.txt 4
            .25 999)
set_tests_properties(MatchDxpEntreDeuxProgrammes PROPERTIES TIMEOUT 300 COST 60)
# The time of a quarter of a minute, as match makers write it: asked for by our initiator, and
# by a match maker of the test's own between two followers, which also refuse a request first.
add_test(NAME MatchDxpEnQuartsDeMinute
    COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/protocols/match_dxp.py
            $<TARGET_FILE:quadrelle> ${CMAKE_SOURCE_DIR}/tests/fixtures/dxp/ouvertures.txt 2
            .25 999)
set_tests_properties(MatchDxpEnQuartsDeMinute PROPERTIES TIMEOUT 120 COST 10)
add_test(NAME ArbitreDxpEntreDeuxSuiveurs
    COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/protocols/arbitre_dxp.py
            $<TARGET_FILE:quadrelle> 2 .25 999)
set_tests_properties(ArbitreDxpEntreDeuxSuiveurs PROPERTIES TIMEOUT 120 COST 10)

# The learning pipeline in miniature (scripts/apprendre --mini): games, one pass of the
# trainer, the held-out loss falling, the weights loading and playing. A few seconds, a minute
# under the sanitizers.
add_test(NAME ApprentissageEnMiniature
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/learning/pipeline_miniature.sh
            ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
set_tests_properties(ApprentissageEnMiniature PROPERTIES TIMEOUT 300 COST 60)
# The book's generator in miniature (tools/generators/livre.cpp): the same book on any number of threads,
# and taken up from a journal cut short. A second, longer under the sanitizers.
add_test(NAME LivreEnMiniature
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/expert/livre_miniature.sh ${CMAKE_BINARY_DIR})
set_tests_properties(LivreEnMiniature PROPERTIES TIMEOUT 120)
