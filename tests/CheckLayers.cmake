# Fails when a source file includes a layer, or an outside library's headers, that the layering table
# (cmake/Layers.cmake) does not let its layer use, naming the file and the line. A file may include its
# own layer's folder and the folders of the layers its layer uses, directly or through them; it may
# include an outside library's headers only when its own layer links that library (so only the SDL
# backend includes SDL). The table itself is held to the picture of docs/architecture.md: an engine
# layer uses no game or app layer, and a game-rules layer uses only rules layers, engine/core and
# engine/storage (no widgets, scenes, audio or services, and no screens).
# Run: cmake -DROOT=<source dir> -P tests/CheckLayers.cmake
# ROOT is the tree whose engine/, game/ and app/ files are read; a test points it at a planted tree.

cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/Layers.cmake)

# The outside libraries whose headers the game includes, by the start of the header's name.
set(outside_headers "SDL" "nlohmann/" "sodium")
set(outside_SDL PkgConfig::SDL2)
set(outside_nlohmann/ nlohmann_json::nlohmann_json)
set(outside_sodium PkgConfig::SODIUM)

set(failures "")

# The table against the picture.
foreach(layer ${CHALKBLOOM_LAYERS})
  set(layer_of_${${layer}_DIR} ${layer})
  chalkbloom_layer_closure(closure_${layer} ${layer})
  foreach(used ${closure_${layer}})
    if(${layer}_DIR MATCHES "^engine/" AND NOT ${used}_DIR MATCHES "^engine/")
      list(APPEND failures "cmake/Layers.cmake: the engine layer ${layer} uses ${used}, which is not the engine")
    endif()
    if(${layer}_RULES AND NOT ${used}_RULES AND NOT used MATCHES "^engine_(core|storage)$")
      list(APPEND failures "cmake/Layers.cmake: the game-rules layer ${layer} uses ${used}")
    endif()
  endforeach()
endforeach()

# The line number of the first line of `source` that is `line`, for the message.
function(line_number out source line)
  file(READ ${ROOT}/${source} text)
  string(FIND "${text}" "${line}" offset)
  string(SUBSTRING "${text}" 0 ${offset} before)
  string(REGEX MATCHALL "\n" breaks "${before}")
  list(LENGTH breaks count)
  math(EXPR number "${count} + 1")
  set(${out} ${number} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/engine/*.h ${ROOT}/engine/*.cpp ${ROOT}/game/*.h ${ROOT}/game/*.cpp
     ${ROOT}/app/*.h ${ROOT}/app/*.cpp)
list(SORT sources)
foreach(source ${sources})
  get_filename_component(dir ${source} DIRECTORY)
  if(NOT DEFINED layer_of_${dir})
    list(APPEND failures "${source}: the folder ${dir} is in no layer of cmake/Layers.cmake")
    continue()
  endif()
  set(layer ${layer_of_${dir}})
  set(allowed ${dir})
  foreach(used ${closure_${layer}})
    list(APPEND allowed ${${used}_DIR})
  endforeach()
  file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${includes})
    set(fault "")
    if(line MATCHES "\"((engine|game|app)/[^\"]*)/[^/\"]+\"")
      set(target_dir ${CMAKE_MATCH_1})
      if(NOT target_dir IN_LIST allowed)
        if(DEFINED layer_of_${target_dir})
          set(fault "${layer} does not use ${layer_of_${target_dir}} (${target_dir})")
        else()
          set(fault "${target_dir} is in no layer of cmake/Layers.cmake")
        endif()
      endif()
    elseif(line MATCHES "<([^>]+)>")
      set(header ${CMAKE_MATCH_1})
      foreach(prefix ${outside_headers})
        string(FIND "${header}" "${prefix}" at)
        if(at EQUAL 0 AND NOT "${outside_${prefix}}" IN_LIST ${layer}_LIBS)
          set(fault "${layer} does not link ${outside_${prefix}}")
        endif()
      endforeach()
    endif()
    if(fault)
      line_number(number ${source} "${line}")
      string(STRIP "${line}" shown)
      list(APPEND failures "${source}:${number}: ${fault}: ${shown}")
    endif()
  endforeach()
endforeach()

if(failures)
  # One plain line a fault (a fatal message would re-wrap them), then the failure itself.
  foreach(failure ${failures})
    message(NOTICE "${failure}")
  endforeach()
  list(LENGTH failures count)
  message(FATAL_ERROR "layering check failed: ${count} faults")
endif()
list(LENGTH sources count)
message(STATUS "layering check: ${count} files ok")
