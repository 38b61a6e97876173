# The game's icon drawn at build time by tools/make_icons, on the desktop and for the web page
# alike: droprace_icons(OUTPUT_FOLDER <Tile|FullBleed> SIZE...) sets icon_files to what it makes.
add_executable(make_icons tools/make_icons.cpp src/content/AppIcon.cpp)
target_include_directories(make_icons PRIVATE ${CMAKE_SOURCE_DIR}/src)
if(EMSCRIPTEN)
  # A node program that writes to the real file system.
  target_include_directories(make_icons PRIVATE ${WEB_DEPS}/include)
  target_link_options(make_icons PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node)
  set(run_make_icons node --no-experimental-fetch $<TARGET_FILE:make_icons>)
else()
  set(run_make_icons make_icons)
endif()

function(droprace_icons folder shape)
  set(files)
  foreach(size ${ARGN})
    list(APPEND files ${folder}/${size}.png)
  endforeach()
  set(flag)
  if(shape STREQUAL "FullBleed")
    set(flag --full-bleed)
  endif()
  add_custom_command(OUTPUT ${files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${run_make_icons} ${flag} ${folder} ${ARGN}
    DEPENDS make_icons VERBATIM)
  set(icon_files ${files} PARENT_SCOPE)
endfunction()
