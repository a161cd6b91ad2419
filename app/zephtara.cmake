# The game in a window, and how it is installed.
include(GNUInstallDirs)

add_executable(zephtara ${CMAKE_CURRENT_LIST_DIR}/zephtara.cpp)
target_link_libraries(zephtara PRIVATE zeph_desktop zeph_game)
target_compile_definitions(zephtara PRIVATE
  ZEPH_BUILD_DATA_DIR="${ZEPH_SOURCE_DIR}"
  ZEPH_INSTALLED_DATA_DIR="${CMAKE_INSTALL_DATADIR}/zephtara"
  ZEPH_VERSION="${PROJECT_VERSION}")

install(TARGETS zephtara RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${ZEPH_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zephtara/assets)
# The demo room of --demo.
install(DIRECTORY ${ZEPH_SOURCE_DIR}/tests/fixtures/desktop-demo/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zephtara/demo)
foreach(data_dir scenes config)
  install(DIRECTORY ${ZEPH_SOURCE_DIR}/${data_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zephtara/${data_dir})
endforeach()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/zephtara.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ZEPH_SOURCE_DIR}/assets/icons/zephtara.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
