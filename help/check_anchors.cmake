# cmake -DHELP_FILE=QUILLMAR.HLP [-DENGLISH_FILE=QUILLMAR.HLP] -P check_anchors.cmake
# Fails when a topic the program opens is missing or an internal link has no anchor to go to; with
# ENGLISH_FILE, when a translation's anchors are not the English file's, in the same order.
cmake_minimum_required(VERSION 3.25)

function(anchors_of file out)
    file(READ "${file}" text)
    string(REGEX MATCHALL "<a name=\"[^\"]+\">" anchor_tags "${text}")
    set(anchors "")
    foreach(tag IN LISTS anchor_tags)
        string(REGEX REPLACE "<a name=\"([^\"]+)\">" "\\1" name "${tag}")
        list(APPEND anchors "${name}")
    endforeach()
    set(${out} "${anchors}" PARENT_SCOPE)
endfunction()

file(READ "${HELP_FILE}" text)
anchors_of("${HELP_FILE}" anchors)

set(failures "")
if(ENGLISH_FILE)
    anchors_of("${ENGLISH_FILE}" english_anchors)
    if(NOT anchors STREQUAL english_anchors)
        string(APPEND failures "anchors differ from the English file's:\n  ${anchors}\n  ${english_anchors}\n")
    endif()
endif()
# The contents (HELP_CONTENTS) and help contexts 2 (Easton) and 3 (wood).
foreach(required contents context2 context3)
    if(NOT required IN_LIST anchors)
        string(APPEND failures "missing topic <a name=\"${required}\">\n")
    endif()
endforeach()

string(REGEX MATCHALL "href=\"#[^\"]+\"" links "${text}")
foreach(link IN LISTS links)
    string(REGEX REPLACE "href=\"#([^\"]+)\"" "\\1" target "${link}")
    if(NOT target IN_LIST anchors)
        string(APPEND failures "link to #${target} has no anchor\n")
    endif()
endforeach()

list(LENGTH anchors anchor_count)
list(REMOVE_DUPLICATES anchors)
list(LENGTH anchors unique_count)
if(NOT anchor_count EQUAL unique_count)
    string(APPEND failures "an anchor name is used twice\n")
endif()

if(failures)
    message(FATAL_ERROR "${HELP_FILE}:\n${failures}")
endif()
message(STATUS "help file: ${anchor_count} anchors, every link resolves")
