# The browser build's page (cmake/WebToolchain.cmake): bin/pantrova.html with its script, its
# wasm and one preloaded data file holding the content, the font and the content bundle.
set(PANTROVA_WEB_CONTENT ${CMAKE_BINARY_DIR}/web-content)
set(PANTROVA_WEB_STAMP ${CMAKE_BINARY_DIR}/web-content.stamp)
# Every file of content, but of the emoji set only the pictures the content names.
add_custom_target(pantrova_web_content
  COMMAND python3 ${CMAKE_SOURCE_DIR}/scripts/web-content.py ${PANTROVA_CONTENT_OUT}
          ${PANTROVA_WEB_CONTENT} ${PANTROVA_WEB_STAMP}
  BYPRODUCTS ${PANTROVA_WEB_STAMP}
  COMMENT "Choosing the page's content"
  VERBATIM)
add_dependencies(pantrova_web_content pantrova_content velmaro_bundle)
add_dependencies(pantrova pantrova_web_content)

# The bundle packer runs during the build, as wasm under node with the machine's files.
target_link_options(pantrova-pack-bundle PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1)

# SDL2's audio calls two helpers of emscripten's JavaScript library that nothing else pulls in;
# the '$' names pass through a response file, out of reach of make and the shell.
set(_web_link_file ${CMAKE_BINARY_DIR}/web-link.rsp)
file(WRITE ${_web_link_file} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")

set(_web_exports _main _pantrova_centre _pantrova_bot_start _pantrova_bot_taps _pantrova_level_states
  _pantrova_store_get _pantrova_store_put)
list(JOIN _web_exports "," _web_exports)
set_target_properties(pantrova PROPERTIES SUFFIX ".html")
target_link_options(pantrova PRIVATE
  "@${_web_link_file}"
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sMINIFY_HTML=0
  -sEXPORTED_FUNCTIONS=${_web_exports}
  -sEXPORTED_RUNTIME_METHODS=ccall
  -lidbfs.js
  "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/web/shell.html"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${PANTROVA_WEB_CONTENT}@/content"
  "SHELL:--preload-file ${PANTROVA_STREAMING_DIR}@/data")
set_property(TARGET pantrova APPEND PROPERTY LINK_DEPENDS
  ${PANTROVA_WEB_STAMP} ${PANTROVA_BUNDLE_FILE} ${CMAKE_SOURCE_DIR}/web/shell.html ${CMAKE_SOURCE_DIR}/web/pre.js)
