# vm_module(NAME [DEPS ...]) makes the static library vm_NAME from every source below src/NAME.
# Sub-folders are picked up on their own, so adding a file needs no edit here.
function(vm_module name)
    cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        add_library(vm_${name} STATIC ${sources})
        target_include_directories(vm_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(vm_${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
    else()
        add_library(vm_${name} INTERFACE)
        target_include_directories(vm_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(vm_${name} INTERFACE ${M_DEPS})
    endif()
endfunction()

# GoogleTest and GoogleMock cost more to parse than most test files; every test program reuses one precompiled
# header of them. A test program whose flags differ from the header's gets a warning and parses the headers itself.
set(vm_test_pch_source ${CMAKE_BINARY_DIR}/generated/test_pch.cpp)
file(CONFIGURE OUTPUT ${vm_test_pch_source} CONTENT "// Carries the tests' precompiled header.\n")
add_library(vm_test_pch OBJECT ${vm_test_pch_source})
target_link_libraries(vm_test_pch PRIVATE GTest::gtest GTest::gmock)
target_precompile_headers(vm_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>)

# vm_test(NAME LIBS...) makes the test program test_NAME from every source below tests/NAME and registers it.
function(vm_test name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(test_${name} ${sources})
    set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(test_${name} PRIVATE ${ARGN} vm_driver_leaks GTest::gtest GTest::gmock GTest::gtest_main)
    target_precompile_headers(test_${name} REUSE_FROM vm_test_pch)
    target_compile_options(test_${name} PRIVATE -Wno-error=invalid-pch)
    set(environment
        "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;VM_ASSET_DIR=${VM_ASSET_DIR};VM_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    # A long program runs as shards side by side, each in a temporary folder of its own, since tests of one
    # program may share the names of their data folders.
    set(shards ${VM_TEST_SHARDS_${name}})
    if(NOT shards OR shards LESS 2)
        add_test(NAME ${name} COMMAND test_${name} --gtest_brief=1)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
        return()
    endif()
    math(EXPR last "${shards} - 1")
    foreach(index RANGE ${last})
        math(EXPR number "${index} + 1")
        set(temp ${CMAKE_BINARY_DIR}/test-temp/${name}-${number})
        file(MAKE_DIRECTORY ${temp})
        add_test(NAME ${name}-${number} COMMAND test_${name} --gtest_brief=1)
        set_tests_properties(${name}-${number} PROPERTIES ENVIRONMENT
            "${environment};TMPDIR=${temp};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

# vm_flatbuffers(NAME SCHEMAS file... [FLAGS flag...]) generates the C++ reader of each schema,
# <build>/generated/NAME/<schema>_generated.h, once per change of a schema, and makes the interface library
# vm_NAME_generated that puts them on the include path as system headers: #include "NAME/<schema>_generated.h".
# FLAGS default to --cpp --scoped-enums. Including the generated headers only in the source files that read or
# write buffers keeps their parse cost out of the rest of the build.
function(vm_flatbuffers name)
    cmake_parse_arguments(F "" "" "SCHEMAS;FLAGS" ${ARGN})
    if(NOT F_FLAGS)
        set(F_FLAGS --cpp --scoped-enums)
    endif()
    set(out ${CMAKE_BINARY_DIR}/generated/${name})
    set(headers)
    set(include_flags)
    foreach(schema IN LISTS F_SCHEMAS)
        get_filename_component(stem ${schema} NAME_WE)
        get_filename_component(folder ${schema} DIRECTORY)
        list(APPEND headers ${out}/${stem}_generated.h)
        list(APPEND include_flags -I ${folder})
    endforeach()
    list(REMOVE_DUPLICATES include_flags)
    add_custom_command(OUTPUT ${headers}
        COMMAND ${FLATC} ${F_FLAGS} --no-warnings ${include_flags} -o ${out} ${F_SCHEMAS}
        DEPENDS ${F_SCHEMAS} ${FLATC}
        COMMENT "C++ readers of the ${name} schemas"
        VERBATIM)
    add_custom_target(vm_${name}_headers DEPENDS ${headers})
    add_library(vm_${name}_generated INTERFACE)
    add_dependencies(vm_${name}_generated vm_${name}_headers)
    target_include_directories(vm_${name}_generated SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(vm_${name}_generated INTERFACE flatbuffers::flatbuffers)
endfunction()
