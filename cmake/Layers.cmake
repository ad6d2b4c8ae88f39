# The layering table: every library of the game and the engine, its folder, the layers it uses and the
# outside libraries it links. The build links each layer from this table (CMakeLists.txt), and the
# layering check (tests/CheckLayers.cmake) allows a file to include only its own layer's folder and the
# folders of the layers its layer uses, directly or through them. A new include of another layer is
# therefore declared here, once, and the build and the check agree on it.
#
# The rows only set variables, so a script run with `cmake -P` can read the table too:
#   CHALKBLOOM_LAYERS          the layers in the order they are declared (a layer's uses come first)
#   <layer>_DIR                its folder, relative to the source root
#   <layer>_USES               the layers it may use
#   <layer>_LIBS               the outside libraries it links (a layer may include their headers)
#   <layer>_RULES              set for a game-rules layer: it never uses widgets, scenes, audio, the
#                              services or a screens/ layer, so a rule is tested without a screen

function(chalkbloom_layer_rule name dir)
  cmake_parse_arguments(PARSE_ARGV 2 row "RULES" "" "USES;LIBS")
  foreach(used ${row_USES})
    if(NOT DEFINED ${used}_DIR)
      message(FATAL_ERROR "layering table: ${name} uses ${used}, which is not declared above it")
    endif()
  endforeach()
  set(layers ${CHALKBLOOM_LAYERS} ${name})
  set(CHALKBLOOM_LAYERS ${layers} PARENT_SCOPE)
  set(${name}_DIR ${dir} PARENT_SCOPE)
  set(${name}_USES ${row_USES} PARENT_SCOPE)
  set(${name}_LIBS ${row_LIBS} PARENT_SCOPE)
  set(${name}_RULES ${row_RULES} PARENT_SCOPE)
endfunction()

# The engine: each layer looks only down.
chalkbloom_layer_rule(engine_core engine/core)
chalkbloom_layer_rule(engine_storage engine/storage USES engine_core LIBS nlohmann_json::nlohmann_json PkgConfig::SODIUM)
chalkbloom_layer_rule(engine_platform engine/platform USES engine_core)
chalkbloom_layer_rule(engine_scene engine/scene USES engine_platform)
chalkbloom_layer_rule(engine_audio engine/audio USES engine_scene LIBS nlohmann_json::nlohmann_json)
chalkbloom_layer_rule(engine_ui engine/ui USES engine_scene engine_audio LIBS nlohmann_json::nlohmann_json)
chalkbloom_layer_rule(engine_services engine/services USES engine_ui engine_storage LIBS nlohmann_json::nlohmann_json)
chalkbloom_layer_rule(backend_headless engine/backends/headless USES engine_ui)
# Only the SDL backend links SDL, so only it may include SDL's headers.
chalkbloom_layer_rule(backend_sdl2 engine/backends/sdl2 USES engine_ui LIBS PkgConfig::SDL2)

# The game's rules, one layer a domain, each naming the domains it reads.
chalkbloom_layer_rule(game_core game/core RULES USES engine_storage)
chalkbloom_layer_rule(game_quests game/quests RULES USES game_core)
chalkbloom_layer_rule(game_planning game/planning RULES USES game_core game_quests)
chalkbloom_layer_rule(game_endings game/endings RULES USES game_core)
chalkbloom_layer_rule(game_events game/events RULES USES game_core)
chalkbloom_layer_rule(game_classhours game/classhours RULES USES game_core game_planning game_quests game_events)
chalkbloom_layer_rule(game_exams game/exams RULES USES game_core)
chalkbloom_layer_rule(game_items game/items RULES USES game_core)
chalkbloom_layer_rule(game_home game/home RULES USES game_core game_items)
chalkbloom_layer_rule(game_town game/town RULES USES game_core game_items)
chalkbloom_layer_rule(game_content game/content RULES
                      USES game_core game_planning game_quests game_classhours game_events game_exams game_items
                           game_home game_town
                      LIBS nlohmann_json::nlohmann_json)

# The game's screens: a domain's controllers use its rules, the shared screen parts of game/core/screens
# and the screens of the domains they open panels of.
chalkbloom_layer_rule(game_core_screens game/core/screens
                      USES game_core game_planning game_quests game_content engine_ui engine_audio engine_services)
chalkbloom_layer_rule(game_endings_screens game/endings/screens USES game_endings game_core_screens engine_ui)
chalkbloom_layer_rule(game_quests_screens game/quests/screens
                      USES game_quests game_endings_screens game_core_screens game_content engine_ui engine_audio)
chalkbloom_layer_rule(game_events_screens game/events/screens
                      USES game_events game_classhours game_town game_core_screens game_content engine_ui engine_audio
                           engine_services)
chalkbloom_layer_rule(game_planning_screens game/planning/screens
                      USES game_planning game_classhours game_quests_screens game_endings_screens game_events_screens
                           game_core_screens game_content engine_ui engine_audio)
chalkbloom_layer_rule(game_classhours_screens game/classhours/screens
                      USES game_classhours game_events_screens game_quests_screens game_planning_screens
                           game_core_screens game_content engine_ui engine_audio)
chalkbloom_layer_rule(game_exams_screens game/exams/screens
                      USES game_exams game_classhours_screens game_planning_screens game_core_screens game_content
                           engine_ui engine_audio)
chalkbloom_layer_rule(game_home_screens game/home/screens
                      USES game_home game_items game_town game_exams_screens game_core_screens game_content engine_ui
                           engine_audio engine_services)
chalkbloom_layer_rule(game_items_screens game/items/screens
                      USES game_items game_home_screens game_core_screens game_content engine_ui engine_audio
                           engine_services)
chalkbloom_layer_rule(game_town_screens game/town/screens
                      USES game_town game_items game_home_screens game_core_screens game_content engine_ui engine_audio)

# The app: the runner, the session and every screen (main.cpp is its executable's own source).
chalkbloom_layer_rule(chalkbloom_app app
                      USES game_items_screens game_town_screens game_home_screens game_exams_screens
                           game_classhours_screens game_planning_screens game_quests_screens game_core_screens
                           game_endings_screens engine_services backend_headless backend_sdl2
                      LIBS nlohmann_json::nlohmann_json)

# chalkbloom_layer_closure(OUT layer): the layers `layer` uses, directly or through the layers it uses.
function(chalkbloom_layer_closure out layer)
  set(closure "")
  set(pending ${${layer}_USES})
  while(pending)
    list(POP_FRONT pending next)
    if(NOT next IN_LIST closure)
      list(APPEND closure ${next})
      list(APPEND pending ${${next}_USES})
    endif()
  endwhile()
  set(${out} ${closure} PARENT_SCOPE)
endfunction()
