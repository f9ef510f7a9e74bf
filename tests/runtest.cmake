# Runs one test binary with fresh, private folders for its runtime, settings and data.
# In the sanitizer build, LeakSanitizer checks for leaks at exit by stopping every thread; when
# that machinery itself crashes ("LeakSanitizer has encountered a fatal error", not a leak
# report), the test is run once more, since nothing about the test was learnt.
function(run_once result_var)
    file(REMOVE_RECURSE ${HOME_DIR})
    foreach(sub runtime config data cache)
        file(MAKE_DIRECTORY ${HOME_DIR}/${sub})
    endforeach()
    execute_process(COMMAND chmod 700 ${HOME_DIR}/runtime)
    execute_process(
        COMMAND bash -c "set -o pipefail; \"$0\" 2>&1 | tee \"$1\"" ${TEST_BINARY} ${HOME_DIR}.log
        RESULT_VARIABLE result)
    set(${result_var} ${result} PARENT_SCOPE)
endfunction()

run_once(result)
if(NOT result EQUAL 0)
    file(READ ${HOME_DIR}.log output)
    string(FIND "${output}" "LeakSanitizer has encountered a fatal error" checker_crashed)
    string(FIND "${output}" "LeakSanitizer: detected memory leaks" leaked)
    if(NOT checker_crashed EQUAL -1 AND leaked EQUAL -1)
        message(STATUS "the leak checker itself crashed at exit: running the test once more")
        run_once(result)
    endif()
endif()
file(REMOVE ${HOME_DIR}.log)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TEST_BINARY} failed: ${result}")
endif()
