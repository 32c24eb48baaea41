# The content bundle "velmaro": the kitchen layouts of content/Kitchen/Tables packed into one
# archive, placed at data/Android/velmaro below the build (the game's read-only data folder).

# The packer's main must not end up in the game library, which takes every source below src/.
get_target_property(_game_srcs game SOURCES)
list(FILTER _game_srcs EXCLUDE REGEX "/services/bundle/tool/")
set_property(TARGET game PROPERTY SOURCES ${_game_srcs})

add_executable(pantrova-pack-bundle
  ${CMAKE_SOURCE_DIR}/src/services/bundle/tool/PackBundleMain.cpp
  ${CMAKE_SOURCE_DIR}/src/services/bundle/BundleArchive.cpp)
target_include_directories(pantrova-pack-bundle PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_options(pantrova-pack-bundle PRIVATE -Wall -Wextra)
target_link_libraries(pantrova-pack-bundle PRIVATE platform)

file(GLOB _kitchen_tables CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/Kitchen/Tables/*.json)
set(PANTROVA_STREAMING_DIR ${CMAKE_BINARY_DIR}/data)
set(PANTROVA_BUNDLE_FILE ${PANTROVA_STREAMING_DIR}/Android/velmaro)
add_custom_command(
  OUTPUT ${PANTROVA_BUNDLE_FILE}
  COMMAND pantrova-pack-bundle ${PANTROVA_BUNDLE_FILE} ${CMAKE_SOURCE_DIR}/content/Kitchen/Tables
  DEPENDS pantrova-pack-bundle ${_kitchen_tables}
  COMMENT "Packing the kitchen tables into the content bundle"
  VERBATIM)
add_custom_target(velmaro_bundle ALL DEPENDS ${PANTROVA_BUNDLE_FILE})
# Whatever links the game can find the bundle (the game looks beside its executable's folder).
add_dependencies(game velmaro_bundle)
