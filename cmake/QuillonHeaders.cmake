# The ctest entry "headers": every header of the project compiles alone. Each
# header gets a generated translation unit that includes only it, compiled
# with the include paths and flags of the libraries and the tests (one object
# library, built by the entry, not by the normal build), without debug
# information or optimisation, which only parsing needs.
# scripts/checkheaders.py first proves the check on a planted header that
# lacks an include, then builds the units.
function(quillon_headers_test)
  set(folders support hcl param config document compute views scene3d layout report gui app tests fuzz bench)
  set(units)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    foreach(header IN LISTS headers)
      set(unit ${PROJECT_BINARY_DIR}/headers/${header}.cpp)
      file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n" @ONLY)
      list(APPEND units ${unit})
    endforeach()
  endforeach()
  add_library(headers_alone OBJECT EXCLUDE_FROM_ALL ${units})
  get_property(libraries GLOBAL PROPERTY QUILLON_LIBRARIES)
  # The kernels' headers hold OpenMP loops, which the compute library and its
  # tests and benchmarks compile with.
  find_package(OpenMP REQUIRED COMPONENTS CXX)
  target_link_libraries(headers_alone PRIVATE ${libraries} OpenMP::OpenMP_CXX GTest::gtest Qt5::Test)
  if(TARGET benchmark::benchmark)
    target_link_libraries(headers_alone PRIVATE benchmark::benchmark)
  endif()
  target_include_directories(headers_alone PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(headers_alone PRIVATE -O0 -g0)
  set_target_properties(headers_alone PROPERTIES AUTOMOC OFF AUTORCC OFF UNITY_BUILD OFF)
  set(keep_going)
  if(CMAKE_GENERATOR MATCHES "Ninja")
    set(keep_going "-k0")
  elseif(CMAKE_GENERATOR MATCHES "Makefiles")
    set(keep_going "-k")
  endif()
  add_test(NAME headers
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/checkheaders.py
      --source-dir ${PROJECT_SOURCE_DIR} --build-dir ${PROJECT_BINARY_DIR} --target headers_alone
      --keep-going=${keep_going})
endfunction()
