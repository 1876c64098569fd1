# The project's build rules: the options every target of ours compiles with,
# the declaration of a module, and the checks that keep the layers apart.

# Options of every target of ours (linked PRIVATE, so that a target from
# outside built in the same tree keeps its own). Fee figures depend on the
# exact order of the double operations: no contraction into fused
# multiply-add, no fast-math anywhere.
add_library(velto_opzioni INTERFACE)
target_compile_features(velto_opzioni INTERFACE cxx_std_20)
target_compile_options(velto_opzioni INTERFACE -Wall -Wextra -ffp-contract=off -fno-fast-math
  $<$<BOOL:${VELTO_WERROR}>:-Werror>)
# GCC 12's standard library makes -Wrestrict report overlapping copies that
# cannot happen once std::string assignment and operator+ are inlined at -O3
# (`s = "0";`, GCC bug 105329): a Release build would fail on sound code.
target_compile_options(velto_opzioni INTERFACE
  $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)

# velto_modulo(<nome> CALCOLO <sorgenti>... FINESTRE <sorgenti>...
#              [USA_CALCOLO <librerie>...] [USA_FINESTRE <librerie>...]
#              [PROVE <cartella>])
#
# A fee kind, utility or structural tool of the folder being read:
#   velto_<nome>           its calculation (the case, its file, the statement,
#                          the Euro conversion): plain C++, linking velto_core
#                          and the calculation targets in USA_CALCOLO only;
#   velto_<nome>_finestre  its dialogs and input routine on the window layer,
#                          linking velto_<nome>, the shell, the four input
#                          controls and the window targets of other modules
#                          in USA_FINESTRE.
# The program links every velto_<nome>_finestre (app/), and the module's tests
# in tests/<nome>/ (tests/<cartella>/ with PROVE, for the modules of
# utilities/ and structures/) are built with the others: a module without
# that folder fails the configure step.
function(velto_modulo nome)
  cmake_parse_arguments(M "" "PROVE" "CALCOLO;FINESTRE;USA_CALCOLO;USA_FINESTRE" ${ARGN})
  if(M_UNPARSED_ARGUMENTS OR NOT M_CALCOLO OR NOT M_FINESTRE)
    message(FATAL_ERROR "velto_modulo(${nome}): CALCOLO and FINESTRE sources, PROVE, nothing else")
  endif()
  set(calcolo velto_${nome})
  set(finestre velto_${nome}_finestre)

  add_library(${calcolo} STATIC ${M_CALCOLO})
  target_include_directories(${calcolo} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${calcolo} PUBLIC velto_core ${M_USA_CALCOLO} PRIVATE velto_opzioni)
  set_target_properties(${calcolo} PROPERTIES AUTOMOC OFF VELTO_CALCOLO ON)
  velto_senza_qt(${calcolo} SOLO_CALCOLO)

  add_library(${finestre} STATIC ${M_FINESTRE})
  target_link_libraries(${finestre}
    PUBLIC ${calcolo} velto_shell Decifield Wholefield Linefield Rebarfield ${M_USA_FINESTRE}
    PRIVATE velto_opzioni)
  set_target_properties(${finestre} PROPERTIES AUTOMOC ON)

  set_property(GLOBAL APPEND PROPERTY VELTO_MODULI_FINESTRE ${finestre})
  if(NOT M_PROVE)
    set(M_PROVE ${nome})
  endif()
  set_property(GLOBAL APPEND PROPERTY VELTO_MODULI_TEST ${M_PROVE})
endfunction()

# velto_senza_qt(<bersaglio> [SOLO_CALCOLO])
# Checked once the whole tree has been read: `bersaglio` reaches no Qt
# library, directly or through what it links, and none of its sources
# includes a Qt header. SOLO_CALCOLO: it reaches no target of ours but
# velto_core and calculation targets either.
function(velto_senza_qt bersaglio)
  cmake_parse_arguments(S "SOLO_CALCOLO" "" "" ${ARGN})
  # EVAL: the arguments of a deferred call are read when it runs.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]]
    CALL _velto_controlla_senza_qt [[${bersaglio}]] [[${S_SOLO_CALCOLO}]])")
