# Every outside library comes from Debian's packages (scripts/install-deps.sh).
find_package(Qt6 6.4 REQUIRED COMPONENTS
  Core Gui Widgets Network SerialPort Svg Multimedia OpenGL OpenGLWidgets
  Concurrent Core5Compat DBus Test LinguistTools)

# OpenCV by module: highgui is never linked, its Debian build pulls in Qt 5.
find_package(OpenCV 4 REQUIRED COMPONENTS
  core imgproc imgcodecs videoio calib3d objdetect aruco)

find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
find_package(assimp REQUIRED)
find_package(nanoflann REQUIRED)
find_package(QuaZip-Qt6 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(POLYCLIPPING REQUIRED IMPORTED_TARGET polyclipping)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(ZSTD REQUIRED IMPORTED_TARGET libzstd)
pkg_check_modules(DXFLIB REQUIRED IMPORTED_TARGET dxflib)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)

find_path(ZINT_INCLUDE_DIR zint.h REQUIRED)
find_library(ZINT_LIBRARY zint REQUIRED)
add_library(Zint::Zint UNKNOWN IMPORTED)
set_target_properties(Zint::Zint PROPERTIES
  IMPORTED_LOCATION ${ZINT_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${ZINT_INCLUDE_DIR})

add_library(OpenCV::Modules INTERFACE IMPORTED)
target_link_libraries(OpenCV::Modules INTERFACE
  opencv_core opencv_imgproc opencv_imgcodecs opencv_videoio opencv_calib3d
  opencv_objdetect opencv_aruco)
target_include_directories(OpenCV::Modules INTERFACE ${OpenCV_INCLUDE_DIRS})
