# SPDX-License-Identifier: GPL-3.0-or-later
# The game's pictures are generated at build time from the game-icons.net SVG set
# (npm package @iconify-json/game-icons, pinned in package-lock.json) by tools/kuvat/tee_kuvat.mjs.
#
# After include(cmake/Kuvat.cmake):
#   KUVAT_QRC      the generated Qt resource file (resource paths :/kuvat/...)
#   KUVAT_KANSIO   the folder in the build tree that holds it and the pictures
#   ulvera_kuvat   the target that produces them
#   kuvat_lisaa(target)  compiles the resource into a Qt target

include_guard(GLOBAL)

get_filename_component(_kuvat_juuri "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

find_program(KUVAT_NODE node REQUIRED)
find_program(KUVAT_NPM npm REQUIRED)

set(KUVAT_KANSIO "${CMAKE_BINARY_DIR}/kuvat")
set(KUVAT_QRC "${KUVAT_KANSIO}/kuvat.qrc")

# npm rewrites node_modules/.package-lock.json on every install, so its time stamp tells whether
# node_modules is missing or older than the committed lock file.
set(_kuvat_npm_leima "${_kuvat_juuri}/node_modules/.package-lock.json")
add_custom_command(
  OUTPUT "${_kuvat_npm_leima}"
  COMMAND "${KUVAT_NPM}" ci --no-audit --no-fund
  COMMAND "${CMAKE_COMMAND}" -E touch "${_kuvat_npm_leima}"
  DEPENDS "${_kuvat_juuri}/package.json" "${_kuvat_juuri}/package-lock.json"
  WORKING_DIRECTORY "${_kuvat_juuri}"
  COMMENT "Installing the icon set (npm ci)"
  VERBATIM)

add_custom_command(
  OUTPUT "${KUVAT_QRC}"
  COMMAND "${KUVAT_NODE}" "${_kuvat_juuri}/tools/kuvat/tee_kuvat.mjs" "${KUVAT_KANSIO}"
  DEPENDS
    "${_kuvat_juuri}/tools/kuvat/tee_kuvat.mjs"
    "${_kuvat_juuri}/tools/kuvat/osapolut.mjs"
    "${_kuvat_juuri}/tools/kuvat/valinnat.json"
    "${_kuvat_juuri}/tools/kuvat/tekijat.json"
    "${_kuvat_juuri}/package-lock.json"
    "${_kuvat_npm_leima}"
  COMMENT "Generating the game's pictures"
  VERBATIM)

add_custom_target(ulvera_kuvat DEPENDS "${KUVAT_QRC}")

# The resource is listed in the Qt target's sources and compiled by AUTORCC; the explicit
# dependency makes the pictures exist before rcc reads the resource file, whatever the
# directory of the target.
function(kuvat_lisaa kohde)
  target_sources(${kohde} PRIVATE "${KUVAT_QRC}")
  set_target_properties(${kohde} PROPERTIES AUTORCC ON)
  add_dependencies(${kohde} ulvera_kuvat)
endfunction()
