# PNG::PNG: an installed libpng for the target or, failing that, one built from Debian's source package.

set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
find_package(PNG QUIET)
if(PNG_FOUND)
    return()
endif()

set(png_dir "${PROJECT_BINARY_DIR}/libpng")
if(NOT EXISTS "${png_dir}/png.h")
    execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/fetch-libpng" "${png_dir}" COMMAND_ERROR_IS_FATAL ANY)
endif()
configure_file("${png_dir}/scripts/pnglibconf.h.prebuilt" "${png_dir}/pnglibconf.h" COPYONLY)

file(GLOB png_sources "${png_dir}/png*.c")
list(REMOVE_ITEM png_sources "${png_dir}/pngtest.c")
add_library(png STATIC EXCLUDE_FROM_ALL ${png_sources})
target_compile_options(png PRIVATE -O2)
target_include_directories(png SYSTEM PUBLIC "${png_dir}")
target_link_libraries(png PUBLIC ZLIB::ZLIB)
add_library(PNG::PNG ALIAS png)
