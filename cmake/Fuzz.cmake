# Fuzz targets: fuzz/<name>.cpp defines LLVMFuzzerTestOneInput; its seeds are tests/fuzz/<name>/.
# The normal build links each target with a replay main and runs every seed once as a test; a
# build configured with DROPRACE_FUZZ=ON and clang (scripts/fuzz) links libFuzzer instead.
# A target joins with one line: droprace_fuzz_target(NAME LIBS libraries... [SOURCES files...]).
option(DROPRACE_FUZZ "Link the fuzz targets with libFuzzer (clang only)" OFF)
if(DROPRACE_FUZZ)
  # Any fault stops the run, but for two slips of stb 2.27 that touch no memory: a copy of zero
  # bytes from a null pointer and bit shifts past the width in its JPEG bit reader.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=nonnull-attribute,shift
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

function(droprace_fuzz_target name)
  cmake_parse_arguments(F "" "" "LIBS;SOURCES" ${ARGN})
  add_executable(fuzz_${name} ${CMAKE_SOURCE_DIR}/fuzz/${name}.cpp ${F_SOURCES})
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(fuzz_${name} PRIVATE ${F_LIBS})
  if(DROPRACE_FUZZ)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/fuzz/ReplayMain.cpp)
    add_test(NAME fuzz_seeds_${name} COMMAND fuzz_${name} ${CMAKE_SOURCE_DIR}/tests/fuzz/${name})
    set_tests_properties(fuzz_seeds_${name} PROPERTIES TIMEOUT 120)
    if(DROPRACE_SANITIZE)
      # Fresh memory holds 0xff instead of a new page's zeros, so that a seed which makes a reader
      # use memory it never wrote goes wrong every time, not only deep into a fuzzing run.
      set_tests_properties(fuzz_seeds_${name} PROPERTIES
                           ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:malloc_fill_byte=255:max_malloc_fill_size=1048576")
    endif()
  endif()
endfunction()
