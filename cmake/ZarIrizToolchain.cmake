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
