# ./run package: a Debian package of what `cmake --install` puts under the prefix. dpkg-shlibdeps
# finds the libraries the program links (FreeType, libpng, the C++ run time); the fonts it opens by
# path and the SDL2 of the live window are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vudazo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "VUDAZO for Linux developers <vudazo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "16-bit Windows 3.x library for Visual Basic programs, run on Linux")
set(CPACK_PACKAGE_DESCRIPTION
    "The vudazo command calls the VUDAZO library, a 16-bit Windows 3.x library for Visual Basic 1.0
programs, as a program that declared its functions would: strings, dates, bits and arrays, MS-DOS
files, the machine, list and text boxes, three-dimensional borders and five custom controls, over
stand-ins for Windows 3.x, MS-DOS, the BIOS and a Visual Basic host.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL, Xlib, cairo, FreeType and libpng are opened on demand, so the package names them itself.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libsdl2-2.0-0, libx11-6, libcairo2, libfreetype6, libpng16-16")
include(CPack)
