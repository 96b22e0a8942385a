# What `cmake --install` puts where: the programs in bin/, the support files in
# share/voralune/ (where the programs look when there is no support/ folder beside them),
# and the files that make the designer known to the desktop.
include(GNUInstallDirs)

set(VRLN_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging/linux)
set(VRLN_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/voralune)

install(TARGETS voralune-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET voralune)
  install(TARGETS voralune RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The trailing slash installs the folder's content, not the folder itself.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/support/ DESTINATION ${VRLN_SHARE_DIR})
# The designer's translations, built into the folder src/app names in VRLN_LANG_DIR. The
# name may linger in the cache after the designer is switched off, hence the target check.
if(TARGET voralune AND DEFINED VRLN_LANG_DIR)
  install(DIRECTORY ${VRLN_LANG_DIR}/ DESTINATION ${VRLN_SHARE_DIR}/lang)
endif()

install(FILES ${VRLN_PACKAGING_DIR}/com.halvmark.Voralune.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VRLN_PACKAGING_DIR}/com.halvmark.Voralune.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME com.halvmark.Voralune.xml)
install(FILES ${VRLN_PACKAGING_DIR}/icons/com.halvmark.Voralune.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${VRLN_PACKAGING_DIR}/com.halvmark.Voralune.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
