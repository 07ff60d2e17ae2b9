# How the Wine tests of a Windows preset run. The x86_64 build runs under the
# host's Wine. The i686 build is what users get: it runs under the whole Wine 8
# of scripts/install-wine32-root's root (scripts/wine32-run), and its tests
# start the very executable that scripts/package zips, made by
# scripts/shipped-exe in the fixture below. That layer needs a kernel that runs
# 32-bit code (scripts/runs-32bit-code); elsewhere scripts/test runs only
# scripts/shipped-smoke, which starts the 32-bit exe twice under emulation.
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
