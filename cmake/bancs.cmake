# The benchmarks (Google Benchmark), one program a file of bench/.
find_package(benchmark REQUIRED)

file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS bench/*.cpp)
foreach(source ${BENCH_SOURCES})
    get_filename_component(nom ${source} NAME_WE)
    add_executable(${nom} ${source})
    target_compile_options(${nom} PRIVATE ${QUADRELLE_AVERTISSEMENTS})
    target_link_libraries(${nom} PRIVATE quadrelle_platform_qt benchmark::benchmark)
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
# The explorer's benchmark queries an index of 100,000 games.
target_link_libraries(bench_explorateur PRIVATE quadrelle_explorer)
