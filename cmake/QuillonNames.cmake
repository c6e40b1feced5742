# The ctest entry "names": scripts/checknames.py fails on a test that drops the
# errors it takes and on a catalogue row that gives its edit flags as a
# number, after proving itself on a planted tree.
function(quillon_names_test)
  add_test(NAME names
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/checknames.py
      --source-dir ${PROJECT_SOURCE_DIR})
endfunction()
