# The benchmarks (Google Benchmark), one program a file of bench/.
find_package(benchmark REQUIRED)

file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS bench/*.cpp)
foreach(source ${BENCH_SOURCES})
    get_filename_component(nom ${source} NAME_WE)
    add_executable(${nom} ${source})
    target_compile_options(${nom} PRIVATE ${QUADRELLE_AVERTISSEMENTS})
    target_link_libraries(${nom} PRIVATE quadrelle_fenetre benchmark::benchmark)
endforeach()
# The window's benchmark plays its games with the tests' own picker of legal moves.
target_sources(bench_fenetre PRIVATE tests/support/coups_legaux.cpp)
target_include_directories(bench_fenetre PRIVATE tests)
target_link_libraries(bench_fenetre PRIVATE Qt6::Test)
