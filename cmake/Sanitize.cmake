# Sanitizer and fuzzing builds (scripts/test --sanitize). Every target of the tree is built
# with the same flags, so the tests run the very code the fuzz targets exercise.
if(PANTROVA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "PANTROVA_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  set(PANTROVA_SANITIZE ON CACHE BOOL "" FORCE)
endif()

if(PANTROVA_SANITIZE)
  # Any finding stops the program, so a test that trips one fails instead of only printing.
  set(pantrova_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${pantrova_sanitize_flags})
  add_link_options(-fsanitize=address,undefined)
endif()

if(PANTROVA_FUZZ)
  # Coverage feedback for libFuzzer in every library; only the fuzz targets link its main.
  add_compile_options(-fsanitize=fuzzer-no-link)
  # Clang 14 cannot assemble coroutines that carry both coverage counters and the function-type
  # check's prologue data ("Cannot represent a difference across sections").
  add_compile_options(-fno-sanitize=function)
endif()
