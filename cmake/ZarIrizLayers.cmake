# The layers of the program's libraries and the check that every library links only
# what lies below it. A library belongs to the layer of its folder; the libraries of a
# folder's subfolders (forms/, platform's qt/) belong to it as well and may link the
# folder's own library, never the other way round. Each analyses/<area> is a folder of
# its own on the top layer. A folder split into rooms (ZARIRIZ_ROOMS_<folder>) holds a
# library in each room and the room's windows in <room>/forms/: a room links the rooms
# before it in the list, a room's forms link their room and the rooms and forms before
# it, and the folder's own forms/ stand above every room. The program, its tests, fuzz
# targets and benchmarks stand outside the layers and may link anything.

# Lowest first; the top-level CMakeLists.txt adds the folders in this order.
set(ZARIRIZ_LAYERS platform core geometry body jigs suspension views mainwindow tables dataanalysis analyses)

# The rooms of the main window, lowest first, one a line: mainwindow/CMakeLists.txt adds
# them in this order and the main form (mainwindow/forms/) above them all.
set(ZARIRIZ_ROOMS_mainwindow
  state     # the program-wide state, the window's hooks, settings, screen modes
  results   # the table of values, the data graphs, the results handed over
  compute   # computing and redrawing, the keyboard panel, animation, the 3-D view
  controls  # the geometry control dialogs and the display options they hand over
  maps      # the track map's commands, replay, merged map and statistics
  editing   # the edit, design, jig, assemble and fixture panels and the Edit menu
  analysis_menu  # the Analysis menu's openers and the Parts menu's part editors
  jig_tools  # the dialogs of a corner's assembly from its jigs: acceptance, upper-arm constraint
  tools     # the transform-points tool and the vicinity check over a folder of cars
  reports   # the Reports menu's listings, comparisons of the open files and report openers
  build_menu  # the Build menu: A-arm setup, truck arms, comparisons, fore-aft swap, fixture files
  parts_menu  # the Parts menu's tools: part edits, printouts, point backup, setup programs, jig census
  files     # front, rear, recent, package, sample, path-editor and points files
  utility   # the Utility menu: units, option settings, colours, form sizes and fonts
  shell     # start-up and shut-down, menus and their rules, help, the delay timer's tick
)

# zaririz_layer_of(<folder relative to the source root> <rank> <owner> <depth> <room>)
# rank: the index of the layer, -1 outside the layers; owner: the folder the library
# belongs to ("core", "analyses/roll", "mainwindow/editing"); depth: 0 for the folder's
# own library, 1 for a library in one of its subfolders; room: in a folder split into
# rooms the index of the room, the number of rooms for the folder's own forms/ (above
# every room), -1 in a folder without rooms.
function(zaririz_layer_of folder rank_var owner_var depth_var room_var)
  string(REPLACE "/" ";" parts "${folder}")
  list(LENGTH parts count)
  set(rank -1)
  set(owner "")
  set(depth 0)
  set(room -1)
  if(count GREATER 0)
    list(GET parts 0 top)
    list(FIND ZARIRIZ_LAYERS "${top}" rank)
    set(owner "${top}")
    set(owner_parts 1)
    if(top STREQUAL "analyses")
      if(count LESS 2)
        set(rank -1)
      else()
        list(GET parts 1 area)
        set(owner "analyses/${area}")
        set(owner_parts 2)
      endif()
    elseif(DEFINED ZARIRIZ_ROOMS_${top})
      list(LENGTH ZARIRIZ_ROOMS_${top} room)
      if(count GREATER 1)
        list(GET parts 1 second)
        list(FIND ZARIRIZ_ROOMS_${top} "${second}" index)
        if(index GREATER_EQUAL 0)
          set(room ${index})
          set(owner "${top}/${second}")
          set(owner_parts 2)
        endif()
      endif()
    endif()
    if(count GREATER owner_parts)
      set(depth 1)
    endif()
  endif()
  set(${rank_var} ${rank} PARENT_SCOPE)
  set(${owner_var} "${owner}" PARENT_SCOPE)
  set(${depth_var} ${depth} PARENT_SCOPE)
  set(${room_var} ${room} PARENT_SCOPE)
endfunction()

# zaririz_layer_link_allowed(<library folder> <linked library folder> <result>)
# Both folders relative to the source root.
function(zaririz_layer_link_allowed folder linked_folder result_var)
  zaririz_layer_of("${folder}" rank owner depth room)
  zaririz_layer_of("${linked_folder}" linked_rank linked_owner linked_depth linked_room)
  set(allowed TRUE)
  if(rank GREATER_EQUAL 0 AND linked_rank GREATER_EQUAL 0)
    if(linked_rank GREATER rank)
      set(allowed FALSE)
    elseif(linked_rank EQUAL rank)
      if(linked_depth GREATER depth)
        # A library of model code never links the forms of its layer.
        set(allowed FALSE)
      elseif(room GREATER_EQUAL 0)
        # Rooms link only downward; within a room, only its own libraries.
        if(linked_room GREATER room OR (linked_room EQUAL room AND NOT owner STREQUAL linked_owner))
          set(allowed FALSE)
        endif()
      elseif(NOT owner STREQUAL linked_owner)
        set(allowed FALSE)
      endif()
    endif()
  endif()
  set(${result_var} ${allowed} PARENT_SCOPE)
endfunction()

function(zaririz_collect_targets directory targets_var)
  get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    zaririz_collect_targets("${subdirectory}" more)
    list(APPEND targets ${more})
  endforeach()
  set(${targets_var} ${targets} PARENT_SCOPE)
endfunction()

function(zaririz_target_folder target folder_var)
  get_target_property(source_dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${source_dir}")
  set(${folder_var} "${folder}" PARENT_SCOPE)
endfunction()

# Fails the configuration (and so the build) for every library that links a library
# of a higher layer or room, or of its own layer outside its own folder.
function(zaririz_check_layers)
  string(REPLACE ";" " " order "${ZARIRIZ_LAYERS}")
  string(REPLACE ";" " " rooms "${ZARIRIZ_ROOMS_mainwindow}")
  zaririz_collect_targets("${PROJECT_SOURCE_DIR}" targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "LIBRARY$")
      continue()
    endif()
    zaririz_target_folder(${target} folder)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${target} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    list(REMOVE_DUPLICATES links)
    foreach(linked ${links})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" linked "${linked}")
      if(NOT TARGET ${linked})
        continue()
      endif()
      get_target_property(aliased ${linked} ALIASED_TARGET)
      if(aliased)
        set(linked ${aliased})
      endif()
      get_target_property(imported ${linked} IMPORTED)
      if(imported)
        continue()
      endif()
      zaririz_target_folder(${linked} linked_folder)
      zaririz_layer_link_allowed("${folder}" "${linked_folder}" allowed)
      if(NOT allowed)
        message(SEND_ERROR "Library ${target} (${folder}/) links ${linked} (${linked_folder}/), which does not lie "
                           "below it. Libraries link only downward (${order}); the rooms of mainwindow/ link "
                           "only the rooms before them (${rooms}); a folder's forms/ may link its own folder.")
      endif()
    endforeach()
  endforeach()
endfunction()
