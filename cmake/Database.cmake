# Dati/Tavro.Mdb is built from every subsystem's schema.sql, in subsystem order.
set(TAVRO_SCHEMAS)
foreach(sub IN LISTS TAVRO_SUBSYSTEMS)
  if(EXISTS ${CMAKE_SOURCE_DIR}/${sub}/schema.sql)
    list(APPEND TAVRO_SCHEMAS ${CMAKE_SOURCE_DIR}/${sub}/schema.sql)
  elseif(EXISTS ${CMAKE_SOURCE_DIR}/${sub}/dati/schema.sql)
    list(APPEND TAVRO_SCHEMAS ${CMAKE_SOURCE_DIR}/${sub}/dati/schema.sql)
  endif()
endforeach()
file(GLOB TAVRO_SCHEMA_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.csv)
add_custom_command(
  OUTPUT ${TAVRO_DIST}/Dati/Tavro.Mdb
  COMMAND mkdb ${TAVRO_DIST}/Dati/Tavro.Mdb ${TAVRO_SCHEMAS}
  DEPENDS mkdb ${TAVRO_SCHEMAS} ${TAVRO_SCHEMA_DATA}
  COMMENT "Building the default database Dati/Tavro.Mdb"
  VERBATIM)
add_custom_target(tavro_database ALL DEPENDS ${TAVRO_DIST}/Dati/Tavro.Mdb)
# The list is handed to the tests, which build the same database in a temp folder.
string(JOIN ";" TAVRO_SCHEMA_LIST ${TAVRO_SCHEMAS})
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/schemas.txt CONTENT "$<JOIN:${TAVRO_SCHEMAS},\n>\n")
