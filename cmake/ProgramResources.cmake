# add_program_resources(<target> PRODUCT <text> DESCRIPTION <text>)
# Gives a program its application manifest (administrator rights, the Windows versions it
# supports, in a form that the loaders of Windows XP and Server 2003 accept) and its version
# resource, made from the templates beside this file.
set(MENDARA_VERSION 1.0.0.0)

function(add_program_resources target)
  cmake_parse_arguments(ARG "" "PRODUCT;DESCRIPTION" "" ${ARGN})
  get_target_property(output_name ${target} OUTPUT_NAME)
  if(NOT output_name)
    set(output_name ${target})
  endif()
  set(PROGRAM_PRODUCT "${ARG_PRODUCT}")
  set(PROGRAM_DESCRIPTION "${ARG_DESCRIPTION}")
  set(PROGRAM_INTERNAL_NAME "${output_name}")
  set(PROGRAM_FILE_NAME "${output_name}.exe")
  set(PROGRAM_IDENTITY "Mendara.${output_name}")
  set(PROGRAM_VERSION "${MENDARA_VERSION}")
  string(REPLACE "." "," PROGRAM_VERSION_COMMAS "${MENDARA_VERSION}")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_program)
  set(PROGRAM_MANIFEST_FILE "${dir}/${output_name}.exe.manifest")
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Program.manifest.in ${PROGRAM_MANIFEST_FILE} @ONLY)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ProgramInfo.rc.in ${dir}/ProgramInfo.rc @ONLY)
  target_sources(${target} PRIVATE ${dir}/ProgramInfo.rc)
  # The resource compiler reads the manifest when it compiles ProgramInfo.rc.
  set_source_files_properties(${dir}/ProgramInfo.rc PROPERTIES OBJECT_DEPENDS ${PROGRAM_MANIFEST_FILE})
endfunction()
