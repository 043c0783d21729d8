# Makes up for the libraries that Debian does not build for MinGW.

# Debian's JUCE leaves PNG and JPEG to libpng and libjpeg. This swaps the graphics module's source for a copy that
# includes StbImageFormats.h in place of those two loaders.
function(trevantix_use_stb_image_formats)
    set(original "${JUCE_MODULES_DIR}/juce_graphics/juce_graphics.cpp")
    set(folder "${PROJECT_BINARY_DIR}/juce_graphics_with_stb")

    file(READ "${original}" source)
    string(REPLACE "#include \"image_formats/juce_JPEGLoader.cpp\"" "" source "${source}")
    string(REPLACE "#include \"" "#include \"juce_graphics/" source "${source}")
    string(REPLACE "juce_graphics/image_formats/juce_PNGLoader.cpp" "StbImageFormats.h" source "${source}")
    file(CONFIGURE OUTPUT "${folder}/juce_graphics.cpp" CONTENT "@source@" @ONLY)

    # Copied, because the native include folder must stay off a cross-compiler's path.
    find_path(STB_INCLUDE_DIR stb_image.h PATHS /usr/include/stb REQUIRED)
    file(COPY "${STB_INCLUDE_DIR}/stb_image.h" "${STB_INCLUDE_DIR}/stb_image_write.h" DESTINATION "${folder}")
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/StbImageFormats.h" "${folder}" COPYONLY)

    set_target_properties(juce_graphics PROPERTIES INTERFACE_SOURCES "${folder}/juce_graphics.cpp")
endfunction()

if(NOT EXISTS "${JUCE_MODULES_DIR}/juce_graphics/image_formats/pnglib")
    trevantix_use_stb_image_formats()
endif()

# JUCE has no DirectWrite under MinGW, and warns unless it is switched off.
target_compile_definitions(trevantix_juce_options INTERFACE JUCE_USE_DIRECTWRITE=0)

if(TREVANTIX_BUILD_TESTS)
    find_path(GOOGLETEST_SOURCE_DIR googlemock/CMakeLists.txt PATHS /usr/src/googletest REQUIRED)
    set(INSTALL_GTEST OFF CACHE BOOL "")
    add_subdirectory("${GOOGLETEST_SOURCE_DIR}" googletest EXCLUDE_FROM_ALL)
endif()
