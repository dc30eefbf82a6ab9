# The Debian package (cpack -G DEB in a build folder): what cmake --install puts in place, under
# /usr: the program, the consent program beside it, and the library. Its dependencies are those
# dpkg-shlibdeps finds for the two programs and the library, plus the QML modules the interface
# imports, which no binary links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kettara)
set(CPACK_PACKAGE_VENDOR "Halvern")
set(CPACK_PACKAGE_CONTACT "Halvern <support@halvern.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop companion of the Kettara hardware wallet")
set(CPACK_PACKAGE_VERSION "3.303.2026.0714")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The library sits beside the program's other libraries: dpkg-shlibdeps finds it in the package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/tamberlib)
set(KETTARA_QML_PACKAGES
  qml6-module-qtqml-workerscript
  qml6-module-qtquick
  qml6-module-qtquick-window
  qml6-module-qtquick-controls
  qml6-module-qtquick-templates
  qml6-module-qtquick-layouts
  qml6-module-qtquick-dialogs
  qml6-module-qtquick-shapes
  qml6-module-qt5compat-graphicaleffects
  qml6-module-qtmultimedia
  qt6-qpa-plugins)
list(JOIN KETTARA_QML_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# A build that trusts the committed development update keys accepts installers and update hosts
# that anyone can forge: it is neither installed nor packaged unless the danger is named.
if(KETTARA_UPDATE_DEVELOPMENT_KEYS AND NOT KETTARA_PACKAGE_DEVELOPMENT_KEYS_INSECURE)
  message(STATUS "Packaging: refused, this build trusts the development update keys "
    "(set KETTARA_PACKAGE_DEVELOPMENT_KEYS_INSECURE=ON to package it anyway)")
  return()
endif()
if(KETTARA_UPDATE_DEVELOPMENT_KEYS)
  message(STATUS "Packaging: KETTARA_PACKAGE_DEVELOPMENT_KEYS_INSECURE is set; the package trusts the "
    "committed development update keys and must never be given to a user")
endif()
include(CPack)
