# Debian's own interpreter comes first, because its packages bring numpy.
find_program(VIMO_PYTHON python3 HINTS /usr/bin REQUIRED)

# Runs with every build. It works out for itself what has changed, so new and removed files need no new configuration.
add_custom_target(vimo_data ALL
  COMMAND ${VIMO_PYTHON} -B ${PROJECT_SOURCE_DIR}/tools/build_data.py ${PROJECT_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/data
  COMMENT "Updating the packaged data"
  VERBATIM)

function(vimo_programs_need_data folder)
  get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      add_dependencies(${target} vimo_data)
    endif()
  endforeach()
  get_directory_property(subfolders DIRECTORY ${folder} SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    vimo_programs_need_data(${subfolder})
  endforeach()
endfunction()

cmake_language(DEFER CALL vimo_programs_need_data ${PROJECT_SOURCE_DIR})
