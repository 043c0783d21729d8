# "cmake --install" puts the VST3 bundle, and nothing else, straight into the prefix. By default that is the folder
# where workstations look: ~/.vst3 on Linux, Common Files\VST3 on Windows. --prefix names another.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
    get_target_property(folder Trevantix JUCE_VST3_COPY_DIR)

    if(CMAKE_CROSSCOMPILING)
        set(folder "${PROJECT_BINARY_DIR}/install")
    endif()

    set_property(CACHE CMAKE_INSTALL_PREFIX PROPERTY VALUE "${folder}")
endif()

get_target_property(bundle Trevantix_VST3 JUCE_PLUGIN_ARTEFACT_FILE)
install(DIRECTORY "${bundle}" DESTINATION . USE_SOURCE_PERMISSIONS)
