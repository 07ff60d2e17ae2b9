# How the Wine tests of a Windows preset run. The x86_64 build runs under the
# host's Wine. The i686 build is what users get: it runs under the WoW64 Wine 10
# of scripts/install-wow64-root, and its tests start the very executable that
# scripts/package zips, made by scripts/shipped-exe in the fixture below.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  set(PAIRLINK_WINE_RUN ${PROJECT_SOURCE_DIR}/scripts/wine-run)
  set(PAIRLINK_TESTED_EXE $<TARGET_FILE:pairlink>)
  set(PAIRLINK_TESTED_EXE_FIXTURE "")
else()
  set(PAIRLINK_WINE_RUN ${PROJECT_SOURCE_DIR}/scripts/wine32-run)
  set(PAIRLINK_TESTED_EXE ${CMAKE_BINARY_DIR}/shipped/pairlink.exe)
  set(PAIRLINK_TESTED_EXE_FIXTURE shipped_exe)
  add_test(NAME shipped_exe
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/shipped-exe $<TARGET_FILE:pairlink> ${PAIRLINK_TESTED_EXE})
  set_tests_properties(shipped_exe PROPERTIES FIXTURES_SETUP shipped_exe)
endif()
