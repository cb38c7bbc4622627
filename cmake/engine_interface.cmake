# cmake -P script, run by the build: writes the engine interface number a level's code module is
# built against.
#
#   -DLIST=FILE   the headers a level's code is compiled against, one path a line
#   -DABI=TEXT    the compiler and the flags both sides are built with
#   -DOUT=FILE    the header to write (rewritten only when the number changes)
#
# The number is the first 32 bits of a SHA-256 over the compiler, its flags and the text of
# every header a level may include: a module and an app from the same sources, compiler and
# flags agree on it, and any change to what a module links against gives another number.
file(STRINGS "${LIST}" headers)
set(text "${ABI}\n")
foreach(h IN LISTS headers)
  file(READ "${h}" body HEX)
  file(RELATIVE_PATH rel "${ROOT}" "${h}")
  string(SHA256 digest "${body}")
  string(APPEND text "${rel} ${digest}\n")
endforeach()
string(SHA256 digest "${text}")
string(SUBSTRING "${digest}" 0 8 first)
math(EXPR number "0x${first}" OUTPUT_FORMAT DECIMAL)
# 0 and 1 are left to hand-made test files and to the files packed before the number was derived.
if(number LESS 2)
  math(EXPR number "${number} + 2")
endif()
set(content "// Written by cmake/engine_interface.cmake at build time; do not edit.
#pragma once
#ifndef LF_ENGINE_INTERFACE_VERSION
#define LF_ENGINE_INTERFACE_VERSION ${number}u
#endif
")
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL content)
  file(WRITE "${OUT}" "${content}")
endif()
