# ostrevan_web_page(TARGET)
# Makes the program a web page's game: TARGET.js and TARGET.wasm, and the assets packed beside them
# (TARGET.data, with loading progress). scripts/build-web puts them beside the page, index.html.
function(ostrevan_web_page target)
  set(web "${CMAKE_SOURCE_DIR}/engine/platform/web")
  target_link_options(${target} PRIVATE
    "--pre-js=${web}/page-setup.js"
    "--js-library=${web}/browser-page.js"
    "--preload-file=${CMAKE_SOURCE_DIR}/assets@${OSTREVAN_ASSET_DIR}"
    -lidbfs.js
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=128MB
    -sMAX_WEBGL_VERSION=2
    -sENVIRONMENT=web
    -sEXIT_RUNTIME=0
    -sEXPORTED_RUNTIME_METHODS=[FS]
    # SDL's audio resumes the browser's sound on the first touch through these (a file, since
    # their names start with a dollar sign).
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-functions.json")
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    "${web}/page-setup.js" "${web}/browser-page.js" ${assets})
endfunction()
