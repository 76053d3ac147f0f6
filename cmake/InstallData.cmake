# Everything but the programs that an installation holds: the desktop entry, MIME type,
# icons and AppStream data for the menu and the file manager, the manual pages, the example
# log and the package's documentation files.
include(GNUInstallDirs)

set(ZELVORA_HOMEPAGE "https://zelvora.example.org" CACHE STRING
    "The project's web address, named in the AppStream data and the package")
set(ZELVORA_PACKAGE_MAINTAINER "Zelvora developers <zelvora@example.org>" CACHE STRING
    "Name and e-mail address of the package's maintainer")

set(desktop ${PROJECT_SOURCE_DIR}/resources/desktop)
set(generated ${PROJECT_BINARY_DIR}/installed)

# Debian wants manual pages and changelogs compressed, and without a time stamp (-n) so that
# the same sources make the same package.
function(zelvora_gzip_file source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9nc ${source} > ${output}
    DEPENDS ${source})
endfunction()

set(manpages zelvora-report.1)
if(ZELVORA_BUILD_GUI)
  list(PREPEND manpages zelvora.1)
endif()
set(compressed)
foreach(page ${manpages})
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.in ${generated}/${page} @ONLY)
  zelvora_gzip_file(${generated}/${page} ${generated}/${page}.gz)
  list(APPEND compressed ${generated}/${page}.gz)
  install(FILES ${generated}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/resources/package/changelog.in ${generated}/changelog @ONLY)
zelvora_gzip_file(${generated}/changelog ${generated}/changelog.gz)
list(APPEND compressed ${generated}/changelog.gz)
configure_file(${PROJECT_SOURCE_DIR}/resources/package/copyright.in ${generated}/copyright @ONLY)
add_custom_target(compressed_docs ALL DEPENDS ${compressed})

install(FILES ${generated}/copyright ${generated}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zelvora)
install(FILES ${PROJECT_SOURCE_DIR}/examples/sample-log.adi
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zelvora/examples)

if(ZELVORA_BUILD_GUI)
  configure_file(${desktop}/org.example.zelvora.metainfo.xml.in
                 ${generated}/org.example.zelvora.metainfo.xml @ONLY)
  install(FILES ${generated}/org.example.zelvora.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${desktop}/zelvora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${desktop}/zelvora.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  foreach(size 16 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/zelvora-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME zelvora.png)
  endforeach()
endif()
