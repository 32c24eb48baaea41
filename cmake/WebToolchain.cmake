# The browser build: emscripten's own toolchain with the sysroot that scripts/setup-web builds
# (SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, freetype, sqlite3) searched before emscripten's,
# whose stub SDL2 files would otherwise be found. Nothing comes from emscripten's ports.
set(PANTROVA_WEB_SYSROOT "$ENV{PANTROVA_WEB_SYSROOT}/sysroot" CACHE PATH "The web build's sysroot")
if(NOT EXISTS "${PANTROVA_WEB_SYSROOT}/lib/libSDL2.a")
  message(FATAL_ERROR "No web sysroot at ${PANTROVA_WEB_SYSROOT}: run scripts/setup-web first")
endif()

if(DEFINED ENV{EMSCRIPTEN})
  set(_emscripten_root "$ENV{EMSCRIPTEN}")
else()
  set(_emscripten_root /usr/share/emscripten)
endif()
include(${_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
# What the build itself runs (the bundle packer) runs under node.
find_program(PANTROVA_NODE node REQUIRED)
# Without its fetch, which cannot read a file path, emscripten reads the wasm as a file.
set(CMAKE_CROSSCOMPILING_EMULATOR "${PANTROVA_NODE};--no-experimental-fetch")
list(PREPEND CMAKE_FIND_ROOT_PATH "${PANTROVA_WEB_SYSROOT}")
list(PREPEND CMAKE_PREFIX_PATH "${PANTROVA_WEB_SYSROOT}")
# The font is the machine's (fonts-dejavu-core), packed into the page with the content.
set(PANTROVA_FONT_HINTS /usr/share/fonts/truetype/dejavu)

# A malformed JSON file throws, and the game catches it: exceptions stay on. web/include holds
# the one standard header this libc++ names differently. Routines hand over without tail calls,
# which this compiler cannot yet make safely in wasm.
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -isystem ${CMAKE_CURRENT_LIST_DIR}/../web/include -Wno-deprecated-experimental-coroutine -DPANTROVA_NO_TAIL_CALLS")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
