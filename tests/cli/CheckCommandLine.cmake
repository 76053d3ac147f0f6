# --help and --version of both programs: on stdout, exit status 0, nothing on stderr, and no
# window system needed (DISPLAY is cleared). An unknown long option is a usage error.
# Each case: program|argument|expected status|text stdout starts with|text stderr holds ("-":
# stderr stays empty)
cmake_policy(SET CMP0007 NEW)  # keep the empty fields of a case
set(cases
  "${REPORT}|--help|0|usage: zelvora-report LOG.adi|-"
  "${REPORT}|--version|0|zelvora-report ${VERSION}\n|-"
  "${REPORT}|--bogus|2||unknown option --bogus")
if(ZELVORA)
  list(APPEND cases
    "${ZELVORA}|--help|0|usage: zelvora |-"
    "${ZELVORA}|--version|0|zelvora ${VERSION}\n|-"
    "${ZELVORA}|--bogus|2||unknown option --bogus")
endif()

set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 program)
  list(GET fields 1 argument)
  list(GET fields 2 status)
  list(GET fields 3 out_start)
  list(GET fields 4 err_holds)
  string(REPLACE "\\n" "\n" out_start "${out_start}")
  set(env ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY)
  if(argument STREQUAL "--bogus")
    # The window program reads unknown options once Qt has its platform.
    list(APPEND env QT_QPA_PLATFORM=offscreen)
  endif()
  execute_process(COMMAND ${env} ${program} ${argument}
    RESULT_VARIABLE got_status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
  get_filename_component(name ${program} NAME)
  string(FIND "${out}" "${out_start}" at)
  if(NOT got_status STREQUAL status)
    string(APPEND failures "${name} ${argument}: status ${got_status}, not ${status}\n")
  elseif(NOT at EQUAL 0)
    string(APPEND failures "${name} ${argument}: stdout \"${out}\" does not start with \"${out_start}\"\n")
  elseif(err_holds STREQUAL "-" AND NOT err STREQUAL "")
    string(APPEND failures "${name} ${argument}: unexpected stderr \"${err}\"\n")
  elseif(NOT err_holds STREQUAL "-")
    string(FIND "${err}" "${err_holds}" found)
    if(found EQUAL -1)
      string(APPEND failures "${name} ${argument}: stderr \"${err}\" lacks \"${err_holds}\"\n")
    endif()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
