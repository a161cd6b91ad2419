# Window tests: programs that open a window, run under a virtual X display
# (xvfb-run) with Mesa's software renderer and no sound device, registered with
#
#   add_window_test(NAME (GTEST TARGET | COMMAND PROGRAM [ARG...]) [NEEDS TOOL...]
#                   [PASS REGEX] [FAIL REGEX] [ENVIRONMENT VAR=VALUE...] [TIMEOUT SECONDS])
#
# GTEST runs a GoogleTest program: it passes when every test passed and the
# program exited with 0, under the leak checker with the desktop suppressions.
# COMMAND runs the whole program or a script that runs it and passes when its
# output matches PASS. The system's GL driver sometimes leaves allocations in a
# library it has already unloaded, which no suppression can name, so the whole
# program runs without the leak checker; leaks of our own code are checked by
# the GoogleTest programs. NEEDS names tools besides xvfb-run that must be on
# the PATH. ENVIRONMENT adds to the environment above; TIMEOUT defaults to 300.
# Where a tool is missing, NAME is a skipped test that names it (configure
# with -DXVFB_RUN=OFF to see them all skipped).

set(ZEPH_XVFB_ARGUMENTS -a -s "-screen 0 1280x1024x24")
set(ZEPH_WINDOW_ENVIRONMENT "LIBGL_ALWAYS_SOFTWARE=1;SDL_AUDIODRIVER=dummy")
set(ZEPH_LEAK_SUPPRESSIONS ${CMAKE_CURRENT_LIST_DIR}/desktop/lsan.supp)

function(add_window_test name)
  cmake_parse_arguments(PARSE_ARGV 1 W "" "GTEST;PASS;FAIL;TIMEOUT" "COMMAND;NEEDS;ENVIRONMENT")
  set(tools xvfb-run ${W_NEEDS})
  set(missing "")
  foreach(tool IN LISTS tools)
    string(MAKE_C_IDENTIFIER ${tool} variable)
    string(TOUPPER ${variable} variable)
    find_program(${variable} ${tool})
    if(NOT ${variable})
      list(APPEND missing ${tool})
    endif()
  endforeach()
  if(missing)
    list(JOIN missing " and " missing)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo
      "SKIPPED: ${missing} not found (see tools/install-deps.sh), so ${name} cannot run")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED:")
    return()
  endif()

  set(fail "")
  if(W_GTEST)
    set(command $<TARGET_FILE:${W_GTEST}>)
    set(pass "\\[  PASSED  \\].*exit status 0")
    set(fail "\\[  FAILED  \\]")
    set(environment ${ZEPH_WINDOW_ENVIRONMENT} "LSAN_OPTIONS=suppressions=${ZEPH_LEAK_SUPPRESSIONS}")
  elseif(DEFINED W_COMMAND AND DEFINED W_PASS)
    set(command ${W_COMMAND})
    set(environment ${ZEPH_WINDOW_ENVIRONMENT} "ASAN_OPTIONS=detect_leaks=0")
  else()
    # The wrapper below always exits with 0: only the output can judge a command.
    message(FATAL_ERROR "add_window_test(${name}): needs GTEST, or COMMAND with PASS")
  endif()
  if(DEFINED W_PASS)
    set(pass "${W_PASS}")
  endif()
  if(DEFINED W_FAIL)
    set(fail "${W_FAIL}")
  endif()
  list(APPEND environment ${W_ENVIRONMENT})
  set(timeout 300)
  if(DEFINED W_TIMEOUT)
    set(timeout ${W_TIMEOUT})
  endif()

  # xvfb-run sometimes fails to clean up its own temporary folder when several
  # run at once and then exits with its own status: the tests judge what the
  # program printed and its own exit status, never xvfb-run's.
  add_test(NAME ${name}
    COMMAND ${XVFB_RUN} ${ZEPH_XVFB_ARGUMENTS} sh -c "\"$0\" \"$@\" 2>&1; echo \"exit status $?\"" ${command})
  set_tests_properties(${name} PROPERTIES
    PASS_REGULAR_EXPRESSION "${pass}" ENVIRONMENT "${environment}" TIMEOUT ${timeout})
  if(NOT fail STREQUAL "")
    set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "${fail}")
  endif()
endfunction()
