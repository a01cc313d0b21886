# folvane_idl: the headers and identifiers of all interfaces. FOLVANE_TYPE_LIBRARY: what hosts see of them.

find_program(WIDL_PROGRAM x86_64-w64-mingw32-widl REQUIRED)
find_path(SYSTEM_IDL_DIR oaidl.idl PATHS /usr/include/wine/wine/windows /usr/include/wine/windows
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_path(SYSTEM_TLB_DIR stdole2.tlb PATHS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(FOLVANE_IDL_OUTPUT_DIR "${PROJECT_BINARY_DIR}/idl")
file(MAKE_DIRECTORY "${FOLVANE_IDL_OUTPUT_DIR}")
folvane_glob(idl_files idl/*)

# widl writes the name of its input into the output; a relative one keeps that the same in every checkout.
function(folvane_run_widl input mode output)
    add_custom_command(OUTPUT "${FOLVANE_IDL_OUTPUT_DIR}/${output}"
        COMMAND "${WIDL_PROGRAM}" --win64 -I . -I "${SYSTEM_IDL_DIR}" -L "${SYSTEM_TLB_DIR}"
            ${mode} -o "${FOLVANE_IDL_OUTPUT_DIR}/${output}" ${input}
        DEPENDS ${idl_files}
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}/idl"
        VERBATIM)
endfunction()

add_library(folvane_idl STATIC "${PROJECT_BINARY_DIR}/empty.cpp")
target_include_directories(folvane_idl SYSTEM PUBLIC "${FOLVANE_IDL_OUTPUT_DIR}")
foreach(name folvane engine)
    if("${PROJECT_SOURCE_DIR}/idl/${name}.idl" IN_LIST idl_files)
        folvane_run_widl(${name}.idl -h ${name}.h)
        folvane_run_widl(${name}.idl -u ${name}_guids.c)
        target_sources(folvane_idl PRIVATE
            "${FOLVANE_IDL_OUTPUT_DIR}/${name}.h" "${FOLVANE_IDL_OUTPUT_DIR}/${name}_guids.c")
    endif()
endforeach()

folvane_run_widl(folvane.idl "-t;-DFOLVANE_TYPE_LIBRARY" folvane.tlb)
set(FOLVANE_TYPE_LIBRARY "${FOLVANE_IDL_OUTPUT_DIR}/folvane.tlb")
