# zelvora_add_test(NAME SOURCES ... LIBS ... [GUI])
# Registers one GoogleTest executable with CTest. GUI tests get Qt's offscreen
# platform and a main of their own (an application object); every test runs with a fixed
# locale in a working folder of its own, where its ScratchFolders are made.
function(zelvora_add_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(NOT ARG_GUI)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE ZELVORA_EXAMPLES="${PROJECT_SOURCE_DIR}/examples")
  set(workdir ${CMAKE_CURRENT_BINARY_DIR}/work/${name})
  file(MAKE_DIRECTORY ${workdir})
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${workdir})
  set(env "LC_ALL=C.UTF-8" "LANG=C.UTF-8" "TZ=UTC")
  if(ARG_GUI)
    # A screen larger than the main window's smallest size, as a desktop's would be.
    list(APPEND env "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/tests/offscreen-screen.json")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
endfunction()

# zelvora_layer(TARGET FOLDER)
# Gives TARGET, and whatever links it, src/FOLDER as "FOLDER/...". Each layer gets an include
# root of its own that holds only its folder, so an include of a layer that was not linked
# (a base file reaching into engine/, say) does not compile.
function(zelvora_layer target folder)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
