# SPDX-FileCopyrightText: 2026 The Pondrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How a library of the project offers its headers.

# pondrix_library_headers(TARGET)
# The headers of the library in the current folder, reachable as "<folder>/<header>"
# ("core/session.h") from its own sources and from what links it, and from nothing else: its
# include folder holds a link to the library's own folder only, so a layer cannot reach the
# headers of one it does not link.
function(pondrix_library_headers target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
