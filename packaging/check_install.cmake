# Installs the build into PREFIX and checks the layout, and that the installed chart tool, started in a
# folder without charts, reads the charts installed with it.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(failures "")
foreach(path
        ${BIN_DIR}/quillmar ${BIN_DIR}/quillmar-charts ${LIB_DIR}/sound/libquillmar-sound.so
        ${LIB_DIR}/print/libquillmar-print.so
        ${DATA_DIR}/quillmar/QUILLMAR.DA1 ${DATA_DIR}/quillmar/QUILLMAR.DA2 ${DATA_DIR}/quillmar/QUILLMAR.DA3
        ${DATA_DIR}/quillmar/QUILLMAR.HLP ${DATA_DIR}/quillmar/QUILLMAR_fr.HLP ${DATA_DIR}/quillmar/QUILLMAR_de.HLP
        ${DATA_DIR}/man/fr/man1/quillmar.1.gz ${DATA_DIR}/man/de/man1/quillmar-charts.1.gz
        ${DATA_DIR}/applications/${APP_ID}.desktop ${DATA_DIR}/metainfo/${APP_ID}.metainfo.xml
        ${DATA_DIR}/icons/hicolor/64x64/apps/${APP_ID}.png ${DATA_DIR}/icons/hicolor/128x128/apps/${APP_ID}.png)
    if(NOT EXISTS "${PREFIX}/${path}")
        string(APPEND failures "not installed: ${path}\n")
    endif()
endforeach()
# Nothing but the data folder's files lies outside bin/, lib/quillmar/ and the desktop's folders.
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
foreach(path IN LISTS installed)
    if(NOT path MATCHES "^(${BIN_DIR}|${LIB_DIR}|${DATA_DIR})/")
        string(APPEND failures "installed outside bin, lib/quillmar and share: ${path}\n")
    endif()
endforeach()

# From a folder with no chart and an archer's folder with none, the installed tool reads the installed charts.
file(MAKE_DIRECTORY "${PREFIX}/elsewhere" "${PREFIX}/no-user-charts")
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${PREFIX}/no-user-charts
                        "${PREFIX}/${BIN_DIR}/quillmar-charts" lookup wood
                WORKING_DIRECTORY "${PREFIX}/elsewhere"
                OUTPUT_VARIABLE answer ERROR_VARIABLE error RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT answer MATCHES "Spine")
    string(APPEND failures "the installed quillmar-charts lookup wood, from a folder without charts, "
                           "gave status ${status}: ${answer}${error}\n")
endif()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
