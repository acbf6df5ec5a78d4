# Makes the calling folder's sources the library tumbra_<name>; further arguments are what it links.
function(tumbra_library name)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  add_library(tumbra_${name} STATIC ${sources})
  target_include_directories(tumbra_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(tumbra_${name} ${ARGN})
endfunction()
