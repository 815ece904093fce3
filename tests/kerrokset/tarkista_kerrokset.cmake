# SPDX-License-Identifier: GPL-3.0-or-later
# The source folders are layers; a file may include its own layer and those below,
# never one above. Run as: cmake -D LAHDE=<src dir> -P tarkista_kerrokset.cmake
#
#   1 core      records, the world, dice, text, constants, the catalogues' records
#   2 ui        the screen model, the presentation interface, the menus
#   3 peli      the game object every rule takes and what every rule calls: the
#               header, the sheet's choice, the name query, the table of inputs
#   4 races magic
#   5 battle    the arena, moves, blows, shots and casting
#   6 economy calendar sivut   the shops, the months and the pages that show them
#   7 kulku     the game flow: new game, save and autosave, commands, keys, refresh
#   8 ui/qt     the desktop view
cmake_policy(SET CMP0057 NEW)
set(kerrokset "core" "ui" "peli" "races|magic" "battle" "economy|calendar|sivut" "kulku" "ui/qt")

function(kerros kansio tulos)
  set(numero 1)
  foreach(rivi ${kerrokset})
    string(REPLACE "|" ";" kansiot "${rivi}")
    if(kansio IN_LIST kansiot)
      set(${tulos} ${numero} PARENT_SCOPE)
      return()
    endif()
    math(EXPR numero "${numero} + 1")
  endforeach()
  set(${tulos} 0 PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE tiedostot RELATIVE ${LAHDE} ${LAHDE}/*.h ${LAHDE}/*.cpp)
set(virheet "")
foreach(tiedosto ${tiedostot})
  get_filename_component(kansio ${tiedosto} DIRECTORY)
  kerros("${kansio}" oma)
  if(oma EQUAL 0)
    list(APPEND virheet "${tiedosto}: kansio ${kansio} ei kuulu mihinkään kerrokseen")
    continue()
  endif()
  file(STRINGS ${LAHDE}/${tiedosto} rivit REGEX "^#include \"[^\"]+/[^\"/]+\"")
  foreach(rivi ${rivit})
    string(REGEX REPLACE "^#include \"(.+)/[^/\"]+\".*" "\\1" toinen "${rivi}")
    kerros("${toinen}" sen)
    if(sen GREATER oma)
      list(APPEND virheet "${tiedosto} (kerros ${oma}) ottaa mukaan ${toinen} (kerros ${sen})")
    endif()
  endforeach()
endforeach()
if(virheet)
  string(REPLACE ";" "\n  " luettelo "${virheet}")
  message(FATAL_ERROR "Kerrosjärjestys rikki:\n  ${luettelo}")
endif()
list(LENGTH tiedostot luettu)
message(STATUS "${luettu} tiedostoa, yksikään ei ota mukaan ylempää kerrosta")
