# One library per source folder: every .cpp of the folder and its subfolders,
# the Qt headers most of its sources include precompiled. Sources include
# each other by their path from the top of the tree.
function(quillon_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC_LIBS;PRIVATE_LIBS;PCH" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    # A folder whose classes are not written yet.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_LIBS})
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    return()
  endif()
  # Shared, so that every object with static registrations is loaded.
  add_library(${name} SHARED ${sources} ${headers})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_PCH)
    target_precompile_headers(${name} PRIVATE ${ARG_PCH})
  endif()
endfunction()

# One test executable per folder of tests/, every test registered with ctest.
function(quillon_tests name)
  cmake_parse_arguments(ARG "WIDGETS" "" "LIBS;PCH" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/common/testmain.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest Qt5::Test)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # In a batch of test files, a fixture of one file's anonymous namespace is
  # the base of tests that GCC counts as another file's.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  # Libraries whose objects only register themselves must be loaded all the same.
  target_link_options(${name} PRIVATE "LINKER:--no-as-needed")
  if(ARG_WIDGETS)
    target_compile_definitions(${name} PRIVATE QUILLON_TEST_WIDGETS)
    target_link_libraries(${name} PRIVATE Qt5::Widgets)
  endif()
  # The Qt printers come before gtest so that failures print readable text.
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/common/qtprinters.h <gtest/gtest.h> ${ARG_PCH})
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
