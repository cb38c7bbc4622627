# The shell's screens: sources of lf_shell_frame and their unit tests (included by
# shell/frame/CMakeLists.txt after its targets).
target_sources(lf_shell_frame PRIVATE
  screens/words.cpp screens/texts.cpp screens/map.cpp screens/levelpage.cpp
  screens/language.cpp screens/privacy.cpp screens/settings.cpp screens/popups.cpp
  screens/sounds.cpp screens/analytics.cpp screens/exitpanel.cpp)
target_link_libraries(lf_shell_frame PUBLIC lf_engine lf_tween)

lf_test(shellscreens_tests
  SOURCES screens/tests/screens_run.cpp screens/tests/texts_test.cpp screens/tests/map_test.cpp
          screens/tests/language_test.cpp screens/tests/settings_test.cpp
          screens/tests/popups_test.cpp
  DEPS lf_shell_testing)
