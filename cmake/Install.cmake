# Installing Quelmar as a desktop application: the executable, its desktop
# entry, AppStream metadata and manual page, the application icon in the
# hicolor theme, the copyright and changelog, and a .deb of it all.
include(GNUInstallDirs)

# Facts a distributor supplies: whom the package names as its maintainer, and
# the reverse-domain name software centres list the application under.
set(QUELMAR_PACKAGE_MAINTAINER "Quelmar developers <maintainer@quelmar.invalid>"
  CACHE STRING "The package's Maintainer field: a name and a mail address")
set(QUELMAR_APPSTREAM_ID "org.quelmar.quelmar"
  CACHE STRING "The AppStream component id (reverse domain name, lower case)")
# Software centres fetch the screenshot from under the homepage:
# <homepage>/screenshots/main-window.png is desktop/screenshots/main-window.png.
set(QUELMAR_HOMEPAGE "https://quelmar.invalid"
  CACHE STRING "The project's homepage, which publishes the AppStream screenshot")

add_executable(iconpng tools/iconpng/main.cpp tools/iconpng/CubeArt.cpp)
target_link_libraries(iconpng PRIVATE quelmar_platform_internals quelmar_resources)

# 16 and 32 pixels are the icon group's own pixel maps; the sizes docks,
# launchers and software centres show are drawn from the same cubes as shapes,
# and the theme's scalable icon is those shapes.
set(QUELMAR_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(QUELMAR_PIXEL_ICON_SIZES 16 32)
set(QUELMAR_DRAWN_ICON_SIZES 48 64 128 256)
set(quelmar_icon_files ${QUELMAR_ICON_DIR}/scalable.svg)
foreach(size ${QUELMAR_PIXEL_ICON_SIZES} ${QUELMAR_DRAWN_ICON_SIZES})
  list(APPEND quelmar_icon_files ${QUELMAR_ICON_DIR}/${size}x${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${quelmar_icon_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUELMAR_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:iconpng> 128 ${QUELMAR_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
    $<TARGET_FILE:iconpng> --drawn ${QUELMAR_ICON_DIR} ${QUELMAR_DRAWN_ICON_SIZES}
  DEPENDS iconpng
  COMMENT "Rendering the application icon as PNG and SVG")
add_custom_target(quelmar_icons ALL DEPENDS ${quelmar_icon_files})

install(TARGETS quelmar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES desktop/quelmar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Debian wants the manual page and the changelog compressed with gzip at its
# best, without a name or time stamp in the header (-9n), so that every build
# of the same text gives the same bytes.
set(QUELMAR_DOC_BUILD_DIR ${CMAKE_BINARY_DIR}/doc)
configure_file(doc/changelog.in ${QUELMAR_DOC_BUILD_DIR}/changelog @ONLY)
configure_file(desktop/quelmar.metainfo.xml.in
  ${QUELMAR_DOC_BUILD_DIR}/${QUELMAR_APPSTREAM_ID}.metainfo.xml @ONLY)
find_program(QUELMAR_GZIP gzip REQUIRED)
function(quelmar_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${QUELMAR_GZIP} -9n -c ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${output}"
    VERBATIM)
endfunction()
quelmar_gzip(${CMAKE_SOURCE_DIR}/doc/quelmar.1 ${QUELMAR_DOC_BUILD_DIR}/quelmar.1.gz)
quelmar_gzip(${QUELMAR_DOC_BUILD_DIR}/changelog ${QUELMAR_DOC_BUILD_DIR}/changelog.gz)
add_custom_target(quelmar_docs ALL
  DEPENDS ${QUELMAR_DOC_BUILD_DIR}/quelmar.1.gz ${QUELMAR_DOC_BUILD_DIR}/changelog.gz)

install(FILES ${QUELMAR_DOC_BUILD_DIR}/quelmar.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${QUELMAR_DOC_BUILD_DIR}/${QUELMAR_APPSTREAM_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES doc/copyright ${QUELMAR_DOC_BUILD_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quelmar)
foreach(size ${QUELMAR_PIXEL_ICON_SIZES} ${QUELMAR_DRAWN_ICON_SIZES})
  install(FILES ${QUELMAR_ICON_DIR}/${size}x${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME quelmar.png)
endforeach()
install(FILES ${QUELMAR_ICON_DIR}/scalable.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME quelmar.svg)

set(CPACK_PACKAGE_NAME quelmar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Shows a lit OpenGL scene, prints it and saves it as a bitmap")
set(CPACK_PACKAGE_CONTACT "${QUELMAR_PACKAGE_MAINTAINER}")
# CPack puts the summary above this text itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quelmar shows a lit three-dimensional OpenGL scene in its window: a blue wire
sphere, a green rod through it and a red cone on the rod's upper end.
.
After every paint it copies the window's pixels into a 32-bit image. Print and
Print Preview lay that image out three times on one page under coloured
captions, on a CUPS printer or into a PDF file; Save writes it to disk as a
Windows bitmap (BMP) file.")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries name only the EGL and GL dispatchers; the picture needs
# Mesa's implementation behind them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl-mesa0, libgl1-mesa-dri")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_GENERATOR DEB)
include(CPack)
