# Our code is compiled in three flavours, each with one precompiled header that all its targets share:
#   optimised  what ships and what is measured
#   checked    the same code for the tests, stopping at undefined behaviour and at misuse of the standard library
#   test       the tests themselves: checked, with GoogleTest

set(common_headers
    <windows.h> <ole2.h> <ocidl.h> <olectl.h> <comdef.h>
    <algorithm> <array> <atomic> <charconv> <cmath> <cstdint> <functional> <map> <memory> <mutex> <optional>
    <source_location> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
# COM enumerations carry whatever number a host or an engine puts in them, hence no check of their range.
set(checks -D_GLIBCXX_ASSERTIONS -fsanitize=undefined -fno-sanitize=enum -fsanitize-undefined-trap-on-error)

function(folvane_define_flavour flavour)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OPTIONS;HEADERS;LIBRARIES")
    add_library(${flavour}_options INTERFACE)
    target_compile_options(${flavour}_options INTERFACE
        -Wall -Wextra -Werror -Wno-missing-field-initializers ${arg_OPTIONS})
    target_compile_definitions(${flavour}_options INTERFACE UNICODE _UNICODE NOMINMAX)
    target_link_libraries(${flavour}_options INTERFACE ${arg_LIBRARIES})

    # CMake precompiles a header only for a target that has a source.
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    add_library(${flavour}_pch OBJECT EXCLUDE_FROM_ALL "${PROJECT_BINARY_DIR}/empty.cpp")
    target_link_libraries(${flavour}_pch PRIVATE ${flavour}_options)
    target_precompile_headers(${flavour}_pch PRIVATE ${common_headers} ${arg_HEADERS})
    folvane_describe_pch(${flavour}_pch ${common_headers} ${arg_HEADERS})
endfunction()

# When optimising, GCC 12 raises these four warnings for sound uses of std::wstring, such as std::wstring(L"").
folvane_define_flavour(optimised
    OPTIONS -O2 -Wno-array-bounds -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread)
folvane_define_flavour(checked OPTIONS -Og ${checks})
folvane_define_flavour(test OPTIONS -Og ${checks} -Wa,-mbig-obj
    HEADERS <gtest/gtest.h> <gmock/gmock.h> LIBRARIES googletest)

function(folvane_use_flavour target flavour)
    target_link_libraries(${target} PRIVATE ${flavour}_options)
    target_precompile_headers(${target} REUSE_FROM ${flavour}_pch)
endfunction()
