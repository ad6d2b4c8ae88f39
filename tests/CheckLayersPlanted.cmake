# Runs the layering check over the planted tree of tests/fixtures/planted_layers, which holds one file of
# each kind of fault next to files whose includes the table allows, and fails unless the check fails
# naming exactly the planted faults, each with its file and line.
# Run: cmake -P tests/CheckLayersPlanted.cmake

set(planted ${CMAKE_CURRENT_LIST_DIR}/fixtures/planted_layers)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${planted} -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the layering check passed the planted faults:\n${output}")
endif()

set(expected
    "game/exams/PlantedDomain.cpp:3: game_exams does not use game_home (game/home)"
    "game/items/PlantedWidget.h:4: game_items does not use engine_ui (engine/ui)"
    "engine/ui/PlantedSdl.cpp:2: engine_ui does not link PkgConfig::SDL2"
    "engine/core/PlantedGame.h:3: engine_core does not use game_core (game/core)"
    "game/quests/screens/PlantedScreens.cpp:3: game_quests_screens does not use game_home_screens (game/home/screens)"
    "game/contests/Planted.h: the folder game/contests is in no layer")
foreach(fault ${expected})
  string(FIND "${output}" "${fault}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the layering check did not report \"${fault}\":\n${output}")
  endif()
endforeach()
# Six faults, one line each, and nothing said of the allowed includes.
string(REGEX MATCHALL "(^|\n)[^\n]*(Planted|Allowed)[^\n]*" lines "${output}")
list(LENGTH lines count)
list(LENGTH expected wanted)
if(NOT count EQUAL wanted)
  message(FATAL_ERROR "the layering check reported ${count} lines where ${wanted} faults are planted:\n${output}")
endif()
