# The libraries, bottom layer first. The folders that hold other libraries are
# excluded from the ones above them.

# Engine layer: knows nothing of the game, nothing of SDL.
file(GLOB_RECURSE platform_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
list(FILTER platform_srcs EXCLUDE REGEX "/platform/sdl/")
add_library(platform STATIC ${platform_srcs})
target_include_directories(platform PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_options(platform PRIVATE -Wall -Wextra)
target_link_libraries(platform PUBLIC nlohmann_json::nlohmann_json)
if(EMSCRIPTEN)
  target_link_libraries(platform PUBLIC SQLite::SQLite3)
else()
  # libcurl and SQLite are opened when first needed (platform/analytics/LocalRemoteConfig.cpp,
  # platform/store/SqliteLibrary.cpp): their headers only.
  target_include_directories(platform PRIVATE $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
  target_include_directories(platform PUBLIC $<TARGET_PROPERTY:SQLite::SQLite3,INTERFACE_INCLUDE_DIRECTORIES>)
  target_link_libraries(platform PUBLIC Threads::Threads ${CMAKE_DL_LIBS})
endif()

# Content records and save record: plain data, no nodes or windows.
pantrova_library(config ${CMAKE_SOURCE_DIR}/src/config)
target_link_libraries(config PUBLIC platform)

pantrova_library(data ${CMAKE_SOURCE_DIR}/src/data)
target_link_libraries(data PUBLIC config platform)

# The game: flow, services, kitchen, screens and, on top, game/ (the composition root and the
# whole-game drivers that need every layer) share one library.
set(game_srcs)
foreach(sub flow services kitchen screens game)
  file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${sub}/*.cpp)
  list(APPEND game_srcs ${s})
endforeach()
add_library(game STATIC ${game_srcs})
target_include_directories(game PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_compile_options(game PRIVATE -Wall -Wextra)
target_link_libraries(game PUBLIC data config platform)

# Window backend: only it, app/ and the simulator (for its screenshots) link SDL; the
# game library and every rule stay free of the window.
if(PANTROVA_BUILD_SDL)
  find_package(SDL2 REQUIRED CONFIG)
  find_package(SDL2_image REQUIRED CONFIG)
  find_package(SDL2_ttf REQUIRED CONFIG)
  find_package(SDL2_mixer REQUIRED CONFIG)
  # A static-only build of the libraries (the web sysroot) names its targets "-static".
  foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
    if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
      add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
    endif()
  endforeach()
  file(GLOB_RECURSE sdl_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/sdl/*.cpp)
  if(NOT sdl_srcs)
    file(WRITE ${CMAKE_BINARY_DIR}/empty_platform_sdl.cpp "")
    set(sdl_srcs ${CMAKE_BINARY_DIR}/empty_platform_sdl.cpp)
  endif()
  add_library(platform_sdl STATIC ${sdl_srcs})
  target_include_directories(platform_sdl PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(platform_sdl PRIVATE -Wall -Wextra)
  if(EMSCRIPTEN)
    target_link_libraries(platform_sdl PUBLIC platform SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer SDL2::SDL2)
  else()
    # The picture and font libraries are opened on first use (platform/sdl/SdlLibraries.cpp):
    # their headers only.
    target_include_directories(platform_sdl PUBLIC
      $<TARGET_PROPERTY:SDL2_image::SDL2_image,INTERFACE_INCLUDE_DIRECTORIES>
      $<TARGET_PROPERTY:SDL2_ttf::SDL2_ttf,INTERFACE_INCLUDE_DIRECTORIES>)
    target_link_libraries(platform_sdl PUBLIC platform SDL2_mixer::SDL2_mixer SDL2::SDL2)
  endif()
endif()
