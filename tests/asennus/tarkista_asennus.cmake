# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build tree into a fresh prefix under it and checks that the release
# is whole and runs from there:
#   cmake -D RAKENNUS=<build tree> -D TUNNUS=<reverse-DNS id> [-D KONFIGURAATIO=<config>] -P tarkista_asennus.cmake
cmake_minimum_required(VERSION 3.25)

foreach(muuttuja RAKENNUS TUNNUS)
  if(NOT ${muuttuja})
    message(FATAL_ERROR "${muuttuja} is not set")
  endif()
endforeach()

set(tyo "${RAKENNUS}/asennustesti")
set(etuliite "${tyo}/prefix")
file(REMOVE_RECURSE "${tyo}")
file(MAKE_DIRECTORY "${tyo}")

function(virhe teksti)
  message(FATAL_ERROR "${teksti}")
endfunction()

# --- the install itself ----------------------------------------------------------------------

set(asennus "${CMAKE_COMMAND}" --install "${RAKENNUS}" --prefix "${etuliite}")
if(KONFIGURAATIO)
  list(APPEND asennus --config "${KONFIGURAATIO}")
endif()
execute_process(COMMAND ${asennus} RESULT_VARIABLE tulos OUTPUT_VARIABLE tuloste ERROR_VARIABLE tuloste)
if(NOT tulos EQUAL 0)
  virhe("cmake --install failed (${tulos}):\n${tuloste}")
endif()

set(tiedostot
  bin/ulvera
  bin/ulvera-sim
  share/applications/${TUNNUS}.desktop
  share/mime/packages/${TUNNUS}.xml
  share/icons/hicolor/scalable/apps/${TUNNUS}.svg
  share/icons/hicolor/256x256/apps/${TUNNUS}.png
  share/doc/ulvera/LICENSE-kuvat.md
  share/doc/ulvera/krediitit.txt)
foreach(tiedosto IN LISTS tiedostot)
  if(NOT EXISTS "${etuliite}/${tiedosto}")
    virhe("not installed: ${tiedosto}")
  endif()
endforeach()

# --- the desktop entry, the icon and the MIME type agree -------------------------------------

set(tyopoyta "${etuliite}/share/applications/${TUNNUS}.desktop")
file(STRINGS "${tyopoyta}" rivit)
function(avain nimi tulos)
  foreach(rivi IN LISTS rivit)
    if(rivi MATCHES "^${nimi}=(.*)$")
      set(${tulos} "${CMAKE_MATCH_1}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  virhe("${TUNNUS}.desktop has no ${nimi}=")
endfunction()
avain(Exec exec)
avain(Icon kuvake)
avain(MimeType mimet)
avain(Categories luokat)
avain(Terminal paate)
if(NOT exec STREQUAL "ulvera %f")
  virhe("Exec=${exec}: the game takes the save to open as its one argument")
endif()
if(NOT kuvake STREQUAL TUNNUS)
  virhe("Icon=${kuvake} is not the installed icon ${TUNNUS}")
endif()
if(NOT luokat STREQUAL "Game;StrategyGame;" OR NOT paate STREQUAL "false")
  virhe("Categories=${luokat}, Terminal=${paate}")
endif()
file(READ "${etuliite}/share/mime/packages/${TUNNUS}.xml" mimexml)
if(NOT mimexml MATCHES "<mime-type type=\"([^\"]+)\">")
  virhe("${TUNNUS}.xml declares no MIME type")
endif()
set(mime "${CMAKE_MATCH_1}")
if(NOT "${mimet}" MATCHES "(^|;)${mime};")
  virhe("MimeType=${mimet} does not list the save type ${mime}")
endif()
if(NOT mimexml MATCHES "<glob pattern=\"\\*\\.UL5\"/>" OR NOT mimexml MATCHES "Ulvera 5 -tallennus")
  virhe("${TUNNUS}.xml does not describe *.UL5 saves")
endif()

find_program(validointi desktop-file-validate)
if(validointi)
  execute_process(COMMAND "${validointi}" "${tyopoyta}" RESULT_VARIABLE tulos OUTPUT_VARIABLE tuloste
                  ERROR_VARIABLE tuloste)
  # It warns and errs on the same stream; a clean entry prints nothing.
  if(NOT tulos EQUAL 0 OR NOT tuloste STREQUAL "")
    virhe("desktop-file-validate:\n${tuloste}")
  endif()
else()
  message(STATUS "desktop-file-validate not found: the desktop entry was not validated")
endif()

file(READ "${etuliite}/share/icons/hicolor/256x256/apps/${TUNNUS}.png" png LIMIT 24 HEX)
# PNG signature, then the IHDR chunk's width and height: 256 x 256.
if(NOT png MATCHES "^89504e470d0a1a0a0000000d4948445200000100" OR NOT png MATCHES "00000100$")
  virhe("the icon bitmap is not a 256 x 256 PNG: ${png}")
endif()

# --- the installed programs run --------------------------------------------------------------

# Nothing read from or written to the home folder: the game's autosaves go here.
set(ENV{XDG_DATA_HOME} "${tyo}/data")
set(ENV{XDG_CONFIG_HOME} "${tyo}/config")
set(ENV{XDG_CACHE_HOME} "${tyo}/cache")
set(ENV{QT_QPA_PLATFORM} offscreen)

execute_process(COMMAND "${etuliite}/bin/ulvera-sim" --catalogue
                RESULT_VARIABLE tulos OUTPUT_VARIABLE luettelo ERROR_VARIABLE virheet TIMEOUT 60)
if(NOT tulos EQUAL 0)
  virhe("ulvera-sim --catalogue failed (${tulos}): ${virheet}")
endif()
string(JSON rotuja ERROR_VARIABLE jsonvirhe LENGTH "${luettelo}" rodut)
if(jsonvirhe OR NOT rotuja EQUAL 36)
  virhe("ulvera-sim --catalogue: no 36 races in its JSON (${jsonvirhe})")
endif()

execute_process(COMMAND "${etuliite}/bin/ulvera-sim" --seed 1 --years 1 --save-dir "${tyo}/tallennukset"
                RESULT_VARIABLE tulos OUTPUT_QUIET ERROR_VARIABLE virheet TIMEOUT 60)
file(GLOB tallennukset "${tyo}/tallennukset/*.UL5")
list(SORT tallennukset)
list(POP_BACK tallennukset tallennus)
if(NOT tulos EQUAL 0 OR NOT tallennus)
  virhe("ulvera-sim wrote no saves (${tulos}): ${virheet}")
endif()

# The game has no way to quit without a player, so it must still be running, a save
# open, when its few seconds are up; a missing plugin, library or picture ends it sooner.
execute_process(COMMAND "${etuliite}/bin/ulvera" "${tallennus}"
                WORKING_DIRECTORY "${tyo}"
                RESULT_VARIABLE tulos OUTPUT_VARIABLE tuloste ERROR_VARIABLE tuloste TIMEOUT 5)
if(NOT tulos MATCHES "timeout")
  virhe("the installed game ended by itself (${tulos}):\n${tuloste}")
endif()

file(REMOVE_RECURSE "${tyo}")
message(STATUS "installed, checked and run from ${etuliite}")
