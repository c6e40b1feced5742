# The ctest entry "codes": scripts/checkcodes.py fails on a kind or mode of
# the interface declared as an int constant outside its family's header, and
# on a kind, type or mode compared with a bare number, after proving itself on
# a planted tree.
function(quillon_codes_test)
  add_test(NAME codes
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/checkcodes.py
      --source-dir ${PROJECT_SOURCE_DIR})
endfunction()
