# Uses ccache where it is installed, set up so that separate checkouts share their results.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
        CCACHE_NOHASHDIR=1
        CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        "${CCACHE_PROGRAM}")
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})
    # ccache hands the compiler paths relative to the build folder.
    file(RELATIVE_PATH source_from_build "${PROJECT_BINARY_DIR}" "${PROJECT_SOURCE_DIR}")
    add_compile_options("-fmacro-prefix-map=${source_from_build}=" $<$<COMPILE_LANGUAGE:CXX>:-fpch-preprocess>)
endif()

# folvane_describe_pch(target header...)
# GCC never writes the same precompiled header twice, and each has 200 MB. ccache hashes this description instead; the
# compiler and its options it knows anyway.
function(folvane_describe_pch target)
    file(TIMESTAMP "${CMAKE_FIND_ROOT_PATH}/include/windows.h" platform_date UTC)
    file(TIMESTAMP "${GOOGLETEST_DIR}/googletest/include/gtest/gtest.h" googletest_date UTC)
    file(GENERATE OUTPUT "CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum"
        CONTENT "${ARGN} ${platform_date} ${googletest_date}\n")
endfunction()
