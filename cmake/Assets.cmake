# Rules that turn the sources under art/, audio/ and data/ and the locked fonts into the built assets. Each output
# has its own build command that depends on exactly its sources, so a change rebuilds only what it touches and
# independent outputs build in parallel. The build tools themselves come from tools/assets.

set(VM_ATLAS_SETS 1x 2x 4x)

# vm_add_atlases(TARGET name ART_DIR dir OUT_DIR dir)
# Every folder under ART_DIR that holds SVG files is an atlas; it is built once per set into OUT_DIR/<set>/.
# ART_DIR/pages.json may name atlases whose pictures are drawn together, to be packed onto pages they share:
#   { "interface": ["ui", "items", "fx"] }
# makes the pages interface_<n>.png, which each of those atlases' descriptions names.
function(vm_add_atlases)
    cmake_parse_arguments(A "" "TARGET;ART_DIR;OUT_DIR" "" ${ARGN})
    file(GLOB children CONFIGURE_DEPENDS LIST_DIRECTORIES true ${A_ART_DIR}/*)
    set(atlases)
    foreach(folder IN LISTS children)
        if(NOT IS_DIRECTORY ${folder})
            continue()
        endif()
        get_filename_component(atlas ${folder} NAME)
        file(GLOB_RECURSE svgs CONFIGURE_DEPENDS ${folder}/*.svg)
        if(NOT svgs)
            continue()
        endif()
        list(APPEND atlases ${atlas})
        file(GLOB sidecar CONFIGURE_DEPENDS ${folder}/sprites.json ${folder}/atlas.json)
        set(inputs_${atlas} ${svgs} ${sidecar})
    endforeach()

    # Each build: the name of its pages and its atlases; an atlas named in no group has pages of its own.
    set(builds)
    set(grouped)
    set(pages_file ${A_ART_DIR}/pages.json)
    if(EXISTS ${pages_file})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pages_file})
        file(READ ${pages_file} pages_json)
        string(JSON group_count ERROR_VARIABLE error LENGTH "${pages_json}")
        if(error)
            message(FATAL_ERROR "${pages_file}: ${error}")
        endif()
        if(group_count GREATER 0)
            math(EXPR last "${group_count} - 1")
            foreach(g RANGE ${last})
                string(JSON group MEMBER "${pages_json}" ${g})
                string(JSON member_count LENGTH "${pages_json}" ${group})
                if(group IN_LIST atlases OR member_count LESS 1)
                    message(FATAL_ERROR "${pages_file}: the pages ${group} must hold atlases and not share a name with one")
                endif()
                set(members)
                math(EXPR last_member "${member_count} - 1")
                foreach(m RANGE ${last_member})
                    string(JSON member GET "${pages_json}" ${group} ${m})
                    if(NOT member IN_LIST atlases OR member IN_LIST grouped)
                        message(FATAL_ERROR "${pages_file}: ${member} is not an atlas, or is on other pages already")
                    endif()
                    list(APPEND members ${member})
                    list(APPEND grouped ${member})
                endforeach()
                list(APPEND builds ${group})
                set(members_${group} ${members})
            endforeach()
        endif()
    endif()
    foreach(atlas IN LISTS atlases)
        if(NOT atlas IN_LIST grouped)
            list(APPEND builds ${atlas})
            set(members_${atlas} ${atlas})
        endif()
    endforeach()

    set(outputs)
    foreach(build IN LISTS builds)
        set(folders)
        set(inputs)
        foreach(atlas IN LISTS members_${build})
            list(APPEND folders ${A_ART_DIR}/${atlas})
            list(APPEND inputs ${inputs_${atlas}})
        endforeach()
        foreach(set IN LISTS VM_ATLAS_SETS)
            set(jsons)
            foreach(atlas IN LISTS members_${build})
                list(APPEND jsons ${A_OUT_DIR}/${set}/${atlas}.json)
            endforeach()
            add_custom_command(OUTPUT ${jsons}
                COMMAND vm-atlas --set ${set} --out ${A_OUT_DIR}/${set} --pages ${build} ${folders}
                DEPENDS vm-atlas ${inputs}
                COMMENT "Atlas ${build} at ${set}"
                VERBATIM)
            list(APPEND outputs ${jsons})
        endforeach()
    endforeach()
    add_custom_target(${A_TARGET} ALL DEPENDS ${outputs})
    set_property(TARGET ${A_TARGET} PROPERTY VM_ATLAS_OUTPUTS ${outputs})
endfunction()

# vm_add_data(TARGET name MANIFEST file SOURCE_DIR dir SCHEMA_DIR dir OUT_DIR dir [QUIET])
# Builds what the manifest lists, one line a file (paths of sources relative to SOURCE_DIR, schemas to SCHEMA_DIR,
# outputs to OUT_DIR; "#" starts a comment):
#   flatbuffers <json> <schema.fbs> <root type> <output>   compiled with flatc into a binary buffer
#   copy        <file> <output>                            copied as it is
# Listed sources that are not there yet are skipped, and reported unless QUIET is given.
function(vm_add_data)
    cmake_parse_arguments(D "QUIET" "TARGET;MANIFEST;SOURCE_DIR;SCHEMA_DIR;OUT_DIR" "" ${ARGN})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${D_MANIFEST})
    # Watching the folders makes the build look again when a listed file appears.
    file(GLOB_RECURSE watched CONFIGURE_DEPENDS ${D_SOURCE_DIR}/* ${D_SCHEMA_DIR}/*.fbs)
    file(GLOB schemas ${D_SCHEMA_DIR}/*.fbs)
    file(STRINGS ${D_MANIFEST} lines)
    set(outputs)
    set(missing)
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        string(REGEX REPLACE "#.*" "" line "${line}")
        separate_arguments(words UNIX_COMMAND "${line}")
        list(LENGTH words count)
        if(count EQUAL 0)
            continue()
        endif()
        list(GET words 0 kind)
        set(where "${D_MANIFEST}:${number}")
        if(kind STREQUAL "flatbuffers" AND count EQUAL 5)
            list(GET words 1 source)
            list(GET words 2 schema)
            list(GET words 3 root)
            list(GET words 4 output)
        elseif(kind STREQUAL "copy" AND count EQUAL 3)
            list(GET words 1 source)
            list(GET words 2 output)
        else()
            message(FATAL_ERROR "${where}: write \"flatbuffers JSON SCHEMA ROOT_TYPE OUTPUT\" or \"copy FILE OUTPUT\"")
        endif()
        if(IS_ABSOLUTE "${output}" OR output MATCHES "(^|/)\\.\\.(/|$)")
            message(FATAL_ERROR "${where}: the output ${output} must stay inside the assets folder")
        endif()
        set(source_path ${D_SOURCE_DIR}/${source})
        set(output_path ${D_OUT_DIR}/${output})
        if(NOT EXISTS ${source_path})
            list(APPEND missing "${source}")
            continue()
        endif()
        if(kind STREQUAL "copy")
            add_custom_command(OUTPUT ${output_path}
                COMMAND ${CMAKE_COMMAND} -E copy ${source_path} ${output_path}
                DEPENDS ${source_path}
                COMMENT "Data ${output}"
                VERBATIM)
        else()
            if(NOT EXISTS ${D_SCHEMA_DIR}/${schema})
                list(APPEND missing "${schema} (schema of ${source})")
                continue()
            endif()
            # flatc names its output after the JSON file; a folder per output keeps names apart.
            get_filename_component(stem ${source} NAME_WE)
            set(scratch ${CMAKE_CURRENT_BINARY_DIR}/flatc/${output})
            add_custom_command(OUTPUT ${output_path}
                COMMAND ${FLATC} -b --no-warnings --root-type ${root} -I ${D_SCHEMA_DIR} -o ${scratch}
                        ${D_SCHEMA_DIR}/${schema} ${source_path}
                COMMAND ${CMAKE_COMMAND} -E copy ${scratch}/${stem}.bin ${output_path}
                DEPENDS ${source_path} ${schemas} ${FLATC}
                COMMENT "Data ${output}"
                VERBATIM)
        endif()
        list(APPEND outputs ${output_path})
    endforeach()
    if(missing AND NOT D_QUIET)
        list(LENGTH missing missing_count)
        list(JOIN missing ", " missing_names)
        file(RELATIVE_PATH manifest ${PROJECT_SOURCE_DIR} ${D_MANIFEST})
        message(WARNING "${manifest}: ${missing_count} listed files are not there yet, so the build skips them: "
                        "${missing_names}")
    endif()
    add_custom_target(${D_TARGET} ALL DEPENDS ${outputs})
endfunction()

# vm_add_clips(TARGET name AUDIO_DIR dir OUT_DIR dir)
# Every AUDIO_DIR/<name>.score becomes OUT_DIR/<name>.ogg.
function(vm_add_clips)
    cmake_parse_arguments(C "" "TARGET;AUDIO_DIR;OUT_DIR" "" ${ARGN})
    file(GLOB scores CONFIGURE_DEPENDS ${C_AUDIO_DIR}/*.score)
    set(render ${PROJECT_SOURCE_DIR}/tools/assets/render_clip.sh)
    set(outputs)
    foreach(score IN LISTS scores)
        get_filename_component(name ${score} NAME_WE)
        set(clip ${C_OUT_DIR}/${name}.ogg)
        add_custom_command(OUTPUT ${clip}
            COMMAND bash ${render} $<TARGET_FILE:vm-score> ${score} ${clip} ${CMAKE_CURRENT_BINARY_DIR}/clips
            DEPENDS vm-score ${score} ${render}
            COMMENT "Clip ${name}"
            VERBATIM)
        list(APPEND outputs ${clip})
    endforeach()
    add_custom_target(${C_TARGET} ALL DEPENDS ${outputs})
endfunction()

# vm_add_fonts(TARGET name LOCK file OUT_DIR dir)
# Fetches the locked font packages (checked against their SHA-256) and copies their listed font files to OUT_DIR.
function(vm_add_fonts)
    cmake_parse_arguments(F "" "TARGET;LOCK;OUT_DIR" "" ${ARGN})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${F_LOCK})
    set(fetch ${PROJECT_SOURCE_DIR}/tools/assets/fetch_fonts.sh)
    file(STRINGS ${F_LOCK} lines REGEX "^@")
    set(outputs)
    foreach(line IN LISTS lines)
        separate_arguments(words UNIX_COMMAND "${line}")
        list(SUBLIST words 3 -1 files)
        foreach(file IN LISTS files)
            get_filename_component(name ${file} NAME)
            list(APPEND outputs ${F_OUT_DIR}/${name})
        endforeach()
    endforeach()
    add_custom_command(OUTPUT ${outputs}
        COMMAND bash ${fetch} --into ${F_OUT_DIR}
        DEPENDS ${F_LOCK} ${fetch}
        COMMENT "Fonts"
        VERBATIM)
    add_custom_target(${F_TARGET} ALL DEPENDS ${outputs})
endfunction()

# vm_add_contact_sheets(TARGET name ATLASES target FONT file OUT_DIR dir)
# A review sheet per atlas of the given atlas target, from its 2x set (one pixel per SVG unit, the interface's own
# size), each sprite labelled with its name. Not part of the default build.
function(vm_add_contact_sheets)
    cmake_parse_arguments(S "" "TARGET;ATLASES;FONT;OUT_DIR" "" ${ARGN})
    get_property(jsons TARGET ${S_ATLASES} PROPERTY VM_ATLAS_OUTPUTS)
    set(outputs)
    foreach(json IN LISTS jsons)
        if(NOT json MATCHES "/2x/([^/]+)\\.json$")
            continue()
        endif()
        set(sheet ${S_OUT_DIR}/${CMAKE_MATCH_1}.png)
        add_custom_command(OUTPUT ${sheet}
            COMMAND vm-contact-sheet --font ${S_FONT} ${json} ${sheet}
            DEPENDS vm-contact-sheet ${json} ${S_FONT}
            COMMENT "Contact sheet ${CMAKE_MATCH_1}"
            VERBATIM)
        list(APPEND outputs ${sheet})
    endforeach()
    add_custom_target(${S_TARGET} DEPENDS ${outputs})
endfunction()
