# Checking builds. QUILLON_SANITIZERS lists the sanitizers that every library,
# test and program is built with, with gcc or clang: "address;undefined", or
# "thread" (scripts/tsan.sh). The fuzz build (QUILLON_BUILD_FUZZERS, clang)
# adds address and undefined itself, with libFuzzer's coverage.
set(QUILLON_SANITIZERS "" CACHE STRING "Sanitizers of a checking build: address;undefined, or thread")
option(QUILLON_BUILD_FUZZERS "Build the libFuzzer targets with address and undefined-behaviour sanitizers (clang)" OFF)

set(_quillon_sanitizers ${QUILLON_SANITIZERS})
if(QUILLON_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "QUILLON_BUILD_FUZZERS needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # fuzz/CMakeLists.txt links the targets themselves with libFuzzer
  # (-fsanitize=fuzzer); scripts/fuzz.sh configures such a build.
  add_compile_options(-fsanitize=fuzzer-no-link)
  list(APPEND _quillon_sanitizers address undefined)
endif()
if("undefined" IN_LIST _quillon_sanitizers)
  # gcc's "undefined" leaves out a NaN or an infinity turned into an integer.
  list(APPEND _quillon_sanitizers float-cast-overflow)
endif()
list(REMOVE_DUPLICATES _quillon_sanitizers)

if(_quillon_sanitizers)
  list(JOIN _quillon_sanitizers "," _quillon_flags)
  add_compile_options(-fsanitize=${_quillon_flags} -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${_quillon_flags})
  if("undefined" IN_LIST _quillon_sanitizers)
    # Undefined behaviour ends the run, as a memory error does.
    add_compile_options(-fno-sanitize-recover=undefined,float-cast-overflow)
  endif()
  if("float-cast-overflow" IN_LIST _quillon_sanitizers AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # The check in each conversion of a floating-point number to an integer
    # keeps clang from vectorizing the "omp simd" loops that convert, which
    # it reports loop by loop; without the check they vectorize.
    add_compile_options(-Wno-pass-failed)
  endif()
  message(STATUS "Sanitizers: ${_quillon_flags}")
endif()
# An ifunc resolver (a function given versions by target_clones) runs while
# a library is relocated, before a sanitizer's runtime is up, and its
# instrumented code crashes there. Also for sanitizers given by hand.
if(_quillon_sanitizers OR CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
  add_compile_definitions(QUILLON_ONE_VERSION_PER_FUNCTION)
endif()
