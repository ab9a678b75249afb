# cmake -DOBJDUMP=<objdump> -DFILE=<dll> -DEXPORT=<name> -P CheckExport.cmake
# Fails unless the library exports the name exactly so, without decoration (_name, name@8).
execute_process(COMMAND ${OBJDUMP} -p ${FILE} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "objdump could not read ${FILE}")
endif()
if(NOT dump MATCHES "\\[ *[0-9]+\\] ${EXPORT}[\r\n]")
  message(FATAL_ERROR "${FILE} does not export ${EXPORT} under that exact name")
endif()