endfunction()

# Every library `bersaglio` links, directly or through the others.
function(_velto_chiusura bersaglio risultato)
  set(visti "")
  set(da_vedere ${bersaglio})
  while(da_vedere)
    list(POP_FRONT da_vedere t)
    if(t IN_LIST visti)
      continue()
    endif()
    list(APPEND visti ${t})
    if(NOT TARGET ${t})
      continue()
    endif()
    set(librerie "")
    get_target_property(tipo ${t} TYPE)
    if(NOT tipo STREQUAL "INTERFACE_LIBRARY")
      get_target_property(dirette ${t} LINK_LIBRARIES)
      if(dirette)
        list(APPEND librerie ${dirette})
      endif()
    endif()
    get_target_property(interfaccia ${t} INTERFACE_LINK_LIBRARIES)
    if(interfaccia)
      list(APPEND librerie ${interfaccia})
    endif()
    foreach(l IN LISTS librerie)
      # A static library passes its private links on as $<LINK_ONLY:...>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" l "${l}")
      list(APPEND da_vedere ${l})
    endforeach()
  endwhile()
  list(REMOVE_ITEM visti ${bersaglio})
  set(${risultato} ${visti} PARENT_SCOPE)
endfunction()

function(_velto_controlla_senza_qt bersaglio solo_calcolo)
  _velto_chiusura(${bersaglio} librerie)
  foreach(l IN LISTS librerie)
    if(l MATCHES "^Qt[0-9]*::")
      message(FATAL_ERROR "${bersaglio} must run without Qt, but it links ${l}")
    endif()
    if(solo_calcolo AND NOT l STREQUAL "velto_core" AND NOT l STREQUAL "velto_opzioni")
      set(calcolo OFF)
      if(TARGET ${l})
        get_target_property(calcolo ${l} VELTO_CALCOLO)
      endif()
      if(NOT calcolo)
        message(FATAL_ERROR "${bersaglio} is a calculation: it may link velto_core and calculation targets "
                            "only, not ${l}")
      endif()
    endif()
  endforeach()
  get_target_property(sorgenti ${bersaglio} SOURCES)
  get_target_property(cartella ${bersaglio} SOURCE_DIR)
  foreach(s IN LISTS sorgenti)
    cmake_path(ABSOLUTE_PATH s BASE_DIRECTORY ${cartella})
    # <QString>, <QtCore/...>, <qglobal.h>; not <queue>
    file(STRINGS ${s} righe REGEX "^[ \t]*#[ \t]*include[ \t]*<(Q[A-Za-z]|q[a-z0-9_]*\\.h>)")
    if(righe)
      message(FATAL_ERROR "${s} is a source of ${bersaglio}, which runs without Qt, and includes a Qt header")
    endif()
  endforeach()
endfunction()

# A folder includes only the folders before it in the root list: each of our
# targets links only targets of its own folder or of earlier ones. Called
# once, after every folder has been added, with the list of folders.
function(velto_controlla_strati)
  set(indice 0)
  foreach(cartella IN LISTS ARGN)
    get_property(bersagli DIRECTORY ${cartella} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS bersagli)
      set_property(TARGET ${t} PROPERTY VELTO_STRATO ${indice})
    endforeach()
    math(EXPR indice "${indice} + 1")
  endforeach()
  foreach(cartella IN LISTS ARGN)
    get_property(bersagli DIRECTORY ${cartella} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS bersagli)
      get_target_property(strato ${t} VELTO_STRATO)
      get_target_property(tipo ${t} TYPE)
      if(tipo STREQUAL "INTERFACE_LIBRARY")
        continue()
      endif()
      get_target_property(librerie ${t} LINK_LIBRARIES)
      foreach(l IN LISTS librerie)
        if(NOT TARGET ${l})
          continue()
        endif()
        get_target_property(strato_l ${l} VELTO_STRATO)
        if(NOT strato_l STREQUAL "strato_l-NOTFOUND" AND strato_l GREATER strato)
          message(FATAL_ERROR "${t} (${cartella}) links ${l}, which comes later in the root list: "
                              "a folder uses only the folders before it")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
