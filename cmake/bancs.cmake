# The benchmarks (Google Benchmark), one program a file of bench/.
find_package(benchmark REQUIRED)

file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS bench/*.cpp)
foreach(source ${BENCH_SOURCES})
    get_filename_component(nom ${source} NAME_WE)
    add_executable(${nom} ${source})
    target_compile_options(${nom} PRIVATE ${QUADRELLE_AVERTISSEMENTS})
    target_link_libraries(${nom} PRIVATE quadrelle_fenetre benchmark::benchmark)
endforeach()
# The expert's benchmark needs the expert alone.
target_link_libraries(bench_expert PRIVATE quadrelle_expert)
# The computer's and the expert's benchmarks replace the global operator new and delete, over malloc and free:
# seen through, as the rest of the build lets the compiler see its functions, they would
# pair an allocation with the wrong release.
set_source_files_properties(bench/bench_ordinateur.cpp bench/bench_expert.cpp PROPERTIES
                            COMPILE_OPTIONS -fsemantic-interposition)
# The window's benchmark plays its games with the tests' own picker of legal moves.
target_sources(bench_fenetre PRIVATE tests/support/coups_legaux.cpp)
target_include_directories(bench_fenetre PRIVATE tests)
target_link_libraries(bench_fenetre PRIVATE Qt6::Test)

# The match runner: two settings of the engines against each other (bench/match).
add_executable(quadrelle_match bench/match/match.cpp bench/match/joueurs.cpp
               bench/match/joueur_hub.cpp bench/match/programme.cpp bench/match/finales.cpp
               src/app/analyse_commun.cpp)
target_include_directories(quadrelle_match PRIVATE bench)
target_compile_options(quadrelle_match PRIVATE ${QUADRELLE_AVERTISSEMENTS})
target_link_libraries(quadrelle_match PRIVATE quadrelle_sans_ecran quadrelle_apprentissage
                      quadrelle_protocoles nlohmann_json::nlohmann_json)

# The match runner against this very program spoken to in Hub: one engine on both sides, at
# the same depth, gives mirrored games.
if(BUILD_TESTING)
    add_test(NAME MatchContreUnProgrammeHub
        COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/protocoles/match_miroir.py
                $<TARGET_FILE:quadrelle_match> $<TARGET_FILE:quadrelle>
                ${CMAKE_SOURCE_DIR}/bench/ouvertures.txt)
    set_tests_properties(MatchContreUnProgrammeHub PROPERTIES TIMEOUT 300)
endif()
