# Content into the build output: <build>/content beside <build>/bin, where the executables
# look for it. Our own files come from content/; the emoji art from the npm package the
# setup installs; the font from Debian's fonts-dejavu-core. Neither of the last two is
# committed.
set(PANTROVA_CONTENT_OUT ${CMAKE_BINARY_DIR}/content)
set(PANTROVA_EMOJI_DIR ${CMAKE_SOURCE_DIR}/third_party/node_modules/@twemoji/svg)

# The browser build's toolchain names the machine's font folder (PANTROVA_FONT_HINTS): its own
# search paths are those of the page's libraries.
find_file(PANTROVA_FONT_REGULAR DejaVuSans.ttf HINTS ${PANTROVA_FONT_HINTS}
  PATH_SUFFIXES share/fonts/truetype/dejavu fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH)
find_file(PANTROVA_FONT_BOLD DejaVuSans-Bold.ttf HINTS ${PANTROVA_FONT_HINTS}
  PATH_SUFFIXES share/fonts/truetype/dejavu fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH)

set(content_commands COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/content ${PANTROVA_CONTENT_OUT})
if(PANTROVA_FONT_REGULAR AND PANTROVA_FONT_BOLD)
  list(APPEND content_commands
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PANTROVA_CONTENT_OUT}/Fonts
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PANTROVA_FONT_REGULAR} ${PANTROVA_FONT_BOLD} ${PANTROVA_CONTENT_OUT}/Fonts/)
else()
  message(WARNING "DejaVu Sans not found (package fonts-dejavu-core): the game will draw no text")
endif()

set(emoji_stamp ${CMAKE_BINARY_DIR}/emoji.stamp)
if(EXISTS ${PANTROVA_EMOJI_DIR}/package.json)
  # Thousands of files: copied again only when the package changes.
  add_custom_command(OUTPUT ${emoji_stamp}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PANTROVA_EMOJI_DIR} ${PANTROVA_CONTENT_OUT}/Art/Emoji
    COMMAND ${CMAKE_COMMAND} -E remove -f ${PANTROVA_CONTENT_OUT}/Art/Emoji/package.json
    COMMAND ${CMAKE_COMMAND} -E touch ${emoji_stamp}
    DEPENDS ${PANTROVA_EMOJI_DIR}/package.json
    COMMENT "Copying the emoji art")
else()
  message(WARNING "Emoji art not installed (run scripts/setup): the game will miss its pictures")
  add_custom_command(OUTPUT ${emoji_stamp} COMMAND ${CMAKE_COMMAND} -E touch ${emoji_stamp})
endif()

add_custom_target(pantrova_content ALL ${content_commands} DEPENDS ${emoji_stamp}
  COMMENT "Copying content into ${PANTROVA_CONTENT_OUT}")

foreach(t pantrova sdl_tests pantrova-bench)
  if(TARGET ${t})
    add_dependencies(${t} pantrova_content)
  endif()
endforeach()
