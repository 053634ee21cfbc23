# Every library comes from Debian packages; scripts/install-deps installs them. The web build has its
# own builds of them (scripts/build-web-libraries) and no tests or benchmarks.
if(EMSCRIPTEN)
  include(cmake/WebDependencies.cmake)
  return()
endif()

find_package(PkgConfig REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(GTest REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
include(GoogleTest)

pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
# Video playback (Debian's FFmpeg 5.1).
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)

if(OSTREVAN_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()

# Optional: the Debian JDK for the JNI contract test (scripts/install-deps --with-jdk). The JDK is the
# one that Debian's javac belongs to, so another JDK elsewhere on the machine is never picked up.
find_program(OSTREVAN_JAVAC javac)
if(OSTREVAN_JAVAC)
  file(REAL_PATH "${OSTREVAN_JAVAC}" javac_real)
  cmake_path(GET javac_real PARENT_PATH jdk_bin)
  cmake_path(GET jdk_bin PARENT_PATH OSTREVAN_JDK_HOME)
  find_path(OSTREVAN_JNI_INCLUDE jni.h PATHS "${OSTREVAN_JDK_HOME}/include" NO_DEFAULT_PATH)
  find_path(OSTREVAN_JNI_MD_INCLUDE jni_md.h PATHS "${OSTREVAN_JDK_HOME}/include/linux" NO_DEFAULT_PATH)
  find_library(OSTREVAN_JVM_LIBRARY jvm PATHS "${OSTREVAN_JDK_HOME}/lib/server" NO_DEFAULT_PATH)
endif()
if(OSTREVAN_JNI_INCLUDE AND OSTREVAN_JNI_MD_INCLUDE AND OSTREVAN_JVM_LIBRARY)
  set(OSTREVAN_JDK_FOUND ON)
  message(STATUS "JDK for the JNI contract test: ${OSTREVAN_JDK_HOME}")
else()
  set(OSTREVAN_JDK_FOUND OFF)
  message(STATUS "No JDK: the JNI contract test is skipped (scripts/install-deps --with-jdk installs one)")
endif()
