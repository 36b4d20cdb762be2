# Checks that no window or record of the product reaches another window by a
# member's name: no QMetaObject::invokeMethod with a method name outside the
# data-entry framework (forms/), and no open window looked up by its name
# outside the registry (core/): an open window is reached through the
# interface it publishes (RegistroFinestre::Aperta<I>).
# Run: cmake -DSORGENTI=<source dir> -P ChiamatePerNome.cmake
set(errori 0)
foreach(c platform lockcomp core app company exposure ergonomics documents companydocs site siteplan sitedocs tools)
  if(NOT IS_DIRECTORY "${SORGENTI}/${c}")
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE "${SORGENTI}" "${SORGENTI}/${c}/*.h" "${SORGENTI}/${c}/*.cpp")
  foreach(f IN LISTS files)
    file(STRINGS "${SORGENTI}/${f}" righe REGEX "invokeMethod\\([^;]*\"")
    foreach(r IN LISTS righe)
      message(SEND_ERROR "${f}: chiamata per nome: ${r}")
      math(EXPR errori "${errori} + 1")
    endforeach()
    if(NOT c STREQUAL "core")
      file(STRINGS "${SORGENTI}/${f}" righe REGEX "RegistroFinestre::FinestraAperta\\(")
      foreach(r IN LISTS righe)
        message(SEND_ERROR "${f}: finestra aperta cercata per nome: ${r}")
        math(EXPR errori "${errori} + 1")
      endforeach()
    endif()
  endforeach()
endforeach()
if(errori GREATER 0)
  message(FATAL_ERROR "${errori} chiamate per nome tra finestre")
endif()
