# Runs krvhost once and checks what it answers. Called as
#   cmake -DKRVHOST=<binary> -DARGS=<arguments separated by |> -DSTATUS=<exit status>
#         [-DOUT=<text standard output holds>] [-DERR=<text standard error holds>]
#         -P RunShell.cmake
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND ${KRVHOST} ${arguments}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(context "krvhost ${arguments}\n--- standard output:\n${out}\n--- standard error:\n${err}")
if(NOT status STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${context}")
endif()
foreach(stream OUT ERR)
  if(DEFINED ${stream})
    string(TOLOWER ${stream} name)
    string(FIND "${${name}}" "${${stream}}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "standard ${name} lacks \"${${stream}}\"\n${context}")
    endif()
  endif()
endforeach()
