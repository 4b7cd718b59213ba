# The compiler cache and the linker every build folder uses.
#
# The cache: the tools (tools/build.sh) hand the folder over as ZARIRIZ_COMPILER_CACHE
# after checking that it can be written; an empty value builds uncached. Paths below the
# source root enter the cache key relative to it, so a clone in another folder hits the
# entries a first clone made. The compiler, its flags and the preprocessed source are in
# the key (ccache's default), so a stale entry never gives a wrong object.
#
# The linker: mold where the compiler can use it, else lld, else the default one. The
# test programs each link most of the program, and linking is a large share of a build.

set(ZARIRIZ_COMPILER_CACHE "" CACHE PATH "ccache folder; empty builds without the compiler cache")
find_program(ZARIRIZ_CCACHE_PROGRAM ccache)
if(ZARIRIZ_COMPILER_CACHE AND ZARIRIZ_CCACHE_PROGRAM)
  set(launcher ${CMAKE_COMMAND} -E env
      CCACHE_DIR=${ZARIRIZ_COMPILER_CACHE}
      CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
      CCACHE_NOHASHDIR=true
      CCACHE_COMPILERCHECK=content
      ${ZARIRIZ_CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  message(STATUS "Compiler cache: ${ZARIRIZ_COMPILER_CACHE}")
endif()

include(CheckLinkerFlag)
set(ZARIRIZ_LINKER "" CACHE STRING "Linker to use (mold, lld); empty takes the fastest one found")
set(candidates mold lld)
if(ZARIRIZ_LINKER)
  set(candidates ${ZARIRIZ_LINKER})
endif()
foreach(linker ${candidates})
  string(MAKE_C_IDENTIFIER "ZARIRIZ_HAS_LD_${linker}" flag_var)
  check_linker_flag(CXX "-fuse-ld=${linker}" ${flag_var})
  if(${flag_var})
    add_link_options(-fuse-ld=${linker})
    message(STATUS "Linker: ${linker}")
    break()
  endif()
endforeach()

# Unity batches (-DCMAKE_UNITY_BUILD=ON, which the test command uses): each folder's
# sources are compiled in batches of files that cannot clash once each file's own names
# are renamed for it, and test files in batches that keep each file in a namespace of its
# own, as tools/unity_groups.py writes them when the build is configured (new files
# configure again; an edit that makes two batched files clash shows in the next fresh
# configure). Without Python the build compiles every file on its own.
set(ZARIRIZ_UNITY_BATCH_SIZE 10 CACHE STRING "Most sources in one unity batch")
# Test batches are larger: each parses GoogleTest and Qt once for all its files.
set(ZARIRIZ_TEST_UNITY_BATCH_SIZE 25 CACHE STRING "Most test files in one unity batch")
if(CMAKE_UNITY_BUILD)
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_Interpreter_FOUND)
    execute_process(COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/unity_groups.py ${PROJECT_SOURCE_DIR}
                            ${ZARIRIZ_UNITY_BATCH_SIZE} ${CMAKE_BINARY_DIR}/unity_groups.cmake
                            ${ZARIRIZ_TEST_UNITY_BATCH_SIZE}
                    RESULT_VARIABLE unity_result)
  endif()
  if(Python3_Interpreter_FOUND AND unity_result EQUAL 0)
    # A change to the packing writes the batches again.
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                 ${PROJECT_SOURCE_DIR}/tools/unity_groups.py)
    include(${CMAKE_BINARY_DIR}/unity_groups.cmake)
  else()
    message(STATUS "Unity batches need python3: every file is compiled on its own")
    set(CMAKE_UNITY_BUILD OFF)
  endif()
endif()

# zaririz_unity_batches(<target> <sources>...): the batches tools/unity_groups.py made
# for the target's sources; a source it left out is compiled on its own.
function(zaririz_unity_batches target)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  set(wrapped_batches)
  foreach(source ${ARGN})
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    string(REGEX REPLACE "[^A-Za-z0-9_]" "_" key "${relative}")
    if(DEFINED ZARIRIZ_WRAPPED_${key})
      # The batch source includes this file; the file stays in the target for its editors.
      set_source_files_properties(${source} PROPERTIES HEADER_FILE_ONLY ON)
      list(APPEND wrapped_batches ${ZARIRIZ_WRAPPED_${key}})
    else()
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  if(wrapped_batches)
    list(REMOVE_DUPLICATES wrapped_batches)
    set_source_files_properties(${wrapped_batches} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON SKIP_AUTOMOC ON)
    target_sources(${target} PRIVATE ${wrapped_batches})
  endif()
endfunction()
