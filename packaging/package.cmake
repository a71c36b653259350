# SPDX-FileCopyrightText: 2026 The Zuruv Valdoran developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# What an installation holds beside the programs (manual pages, the copyright
# statement, the changelog, the fonts' licences), and the Debian package that
# `make package` builds from it with CPack.
set(ZV_RELEASE_DATE "2026-12-15")
set(ZV_MAINTAINER "The Zuruv Valdoran developers <zuruv-valdoran@example.org>")
set(ZV_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/zuruv-valdoran)

# A manual page for each program, made from its own --help and --version.
find_program(ZV_GZIP gzip REQUIRED)
set(ZV_MANPAGES)
# A further argument names a program whose roff output are sections of the
# page too (the game's: how to play and the keys, from its handbook).
function(zv_manpage target section manual seeAlso)
  set(page ${CMAKE_BINARY_DIR}/man/${target}.${section})
  set(extra)
  set(extraDepends)
  if(ARGC GREATER 4)
    set(extra -DEXTRA=$<TARGET_FILE:${ARGV4}>)
    set(extraDepends ${ARGV4})
  endif()
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DNAME=${target}
            -DSECTION=${section} -DMANUAL=${manual} -DDATE=${ZV_RELEASE_DATE}
            -DSEE_ALSO=${seeAlso} -DOUTPUT=${page} ${extra}
            -P ${CMAKE_SOURCE_DIR}/packaging/manpage.cmake
    COMMAND ${ZV_GZIP} -9nf ${page}
    DEPENDS ${target} ${extraDepends} ${CMAKE_SOURCE_DIR}/packaging/manpage.cmake
    COMMENT "Writing the manual page of ${target}"
    VERBATIM)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  set(ZV_MANPAGES ${ZV_MANPAGES} ${page}.gz PARENT_SCOPE)
endfunction()
zv_manpage(zuruv-valdoran 6 "Games Manual" "zuruv-valdoran-par(6)" zv-handbook-roff)
zv_manpage(zuruv-valdoran-par 6 "Games Manual" "zuruv-valdoran(6)")

set(ZV_CHANGELOG ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(
  OUTPUT ${ZV_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND ${ZV_GZIP} -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > ${ZV_CHANGELOG}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(zv_docs ALL DEPENDS ${ZV_MANPAGES} ${ZV_CHANGELOG})

install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${ZV_CHANGELOG} DESTINATION ${ZV_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/assets/fonts/LICENSE-ComicNeue.txt
              ${CMAKE_SOURCE_DIR}/assets/fonts/LICENSE-Liberation.txt
        DESTINATION ${ZV_DOCDIR}/fonts)

# The Debian package: zuruv-valdoran_<version>_amd64.deb in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zuruv-valdoran)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zuruv Valdoran developers")
set(CPACK_PACKAGE_CONTACT ${ZV_MAINTAINER})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZV_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZV_LINK_ADDRESS})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sound library is loaded when the sound device first opens, after the
# first frame, so dpkg-shlibdeps cannot see it; the computed list is added
# after this one.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0 (>= 2.6.0)")
# The About window opens its web page with xdg-open; on a Wayland desktop
# the game's windows open natively with Qt's Wayland support (without it,
# through Xwayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "medieval five-reel slot machine played with credits")
set(CPACK_PACKAGE_DESCRIPTION "A single-player slot machine with five reels and twenty paylines, a wild
Shield, a Castle scatter that starts self-playing free spins with
multipliers, a double-up card gamble, and six player slots that keep their
credits and statistics between games. It is played with play credits only,
never real money.

The package also holds zuruv-valdoran-par, which prints the game's exact
mathematics (return to player, hit rate, volatility) from the rules that
pay every spin.")
include(CPack)
