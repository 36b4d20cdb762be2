# Checks that no window or record of the product reaches another window by a
# member's name: no QMetaObject::invokeMethod with a method name, no signal or
# slot connected by its name, no property set or read on another object by a
# name that a class of the product declares as a Q_PROPERTY (the members a
# window takes from its opener) nor by a name that is not written out, all
# outside the data-entry framework (forms/); and no open window looked up by
# its name outside the registry (core/): an open window is reached through the
# interface it publishes (RegistroFinestre::Aperta<I>), a window opened by
# name is handed its values through the interface it publishes by one of the
# openers listed below, which refuse a window without it, and is created by
# name nowhere else. A window reads its own values through its members; the
# properties of controls (Tag, CausesValidation, ...) are no Q_PROPERTY of the
# product.
# Run: cmake -DSORGENTI=<source dir> -P ChiamatePerNome.cmake
set(errori 0)
set(cartelle platform lockcomp core app company exposure ergonomics documents companydocs site siteplan sitedocs tools)
set(sorgenti)
foreach(c IN LISTS cartelle)
  if(NOT IS_DIRECTORY "${SORGENTI}/${c}")
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE "${SORGENTI}" "${SORGENTI}/${c}/*.h" "${SORGENTI}/${c}/*.cpp")
  list(APPEND sorgenti ${files})
endforeach()

# The openers of windows by name outside core/: each hands the new window its
# values and refuses one without the interface asked for.
set(apritori forms/FinestraComune.cpp app/frmMain.cpp company/finestre/frmAziende_Dettaglio.cpp
             exposure/finestre/frmValRumori.cpp)

# The Q_PROPERTY names the product's classes declare.
set(proprieta)
foreach(f IN LISTS sorgenti)
  file(STRINGS "${SORGENTI}/${f}" righe REGEX "Q_PROPERTY\\(")
  foreach(r IN LISTS righe)
    if(r MATCHES "Q_PROPERTY\\( *[^ ]+ +([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND proprieta "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES proprieta)

foreach(f IN LISTS sorgenti)
  string(REGEX MATCH "^[^/]+" c "${f}")
  file(STRINGS "${SORGENTI}/${f}" righe REGEX "invokeMethod\\([^;]*\"")
  foreach(r IN LISTS righe)
    message(SEND_ERROR "${f}: chiamata per nome: ${r}")
    math(EXPR errori "${errori} + 1")
  endforeach()
  file(STRINGS "${SORGENTI}/${f}" righe REGEX "(^|[^A-Za-z0-9_])(SIGNAL|SLOT)\\(")
  foreach(r IN LISTS righe)
    message(SEND_ERROR "${f}: collegamento per nome: ${r}")
    math(EXPR errori "${errori} + 1")
  endforeach()
  # On another object: `x->setProperty(` or `x.property(`; a window's own
  # setProperty( without an object is its own business.
  file(STRINGS "${SORGENTI}/${f}" righe REGEX "(->|\\.)(setProperty|property)\\(")
  foreach(r IN LISTS righe)
    set(resto "${r}")
    while(resto MATCHES "(->|\\.)(setProperty|property)\\(([^)]*)(.*)$")
      set(argomento "${CMAKE_MATCH_3}")
      set(resto "${CMAKE_MATCH_4}")
      if(NOT argomento MATCHES "^ *\"")
        if(CMAKE_MATCH_2 STREQUAL "setProperty" OR NOT argomento MATCHES "^ *$")
          message(SEND_ERROR "${f}: proprietà con un nome non scritto: ${r}")
          math(EXPR errori "${errori} + 1")
        endif()
      elseif(argomento MATCHES "^ *\"([A-Za-z_][A-Za-z0-9_]*)\"")
        list(FIND proprieta "${CMAKE_MATCH_1}" i)
        if(i GREATER -1)
          message(SEND_ERROR "${f}: proprietà di un'altra finestra per nome: ${r}")
          math(EXPR errori "${errori} + 1")
        endif()
      endif()
    endwhile()
  endforeach()
  if(NOT c STREQUAL "core")
    file(STRINGS "${SORGENTI}/${f}" righe REGEX "RegistroFinestre::FinestraAperta\\(")
    foreach(r IN LISTS righe)
      message(SEND_ERROR "${f}: finestra aperta cercata per nome: ${r}")
      math(EXPR errori "${errori} + 1")
    endforeach()
  endif()
endforeach()
# The data-entry framework too creates no window by name but through its opener.
file(GLOB_RECURSE files RELATIVE "${SORGENTI}" "${SORGENTI}/forms/*.h" "${SORGENTI}/forms/*.cpp")
foreach(f IN LISTS sorgenti files)
  string(REGEX MATCH "^[^/]+" c "${f}")
  list(FIND apritori "${f}" apritore)
  if(NOT c STREQUAL "core" AND apritore EQUAL -1)
    file(STRINGS "${SORGENTI}/${f}" righe REGEX "RegistroFinestre::Crea\\(")
    foreach(r IN LISTS righe)
      message(SEND_ERROR "${f}: finestra creata per nome fuori da chi la apre per interfaccia: ${r}")
      math(EXPR errori "${errori} + 1")
    endforeach()
  endif()
endforeach()
if(errori GREATER 0)
  message(FATAL_ERROR "${errori} chiamate per nome tra finestre")
endif()
