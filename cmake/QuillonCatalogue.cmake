# The ctest entry "catalogue": scripts/checkcatalogue.py fails when the
# README's tables of view types and layer kinds differ from the X-macro lists
# in param/enums/, or name a header or test that is not there, after proving
# itself on a planted tree.
function(quillon_catalogue_test)
  add_test(NAME catalogue
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/checkcatalogue.py
      --source-dir ${PROJECT_SOURCE_DIR})
endfunction()
