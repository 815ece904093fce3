# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, build and script file of the project names its licence in one of
# its first two lines. Run as: cmake -D JUURI=<source dir> -P tarkista_spdx.cmake
set(tunniste "SPDX-License-Identifier: GPL-3.0-or-later")
file(GLOB_RECURSE tiedostot
  ${JUURI}/src/*.cpp ${JUURI}/src/*.h ${JUURI}/app/*.cpp ${JUURI}/tools/*.cpp ${JUURI}/tools/*.h
  ${JUURI}/tools/*.mjs ${JUURI}/tests/*.cpp ${JUURI}/tests/*.h ${JUURI}/tests/*.cmake ${JUURI}/bench/*.cpp
  ${JUURI}/bench/*.h ${JUURI}/cmake/*.cmake ${JUURI}/scripts/*.sh ${JUURI}/*/CMakeLists.txt
  ${JUURI}/CMakeLists.txt ${JUURI}/play.sh ${JUURI}/test.sh ${JUURI}/.ci/run)
set(puuttuvat "")
foreach(tiedosto ${tiedostot})
  file(STRINGS ${tiedosto} alku LIMIT_COUNT 2)
  string(FIND "${alku}" "${tunniste}" kohta)
  if(kohta EQUAL -1)
    list(APPEND puuttuvat ${tiedosto})
  endif()
endforeach()
list(LENGTH tiedostot luettu)
if(puuttuvat)
  string(REPLACE ";" "\n  " luettelo "${puuttuvat}")
  message(FATAL_ERROR "Lisenssirivi puuttuu:\n  ${luettelo}")
endif()
message(STATUS "${luettu} tiedostoa, jokaisessa lisenssirivi")
