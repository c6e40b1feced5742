# The ctest entry "format": scripts/checkformat.py fails on every C++ source
# that clang-format would change under the tree's .clang-format, after proving
# itself on a planted file.
function(quillon_format_test)
  add_test(NAME format
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/checkformat.py
      --source-dir ${PROJECT_SOURCE_DIR})
endfunction()
