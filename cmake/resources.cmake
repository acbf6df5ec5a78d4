# The program finds assets/ and fonts/ beside itself, in the build folder as when installed.
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets" "${PROJECT_BINARY_DIR}/assets" SYMBOLIC)

function(tumbra_font file package)
  file(GLOB_RECURSE found "/usr/share/fonts/*/${file}" "/usr/local/share/fonts/*/${file}")
  if(NOT found)
    message(FATAL_ERROR "The font ${file} is missing: install ${package}.")
  endif()
  list(GET found 0 font)
  configure_file("${font}" "${PROJECT_BINARY_DIR}/fonts/${file}" COPYONLY)
endfunction()

tumbra_font(LeagueSpartan-Black.otf fonts-league-spartan)
tumbra_font(ComicNeue-BoldItalic.otf fonts-comic-neue)
tumbra_font(DSEG7Classic-Bold.ttf fonts-dseg)

# Installs the program with its resources in lib/<program>/, and a link to it in bin/.
function(tumbra_install program)
  install(TARGETS ${program} DESTINATION lib/${program})
  install(DIRECTORY assets "${PROJECT_BINARY_DIR}/fonts" DESTINATION lib/${program})
  file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/link")
  file(CREATE_LINK "../lib/${program}/${program}" "${PROJECT_BINARY_DIR}/link/${program}" SYMBOLIC)
  install(FILES "${PROJECT_BINARY_DIR}/link/${program}" DESTINATION bin)
endfunction()
