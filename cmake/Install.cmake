include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/ZEDozeva)

install(TARGETS ZEDozeva EXPORT ZEDozevaTargets FILE_SET HEADERS)
install(TARGETS surface-module)
install(EXPORT ZEDozevaTargets NAMESPACE ZEDozeva:: DESTINATION ${package_dir})

write_basic_package_version_file(ZEDozevaConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/ZEDozevaConfig.cmake ${PROJECT_BINARY_DIR}/ZEDozevaConfigVersion.cmake
        DESTINATION ${package_dir})
