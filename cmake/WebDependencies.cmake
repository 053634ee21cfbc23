# The web build's libraries: static WebAssembly builds made by scripts/build-web-libraries, under the
# same target names the desktop build gets from Debian's packages.
set(OSTREVAN_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "Where scripts/build-web-libraries installed the web libraries")
if(NOT EXISTS "${OSTREVAN_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "no web libraries in ${OSTREVAN_WEB_DEPS}: run scripts/build-web-libraries")
endif()

# web_library(TARGET <archives under lib/>... [INCLUDES <folders under include/>...])
function(web_library target)
  cmake_parse_arguments(ARG "" "" "INCLUDES" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(includes "${OSTREVAN_WEB_DEPS}/include")
  foreach(dir ${ARG_INCLUDES})
    list(APPEND includes "${OSTREVAN_WEB_DEPS}/include/${dir}")
  endforeach()
  set(archives "")
  foreach(archive ${ARG_UNPARSED_ARGUMENTS})
    list(APPEND archives "${OSTREVAN_WEB_DEPS}/lib/${archive}")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
                                             INTERFACE_LINK_LIBRARIES "${archives}")
endfunction()

web_library(PkgConfig::SDL2 libSDL2.a INCLUDES SDL2)
web_library(PkgConfig::SDL2_IMAGE libSDL2_image.a libpng16.a libz.a INCLUDES SDL2)
web_library(PkgConfig::SDL2_TTF libSDL2_ttf.a libfreetype.a libz.a INCLUDES SDL2 freetype2)
web_library(PkgConfig::SDL2_MIXER libSDL2_mixer.a INCLUDES SDL2)
web_library(PkgConfig::JSONCPP libjsoncpp.a)
web_library(SQLite::SQLite3 libsqlite3.a)
web_library(ZLIB::ZLIB libz.a)
# No threads on the web page: the picture loader decodes on the main thread there.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
