# Helpers shared by every folder's CMakeLists.txt.

set(ZARIRIZ_WARNINGS -Wall -Wextra -Werror)
# In a unity batch GCC takes each included .cpp for a header and warns of a class there
# whose member has a type of the file's own unnamed namespace; compiled alone (as every
# other build compiles it) the same file is sound, so only unity builds leave it out.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND ZARIRIZ_WARNINGS -Wno-subobject-linkage)
endif()
# GCC 12 optimising reports impossible overlaps (-Wrestrict) inside std::string
# concatenation ("a" + text), a known false positive of that compiler that most of our
# files meet. Only there is the warning off: other builds and compilers keep it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND ZARIRIZ_WARNINGS $<$<CONFIG:Release>:-Wno-restrict>)
endif()

# zaririz_library(<name> [QT] [DEPS <targets>...])
# A static library made of every .cpp in the current folder (not its subfolders).
# QT marks a library that uses Qt (forms, the Qt platform layer); model libraries never do.
function(zaririz_library name)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    # A folder whose first sources have not arrived yet links as nothing.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  zaririz_unity_batches(${name} ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${ZARIRIZ_WARNINGS})
  if(NOT ARG_QT)
    # The model's computations (the solver, the fits, the forces, the solid model's fill)
    # run up to a third faster at -O3; the Qt libraries, most of the compile time, gain
    # nothing from it and stay at the type's -O2.
    target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O3>)
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::PrintSupport)
  endif()
endfunction()

# zaririz_tests(<name> DEPS <targets>...)
# One GoogleTest executable made of every .cpp in the current test folder. CTest runs
# each of its tests alone; they carry the label `gtest`, so that `ctest -LE gtest`
# runs only the other tests (fuzz replays, program runs, build checks).
function(zaririz_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  zaririz_unity_batches(${name} ${sources})
  # The test code itself is compiled unoptimised in every build type: what it checks is
  # the libraries, built in the folder's type, and optimised the assertion macros cost up
  # to three times the compile time for nothing a test could tell.
  target_compile_options(${name} PRIVATE ${ZARIRIZ_WARNINGS} -O0)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} zaririz_test_support zaririz_build_paths GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    "ZARIRIZ_TEST_DATA=build_paths::Source(\"tests/data\")"
    "ZARIRIZ_TEST_OUTPUT=build_paths::Binary(\"test-output\")")
  # No test file declares a Qt meta-object (the forms' own are moc'ed with their
  # libraries), so the test programs skip moc's scan of every test source.
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS gtest
    DISCOVERY_TIMEOUT 60)
endfunction()

# zaririz_fuzz_target(<name> SOURCE <file> DEPS <targets>... [CORPUS <dir>] [RUNS <count>])
# The target defines LLVMFuzzerTestOneInput. With ZARIRIZ_LIBFUZZER (clang) it links
# libFuzzer for open-ended runs (every library is built with coverage, see the top
# CMakeLists.txt); otherwise it links a small driver that replays the corpus and a
# bounded number of mutated inputs, and the run is a test. The inputs it writes go to
# a folder of its own under ZARIRIZ_FUZZ_WORK, removed when it ends. RUNS: the mutated
# inputs of that test (3000 by default; fewer for a target whose input costs a computation).
function(zaririz_fuzz_target name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS;RUNS" "DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCE})
  target_compile_options(${name} PRIVATE ${ZARIRIZ_WARNINGS})
  file(RELATIVE_PATH work ${PROJECT_BINARY_DIR} ${ZARIRIZ_FUZZ_WORK})
  if(work MATCHES "^\\.\\.")
    target_compile_definitions(${name} PRIVATE ZARIRIZ_FUZZ_WORK="${ZARIRIZ_FUZZ_WORK}")
  else()
    # Below the build, as by default: named from it, so the command spells no folder.
    target_compile_definitions(${name} PRIVATE "ZARIRIZ_FUZZ_WORK=build_paths::Binary(\"${work}\")")
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} zaririz_build_paths)
  if(ZARIRIZ_LIBFUZZER)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzz_targets ${name})
  else()
    target_link_libraries(${name} PRIVATE zaririz_fuzz_driver)
    set(corpus ${ARG_CORPUS})
    if(NOT corpus)
      set(corpus ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
    endif()
    set(runs ${ARG_RUNS})
    if(NOT runs)
      set(runs 3000)
    endif()
    add_test(NAME fuzz.${name} COMMAND ${name} --runs=${runs} ${corpus})
  endif()
endfunction()

# zaririz_benchmark(<name> SOURCES <files>... DEPS <targets>...)
function(zaririz_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${ZARIRIZ_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} zaririz_build_paths benchmark::benchmark benchmark::benchmark_main)
endfunction()
