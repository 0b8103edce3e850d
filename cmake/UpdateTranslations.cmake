# Refreshes the user-interface catalogues from the sources (cmake -P script).
#
#   cmake -DSOURCE_DIR=<tree> -DTS_DIR=<folder of the .ts files>
#         -DLUPDATE=<lupdate> -P cmake/UpdateTranslations.cmake
#
# Three catalogue families, each read from its own folders: the program
# (Language_*), the camera library (vLanguage_*) and the other libraries
# that show texts (DLanguage_*). The language suffixes are the ones the
# loader asks for, so Spanish and French differ between the families. The
# file writer (app/FileWriter) is compiled into every deliverable, so its
# texts are in every family; the number field (app/NumberField) is compiled
# into the program, the camera library and the 3D library, so its texts are
# in each of theirs.
# Existing translations are kept; texts no longer in the sources are dropped
# and no line numbers are written, so a refresh gives a clean diff.

foreach(_var SOURCE_DIR TS_DIR LUPDATE)
  if(NOT DEFINED ${_var})
    message(FATAL_ERROR "UpdateTranslations: ${_var} is not set")
  endif()
endforeach()

set(_families
  "Language|app|de,en,es,fr,it,jp,pt"
  "vLanguage|visionlib,app/FileWriter,app/NumberField|de,en,fra,it,jp,pt,spa"
  "DLanguage|corelib,model3dlib,orderclient,correctionlib,app/FileWriter,app/NumberField|de,en,es,fr,it,jp,pt")

foreach(_family ${_families})
  string(REPLACE "|" ";" _parts "${_family}")
  list(GET _parts 0 _prefix)
  list(GET _parts 1 _folders)
  list(GET _parts 2 _languages)
  string(REPLACE "," ";" _folders "${_folders}")
  string(REPLACE "," ";" _languages "${_languages}")
  set(_ts "")
  foreach(_language ${_languages})
    list(APPEND _ts ${TS_DIR}/${_prefix}_${_language}.ts)
  endforeach()
  set(_dirs "")
  foreach(_folder ${_folders})
    list(APPEND _dirs ${SOURCE_DIR}/${_folder})
  endforeach()
  execute_process(
    COMMAND ${LUPDATE} -silent -locations none -no-obsolete -source-language zh_CN
            ${_dirs} -ts ${_ts}
    RESULT_VARIABLE _result)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "lupdate failed for ${_prefix}: ${_result}")
  endif()
endforeach()
