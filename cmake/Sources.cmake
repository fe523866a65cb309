# vombel_sources(<var> FILES <file>...)
#
# Sets <var> to the listed files of the current source folder (absolute paths). Every
# listed file must exist, and every C++ source or header in the folder must be listed:
# a misnamed or forgotten file stops the configuration instead of dropping out of the
# build unnoticed.
function(vombel_sources var)
  cmake_parse_arguments(VS "" "" "FILES" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(listed "")
  foreach(f IN LISTS VS_FILES)
    if(NOT EXISTS ${dir}/${f})
      message(FATAL_ERROR "${dir}/CMakeLists.txt lists ${f}, which does not exist")
    endif()
    list(APPEND listed ${dir}/${f})
  endforeach()
  file(GLOB present CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.cc ${dir}/*.cxx ${dir}/*.hpp
       ${dir}/*.CPP ${dir}/*.H)
  foreach(f IN LISTS present)
    if(NOT f IN_LIST listed)
      get_filename_component(n ${f} NAME)
      message(FATAL_ERROR "${dir}/${n} is not listed in ${dir}/CMakeLists.txt: add it there (or rename it)")
    endif()
  endforeach()
  set(${var} ${listed} PARENT_SCOPE)
endfunction()
