# Runs every benchmark of the executables given after "--" once, at its
# smallest size, and fails when one aborts or reports an error:
#   cmake -P smoke.cmake -- <bench executable>...
set(ENV{QUILLON_BENCH_SMOKE} 1)
set(benches)
set(seen_separator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(seen_separator)
    list(APPEND benches "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(seen_separator TRUE)
  endif()
endforeach()
if(NOT benches)
  message(FATAL_ERROR "No benchmark executable was given")
endif()
foreach(bench IN LISTS benches)
  # One iteration of each: the first already lasts longer than this.
  execute_process(COMMAND "${bench}" --benchmark_min_time=0.000000001
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  message("${output}${errors}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${bench} ended with ${result}")
  endif()
  # What SkipWithError reports in the console format.
  if(output MATCHES "ERROR OCCURRED")
    message(FATAL_ERROR "A benchmark of ${bench} reported an error")
  endif()
endforeach()
