# generate.py --check on copies of the chart sources, each with one departure from the rules: it must
# fail and name what departs. Run by CTest with PYTHON, SOURCES (this folder) and WORK (a scratch folder).
function(expect_failure what file from to message)
    file(REMOVE_RECURSE ${WORK})
    file(MAKE_DIRECTORY ${WORK})
    foreach(name generate.py README.md wood.csv easton.csv amo.csv)
        file(COPY ${SOURCES}/${name} DESTINATION ${WORK})
    endforeach()
    file(READ ${WORK}/${file} text)
    string(FIND "${text}" "${from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${what}: ${file} does not hold '${from}'")
    endif()
    string(REPLACE "${from}" "${to}" text "${text}")
    file(WRITE ${WORK}/${file} "${text}")
    execute_process(COMMAND ${PYTHON} ${WORK}/generate.py --check RESULT_VARIABLE status
                    OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(status EQUAL 0)
        message(FATAL_ERROR "${what}: generate.py --check passed")
    endif()
    string(FIND "${out}${err}" "${message}" named)
    if(named EQUAL -1)
        message(FATAL_ERROR "${what}: generate.py --check said '${out}${err}', not '${message}'")
    endif()
    message(STATUS "${what}: ${err}")
endfunction()

expect_failure("a shipped cell changed" easton.csv "285,2214,XX75*,289," "285,2213,XX75,274,"
               "easton.csv not as generate.py writes it")
expect_failure("a cell of the chart notes changed" README.md "| 5 | 1914, 1916, 2013 P |"
               "| 5 | 1914, 1916, 2013 X1 |" "README.md: the Easton cells read")
expect_failure("the computed mark dropped" easton.csv "2214,Eagle*,273" "2214,Eagle,273"
               "easton.csv not as generate.py writes it")
file(REMOVE_RECURSE ${WORK})
