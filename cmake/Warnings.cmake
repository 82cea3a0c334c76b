# Warnings are errors for our own code; third-party and generated headers come in as SYSTEM.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports false positives on coroutine frames and std::variant moves.
    add_compile_options(-Wno-maybe-uninitialized -Wno-dangling-reference -Wno-array-bounds -Wno-stringop-overflow)
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-interference-size>)
endif()
if(VM_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
if(VM_FUZZ)
    # The game's code carries libFuzzer's coverage hooks and both sanitizers; only the fuzz targets link the
    # fuzzer's own main (tools/fuzz). Assertions stay on (the preset's flags leave out NDEBUG).
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
