# What the folders' own CMakeLists.txt files are written with.

# Gives one of our targets the project's include root and warnings.
function(dawnport_own_code target)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE ${DAWNPORT_WARNINGS})
endfunction()

# dawnport_sources(<target> [FOLDERS <folder>...] [EXCLUDE <regex>])
# Adds the C++ files below the folders (by default, below the current one) to the target.
function(dawnport_sources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "FOLDERS")
  if(NOT arg_FOLDERS)
    set(arg_FOLDERS .)
  endif()
  foreach(folder IN LISTS arg_FOLDERS)
    get_filename_component(folder ${folder} ABSOLUTE)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
    if(arg_EXCLUDE)
      list(FILTER files EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    target_sources(${target} PRIVATE ${files})
  endforeach()
endfunction()

# dawnport_library(<name> [EXCLUDE <regex>])
# A static library of the C++ files below the current folder.
function(dawnport_library name)
  add_library(${name} STATIC)
  dawnport_own_code(${name})
  dawnport_sources(${name} ${ARGN})
endfunction()

# dawnport_precompile(<target> [<header>...])
# Precompiles the standard headers that nearly every file uses, and the given library headers.
function(dawnport_precompile target)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <chrono> <cmath> <deque> <functional> <map>
                            <memory> <mutex> <optional> <span> <string> <unordered_map> <vector>
                            <fmt/core.h> ${ARGN})
endfunction()

# dawnport_qml_module(<target> <uri> <folder>...)
# Compiles the QML files below the folders into a module. Their names are flat: a file's folder does not count.
function(dawnport_qml_module target uri)
  list(TRANSFORM ARGN APPEND /*.qml OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
  foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
  endforeach()
  # A screen's templates hold only bindings, which gain nothing from being compiled to C++. The engine's widgets
  # are in every row and card: compiled, their bindings find enum values and other types without making an
  # object for each, which saved a fifth of the script heap's allocations and some of its collections.
  if(NOT uri STREQUAL "Dawnport.Engine")
    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  endif()
  string(REPLACE . / folder ${uri})
  qt_add_qml_module(${target} URI ${uri} VERSION 1.0 NO_PLUGIN NO_LINT RESOURCE_PREFIX / DEPENDENCIES QtQuick
                    OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${folder} QML_FILES ${files})
endfunction()
