# Installs the build into PREFIX and checks the layout and the launcher.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(failures "")
foreach(path
        ${APP_DIR}/quillmar ${APP_DIR}/QUILLMAR.DA1 ${APP_DIR}/QUILLMAR.DA2 ${APP_DIR}/QUILLMAR.DA3
        ${APP_DIR}/QUILLMAR.HLP ${BIN_DIR}/quillmar ${BIN_DIR}/quillmar-charts
        ${DATA_DIR}/applications/${APP_ID}.desktop ${DATA_DIR}/metainfo/${APP_ID}.metainfo.xml
        ${DATA_DIR}/icons/hicolor/64x64/apps/${APP_ID}.png ${DATA_DIR}/icons/hicolor/128x128/apps/${APP_ID}.png)
    if(NOT EXISTS "${PREFIX}/${path}")
        string(APPEND failures "not installed: ${path}\n")
    endif()
endforeach()

# Stand a stub in for the program that tells where it was started, then start it through the launcher,
# called directly and through a link in another folder.
file(WRITE "${PREFIX}/${APP_DIR}/quillmar" "#!/bin/sh\npwd -P\n")
file(CHMOD "${PREFIX}/${APP_DIR}/quillmar" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(MAKE_DIRECTORY "${PREFIX}/elsewhere")
file(CREATE_LINK "${PREFIX}/${BIN_DIR}/quillmar" "${PREFIX}/elsewhere/quillmar" SYMBOLIC)
file(REAL_PATH "${PREFIX}/${APP_DIR}" expected)
foreach(launcher "${PREFIX}/${BIN_DIR}/quillmar" "${PREFIX}/elsewhere/quillmar")
    execute_process(COMMAND "${launcher}" WORKING_DIRECTORY /tmp
                    OUTPUT_VARIABLE started OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT started STREQUAL expected)
        string(APPEND failures "${launcher} started the program in '${started}' (status ${status}), not ${expected}\n")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
