# googletest: GoogleTest and GoogleMock, which Debian ships as source.

find_path(GOOGLETEST_DIR googlemock/src/gmock-all.cc PATHS /usr/src/googletest NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(gtest_dir "${GOOGLETEST_DIR}/googletest")
set(gmock_dir "${GOOGLETEST_DIR}/googlemock")

add_library(googletest STATIC EXCLUDE_FROM_ALL "${gtest_dir}/src/gtest-all.cc" "${gmock_dir}/src/gmock-all.cc")
target_include_directories(googletest PRIVATE "${gtest_dir}" "${gmock_dir}")
target_include_directories(googletest SYSTEM PUBLIC "${gtest_dir}/include" "${gmock_dir}/include")
