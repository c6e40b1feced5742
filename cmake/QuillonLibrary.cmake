# One library per source folder: every .cpp of the folder and of its
# subfolders (but those with a CMakeLists.txt of their own, which are libraries
# of their own), the Qt headers most of its sources include precompiled.
# Sources include each other by their path from the top of the tree.
# PUBLIC_LIBS are those that the library's headers include; EXCLUDE names
# sources of the folder that belong to an executable or another library
# instead; SOURCES makes a library of the named sources of the folder alone
# (with their headers).
function(quillon_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC_LIBS;PRIVATE_LIBS;PCH;EXCLUDE;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(sources)
    set(headers)
    foreach(source IN LISTS ARG_SOURCES)
      list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${source})
      string(REGEX REPLACE "\\.cpp$" ".h" header ${CMAKE_CURRENT_SOURCE_DIR}/${source})
      if(EXISTS ${header})
        list(APPEND headers ${header})
      endif()
    endforeach()
  else()
    _quillon_folder_files(sources ${CMAKE_CURRENT_SOURCE_DIR} cpp)
    _quillon_folder_files(headers ${CMAKE_CURRENT_SOURCE_DIR} h)
  endif()
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
    string(REGEX REPLACE "\\.cpp$" ".h" header ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
    list(REMOVE_ITEM headers ${header})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QUILLON_LIBRARIES ${name})
  if(NOT sources)
    # A folder whose classes are not written yet.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_LIBS})
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    return()
  endif()
  # The program's library links what the folder links, from another folder:
  # what the folder found itself is made visible there.
  foreach(item IN LISTS ARG_PUBLIC_LIBS ARG_PRIVATE_LIBS)
    if(TARGET ${item})
      get_target_property(imported ${item} IMPORTED)
      get_target_property(global ${item} IMPORTED_GLOBAL)
      get_target_property(found_in ${item} SOURCE_DIR)
      if(imported AND NOT global AND found_in STREQUAL CMAKE_CURRENT_SOURCE_DIR)
        set_target_properties(${item} PROPERTIES IMPORTED_GLOBAL TRUE)
      endif()
    endif()
  endforeach()
  # Shared, so that every object with static registrations is loaded.
  add_library(${name} SHARED ${sources} ${headers})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  # A library's calls of its own functions are bound at link time, as Qt's
  # are: half the symbol look-ups that every start of the program pays.
  target_link_options(${name} PRIVATE "LINKER:-Bsymbolic-functions")
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_PCH)
    target_precompile_headers(${name} PRIVATE ${ARG_PCH})
  endif()
endfunction()

# One shared library of the program made of the objects of the folder
# libraries that root reaches, root's among them, but those named in SHARED,
# which it links as the program's executable does: the executable and a
# further start load those, and two copies of one object would be two
# singletons. The folders stay libraries of their own for the tests; the
# program loads this one, whose references to what it defines are bound at
# link time, not looked up at every start from one library in the next (the
# parameter tree's virtual functions, type information and virtual tables in
# every node class's table), nor through the whole process before it: the
# ctest entry "programsymbols" checks that none of its data is defined in
# SHARED as well.
function(quillon_program_library name)
  cmake_parse_arguments(ARG "" "ROOT" "SHARED" ${ARGN})
  get_property(libraries GLOBAL PROPERTY QUILLON_LIBRARIES)
  set(queue ${ARG_ROOT})
  set(seen)
  set(objects)
  set(links ${ARG_SHARED})
  while(queue)
    list(POP_FRONT queue target)
    if(target IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${target})
    get_target_property(type ${target} TYPE)
    if(target IN_LIST ARG_SHARED OR type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    list(APPEND objects $<TARGET_OBJECTS:${target}>)
    get_target_property(direct ${target} LINK_LIBRARIES)
    foreach(item IN LISTS direct)
      if(item IN_LIST libraries)
        list(APPEND queue ${item})
      else()
        list(APPEND links ${item})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES links)
  add_library(${name} SHARED ${objects})
  # Its objects hold their moc and resource code already.
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  target_link_libraries(${name} PRIVATE ${links})
  target_link_options(${name} PRIVATE "LINKER:-Bsymbolic")
  set_property(GLOBAL PROPERTY QUILLON_PROGRAM_LIBRARY ${name} ${ARG_SHARED})
endfunction()

# The ctest entry "programsymbols" (scripts/checkprogramsymbols.py) over the
# library of quillon_program_library.
function(quillon_program_symbols_test)
  get_property(libraries GLOBAL PROPERTY QUILLON_PROGRAM_LIBRARY)
  list(POP_FRONT libraries program)
  set(shared)
  foreach(library IN LISTS libraries)
    list(APPEND shared $<TARGET_FILE:${library}>)
  endforeach()
  add_test(NAME programsymbols
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/checkprogramsymbols.py
      --program $<TARGET_FILE:${program}> --shared ${shared})
endfunction()

# The files with the given extension in a folder and its subfolders, without
# the subfolders that have a CMakeLists.txt (a library or tests of their own).
function(_quillon_folder_files out dir extension)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.${extension})
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
  set(kept)
  foreach(file IN LISTS files)
    set(own TRUE)
    foreach(list IN LISTS lists)
      get_filename_component(subdir ${list} DIRECTORY)
      string(FIND "${file}" "${subdir}/" at)
      if(at EQUAL 0)
        set(own FALSE)
      endif()
    endforeach()
    if(own)
      list(APPEND kept ${file})
    endif()
  endforeach()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# One test executable per folder of tests/. ctest runs one entry per
# *_test.cpp, named after its path below tests/ (param/core/paramlist), which
# runs that file's cases in one process; QUILLON_CTEST_PER_CASE registers every
# case on its own instead (a process each: slow, but lists every case).
function(quillon_tests name)
  cmake_parse_arguments(ARG "WIDGETS" "" "LIBS;PCH" ${ARGN})
  _quillon_folder_files(sources ${CMAKE_CURRENT_SOURCE_DIR} cpp)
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
  if(QUILLON_CTEST_PER_CASE)
    gtest_discover_tests(${name}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      DISCOVERY_TIMEOUT 60)
    return()
  endif()
  # After each link the executable lists its cases with their source files,
  # and the entries are written from that list (as gtest_discover_tests does
  # for single cases), so that they follow the tests without a configure.
  set(entries ${CMAKE_CURRENT_BINARY_DIR}/${name}_entries.cmake)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/gtestentries.py
      --executable $<TARGET_FILE:${name}>
      --tests-root ${PROJECT_SOURCE_DIR}/tests
      --output ${entries}
    VERBATIM)
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
  file(WRITE ${include_file}
    "if(EXISTS \"${entries}\")\n"
    "  include(\"${entries}\")\n"
    "else()\n"
    "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
