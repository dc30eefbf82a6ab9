# The Debian packages (cpack -G DEB in a build folder): what cmake --install puts in place, under
# /usr: the program, the consent program beside it, and the library, with the headers in a package
# of their own. The runtime dependencies are those dpkg-shlibdeps finds for the two programs and the
# library, plus the packages of the QML modules the interface imports, which no binary links.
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

# Two packages: "kettara" (the programs, the library's versioned .so, the udev rule, the desktop
# entry and the icon) and "libtamberlib-dev" (the public headers and the unversioned link).
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME kettara)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libtamberlib-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "Kettara's TamberLib: public headers and the development link")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "kettara (= ${CPACK_PACKAGE_VERSION})")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SHLIBDEPS OFF)

# What Debian's policy asks of the packages besides their files (lintian checks them; the copyright
# file and the changelog are cmake/PackageDocs.cmake's): an extended description, the shlibs file
# and the ldconfig trigger of the public library, and binaries without their symbol tables. The
# sanitizer builds keep their symbols, by which their reports name the functions.
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "Kettara unlocks the Kettara USB hardware wallet, manages its wallets,
shows balances and history, builds transactions for about two dozen chains,
has the device sign them and broadcasts them. The private keys stay on the
device, which signs only what its user confirms on it.")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/resources/linux/triggers)
if(NOT KETTARA_SANITIZE AND NOT KETTARA_TSAN)
  set(CPACK_STRIP_FILES ON)
endif()

# The QML modules the interface imports are linked by no binary, so dpkg-shlibdeps cannot see them:
# at packaging time cmake/QmlPackageDepends.cmake scans the imports of every QML file of both
# modules and adds the Debian package that holds each imported module to the runtime Depends.
# The list below comes on top: what the program loads without an import or a link (the platform
# plugins, the folder list that Qt Quick's own file dialog loads where the desktop offers none,
# libsecret, which the password store loads at its first request, the font that fontconfig hands
# Qt for Chinese, which Montserrat does not draw, and Qt's own translations, which the language
# list loads beside the program's).
set(KETTARA_BASE_PACKAGES qt6-qpa-plugins qml6-module-qt-labs-folderlistmodel libsecret-1-0 fonts-wqy-microhei
  qt6-translations-l10n)
list(JOIN KETTARA_BASE_PACKAGES ", " CPACK_KETTARA_BASE_DEPENDS)
get_target_property(CPACK_KETTARA_QML_SCANNER Qt6::qmlimportscanner LOCATION)
set(CPACK_KETTARA_QML_ROOTS ${PROJECT_SOURCE_DIR}/com ${PROJECT_SOURCE_DIR}/charts)
set(CPACK_KETTARA_QML_SYSTEM_DIR ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_QML})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/QmlPackageDepends.cmake)
# A build that trusts the committed test keys accepts what anyone can sign: it is neither installed
# nor packaged unless the danger is named (the top-level CMakeLists.txt says so at configure time).
if(KETTARA_TRUST_TEST_KEYS AND NOT KETTARA_PACKAGE_TEST_KEYS_INSECURE)
  return()
endif()
include(CPack)
