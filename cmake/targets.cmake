# Files are found by pattern, anew at every build, so adding one needs no change to the build.
function(folvane_glob variable)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# folvane_add_library(name flavour source...)
function(folvane_add_library name flavour)
    add_library(${name} STATIC EXCLUDE_FROM_ALL "${PROJECT_BINARY_DIR}/empty.cpp" ${ARGN})
    folvane_use_flavour(${name} ${flavour})
endfunction()

# folvane_add_dll(name source...)
function(folvane_add_dll name)
    add_library(${name} MODULE ${ARGN})
    set_target_properties(${name} PROPERTIES PREFIX "" DEFINE_SYMBOL "")
    folvane_use_flavour(${name} optimised)
    target_link_options(${name} PRIVATE -s)
endfunction()

# A console program, made of the sources in a folder, that feeds the registered library from the sample engine.
function(folvane_add_host name folder)
    folvane_glob(sources "${folder}/*.cpp")
    if(sources)
        add_executable(${name} ${sources})
        folvane_use_flavour(${name} optimised)
        target_link_libraries(${name} PRIVATE sample_engine)
        target_link_options(${name} PRIVATE -municode)
    endif()
endfunction()

# folvane_add_resources(name script [DEFINES option...] [DEPENDS file-or-target...])
# Compiles a resource script once, for any number of targets to link. CMake's own rule sees no embedded files, and
# windres cannot pass on a path with a blank in it, hence the relative paths.
function(folvane_add_resources name script)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "DEFINES;DEPENDS")
    set(object "${CMAKE_CURRENT_BINARY_DIR}/${name}.obj")
    file(RELATIVE_PATH relative_script "${PROJECT_SOURCE_DIR}" "${script}")
    file(RELATIVE_PATH generated "${PROJECT_SOURCE_DIR}" "${FOLVANE_IDL_OUTPUT_DIR}")
    cmake_path(GET relative_script PARENT_PATH folder)
    folvane_glob(inputs "${PROJECT_SOURCE_DIR}/${folder}/*" "${PROJECT_SOURCE_DIR}/src/localization/string_ids.h")
    add_custom_command(OUTPUT "${object}"
        COMMAND "${CMAKE_RC_COMPILER}" --codepage=65001 -O coff ${arg_DEFINES}
            -I "${folder}" -I resources -I src -I "${generated}" -i "${relative_script}" -o "${object}"
        DEPENDS ${inputs} ${arg_DEPENDS}
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        COMMENT "Compiling ${relative_script}"
        VERBATIM)
    add_custom_target(${name}_object DEPENDS "${object}")
    add_library(${name} INTERFACE)
    add_dependencies(${name} ${name}_object)
    target_link_libraries(${name} INTERFACE "${object}")
endfunction()
