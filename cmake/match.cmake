# The match runner: two settings of the engines against each other (bench/match).
add_executable(quadrelle_match bench/match/match.cpp bench/match/joueurs.cpp
               bench/match/joueur_hub.cpp bench/match/programme.cpp bench/match/finales.cpp)
target_include_directories(quadrelle_match PRIVATE bench)
target_compile_options(quadrelle_match PRIVATE ${QUADRELLE_AVERTISSEMENTS})
target_link_libraries(quadrelle_match PRIVATE quadrelle_analysis quadrelle_learning
                      quadrelle_protocols)

# The match runner against this very program spoken to in Hub: one engine on both sides, at
# the same depth, gives mirrored games.
if(BUILD_TESTING)
    add_test(NAME MatchContreUnProgrammeHub
        COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/protocols/match_miroir.py
                $<TARGET_FILE:quadrelle_match> $<TARGET_FILE:quadrelle>
                ${CMAKE_SOURCE_DIR}/resources/ouvertures/ouvertures.txt)
    set_tests_properties(MatchContreUnProgrammeHub PROPERTIES TIMEOUT 300)
    # A Hub player that hangs loses that game, is started again, and the match goes on.
    add_test(NAME MatchRelanceUnJoueurHubMuet
        COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/protocols/match_relance.py
                $<TARGET_FILE:quadrelle_match> $<TARGET_FILE:quadrelle>
                ${CMAKE_SOURCE_DIR}/resources/ouvertures/ouvertures.txt)
    set_tests_properties(MatchRelanceUnJoueurHubMuet PROPERTIES TIMEOUT 300)
endif()
