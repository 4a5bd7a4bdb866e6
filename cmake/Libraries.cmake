# One static library per source folder (a ui/ subfolder is a library of its own), each linking
# only the libraries beneath it:
#   core     rv_core, rv_params, rv_midi, rv_sysex, rv_files  (QtCore and QtGui; no Qt Widgets)
#   look     rv_skin, rv_controls
#   windows  rv_midi_ui, rv_files_ui, rv_flowpanel, ... rv_mainwin
#   shell    rv_app
# A core library does not link Qt Widgets and its include path has none of their headers, so a
# window include in the core does not build; scripts/check_layers.py checks the folder graph.

# rv_library(<folder> [WIDGETS] [PARTS <subfolder>...] [DEPS <library>...]): the library
# rv_<folder, "/" as "_"> of the folder's own *.cpp and *.h and those of the subfolders named as
# its parts (a part is no library of its own: it only shows a seam inside its folder), linking the
# libraries named (and what they link).
function(rv_library folder)
  cmake_parse_arguments(ARG "WIDGETS" "" "PARTS;DEPS" ${ARGN})
  string(REPLACE "/" "_" name ${folder})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
  foreach(part IN LISTS ARG_PARTS)
    file(GLOB part_sources CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/src/${folder}/${part}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/${part}/*.h)
    list(APPEND sources ${part_sources})
  endforeach()
  add_library(rv_${name} STATIC ${sources})
  target_include_directories(rv_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_definitions(rv_${name} PUBLIC RV_VERSION="${PROJECT_VERSION}")
  target_link_libraries(rv_${name} PUBLIC ${ARG_DEPS})
  if(ARG_WIDGETS)
    target_link_libraries(rv_${name} PUBLIC Qt6::Widgets)
    set(pch rv_pch_ui)
  else()
    target_link_libraries(rv_${name} PUBLIC Qt6::Core Qt6::Gui)
    set(pch rv_pch_core)
    rv_fuzz_coverage(rv_${name})
  endif()
  target_precompile_headers(rv_${name} REUSE_FROM ${pch})
endfunction()

# The core libraries are what the fuzz targets reach: with them built, the core is compiled with
# libFuzzer's coverage instrumentation (its precompiled header too, whose options must match).
function(rv_fuzz_coverage target)
  if(RV_BUILD_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# The two precompiled headers: the core's (framework headers without widgets) and the one of
# every library above it. Each is shared by the libraries of its kind (built with the same options).
function(rv_add_pch kind)
  add_library(rv_pch_${kind} OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch_${kind}.cpp)
  if(kind STREQUAL "ui")
    target_link_libraries(rv_pch_${kind} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
  else()
    target_link_libraries(rv_pch_${kind} PUBLIC Qt6::Core Qt6::Gui)
  endif()
  target_include_directories(rv_pch_${kind} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_definitions(rv_pch_${kind} PUBLIC RV_VERSION="${PROJECT_VERSION}")
  target_precompile_headers(rv_pch_${kind} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch_${kind}.h)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Without the headers' times in it, the header built again from the same sources is the same
    # file, so ccache takes the objects built on it from its cache (scripts/setup.sh).
    target_compile_options(rv_pch_${kind} PRIVATE -Xclang -fno-pch-timestamp)
  endif()
  if(kind STREQUAL "core")
    rv_fuzz_coverage(rv_pch_${kind})
  endif()
endfunction()
rv_add_pch(core)
rv_add_pch(ui)
