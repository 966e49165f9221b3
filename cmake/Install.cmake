# Installing Quelmar as a desktop application: the executable, its desktop
# entry and the application icon in the hicolor theme, and a .deb of it all.
include(GNUInstallDirs)

add_executable(iconpng tools/iconpng/main.cpp)
target_link_libraries(iconpng PRIVATE quelmar_platform quelmar_resources)

set(QUELMAR_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
add_custom_command(
  OUTPUT ${QUELMAR_ICON_DIR}/32x32.png ${QUELMAR_ICON_DIR}/16x16.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QUELMAR_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:iconpng> 128 ${QUELMAR_ICON_DIR}
  DEPENDS iconpng
  COMMENT "Rendering the application icon as PNG")
add_custom_target(quelmar_icons ALL DEPENDS ${QUELMAR_ICON_DIR}/32x32.png ${QUELMAR_ICON_DIR}/16x16.png)

install(TARGETS quelmar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES desktop/quelmar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32)
  install(FILES ${QUELMAR_ICON_DIR}/${size}x${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME quelmar.png)
endforeach()

set(CPACK_PACKAGE_NAME quelmar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Shows a lit OpenGL scene, prints it and saves it as a bitmap")
set(CPACK_PACKAGE_CONTACT "Quelmar developers <quelmar@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries name only the EGL and GL dispatchers; the picture needs
# Mesa's implementation behind them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl-mesa0, libgl1-mesa-dri")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_GENERATOR DEB)
include(CPack)
