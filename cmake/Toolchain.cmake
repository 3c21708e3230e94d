# Language level, warnings, sanitizers and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The server checks the client's estimates, so float formulas must round at every step as written.
add_compile_options(-ffp-contract=off)
add_compile_definitions(QT_NO_KEYWORDS)

set(DAWNPORT_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual
    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # g++ 12 reports std::string's own concatenation (GCC bug 105329).
  list(APPEND DAWNPORT_WARNINGS -Wno-restrict)
endif()

set(DAWNPORT_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(DAWNPORT_SANITIZE)
  add_compile_options(-fsanitize=${DAWNPORT_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${DAWNPORT_SANITIZE})
endif()
# The tests that try thousands of spoilt inputs for crashes take the quick unwinder and skip the leak check, which
# needs the slow one to name Qt's frames (scripts/test) and which the other tests do.
set(DAWNPORT_CRASH_TEST_ENVIRONMENT "")
if(DAWNPORT_SANITIZE MATCHES address)
  set(DAWNPORT_CRASH_TEST_ENVIRONMENT "ASAN_OPTIONS=fast_unwind_on_malloc=1:detect_leaks=0")
endif()

# Builds the fuzz targets for libFuzzer, which clang supplies; without it they are replay programs for the tests.
option(DAWNPORT_FUZZ "Build the fuzz targets for libFuzzer" OFF)
if(DAWNPORT_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Relative paths let checkouts share the cache; the rest makes it work well with precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime" ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()
