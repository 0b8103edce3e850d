# moc reads every header it can find through the include folders, to learn
# the macros and types it may meet. Given the compiler's and OpenCV's folders
# as well, it reads the standard library and OpenCV again for every file it
# runs on: about 0.6 s of CPU a file, most of what automatic moc costs. What
# it needs beyond its own keywords is in our headers and Qt's (export macros,
# interface ids, the metatypes Qt declares), so it is run through a wrapper
# that hands it only those folders. The code it generates is the same (every
# generated file of the tree was compared); dependency files name only our
# headers and Qt's.
#
# A test class is a plain QObject whose slots take no arguments: moc writes
# the same code for it without reading a single header, and reading Qt's
# (QTest, QtWidgets) was 0.3 s of CPU a file, some 250 s of a cold build.
# The sources of targets marked VELTRANE_MOC_OWN_FILE are run through a
# second wrapper that gives moc no include folder for such files (every
# generated file of the test areas was compared); headers, and sources
# declaring more than slots, go through the first wrapper as before.
function(veltrane_moc_reads_project_headers)
  if(CMAKE_HOST_WIN32 OR NOT TARGET Qt6::moc OR NOT TARGET Qt6::Core)
    return()
  endif()
  get_target_property(VELTRANE_MOC_REAL Qt6::moc IMPORTED_LOCATION)
  if(NOT VELTRANE_MOC_REAL)
    get_target_property(VELTRANE_MOC_REAL Qt6::moc LOCATION)
  endif()
  # Qt's header root is the folder that holds QtCore.
  get_target_property(_qt_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  set(VELTRANE_MOC_QT_HEADERS "")
  foreach(_dir ${_qt_includes})
    if(_dir MATCHES "^(.*)/QtCore$")
      set(VELTRANE_MOC_QT_HEADERS ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(NOT VELTRANE_MOC_REAL OR NOT VELTRANE_MOC_QT_HEADERS)
    return()
  endif()
  set(VELTRANE_MOC_SOURCE_DIR ${CMAKE_SOURCE_DIR})
  set(VELTRANE_MOC_BINARY_DIR ${CMAKE_BINARY_DIR})
  set(_wrapper ${CMAKE_BINARY_DIR}/moc-project-includes.sh)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/moc-project-includes.sh.in ${_wrapper}
    @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(VELTRANE_MOC_PROJECT_WRAPPER ${_wrapper})
  set(_own_file ${CMAKE_BINARY_DIR}/moc-own-file.sh)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/moc-own-file.sh.in ${_own_file}
    @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  _veltrane_moc_wrap_dir(${CMAKE_SOURCE_DIR} ${_wrapper} ${_own_file})
endfunction()

function(_veltrane_moc_wrap_dir dir wrapper own_file)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_t ${_targets})
    get_target_property(_automoc ${_t} AUTOMOC)
    if(_automoc)
      get_target_property(_own ${_t} VELTRANE_MOC_OWN_FILE)
      if(_own)
        set_property(TARGET ${_t} PROPERTY AUTOMOC_EXECUTABLE ${own_file})
      else()
        set_property(TARGET ${_t} PROPERTY AUTOMOC_EXECUTABLE ${wrapper})
      endif()
    endif()
  endforeach()
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_d ${_subdirs})
    _veltrane_moc_wrap_dir(${_d} ${wrapper} ${own_file})
  endforeach()
endfunction()
