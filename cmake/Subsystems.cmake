# The subsystem folders, in build order. Each folder with sources becomes one
# static library rv_<name>; all of them are gathered in the interface target
# rv_all, which the executables, tests and benchmarks link.
set(RV_SUBSYSTEMS
    core app params sysex midi midi/ui files files/ui controls skin flowpanel progedit mainwin
    transfer bankmgr phantom combos sequencer waves genetics ccmap keyboard)

# Subsystems call one another in both directions (a codec updates a window,
# the window calls the codec), so the static libraries are linked as one group.
function(rv_add_subsystem name target)
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp ${CMAKE_SOURCE_DIR}/src/${name}/*.h)
  add_library(rv_${target} STATIC ${sources})
  target_include_directories(rv_${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(rv_${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets PkgConfig::RTMIDI)
  target_compile_definitions(rv_${target} PUBLIC RV_VERSION="${PROJECT_VERSION}")
  target_precompile_headers(rv_${target} REUSE_FROM rv_pch)
endfunction()

# One precompiled header of the framework and standard headers, shared by every
# subsystem library (they are all built with the same options).
function(rv_add_pch)
  add_library(rv_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
  target_link_libraries(rv_pch PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets PkgConfig::RTMIDI)
  target_include_directories(rv_pch PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_definitions(rv_pch PUBLIC RV_VERSION="${PROJECT_VERSION}")
  target_precompile_headers(rv_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch.h)
endfunction()
