# Adds files of our own to a target. JUCE's modules are compiled into the same targets, so the warning flags go on
# the files and not on the target.
function(trevantix_add_sources target)
    target_sources(${target} PRIVATE ${ARGN})
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")

    get_target_property(flags juce_recommended_warning_flags INTERFACE_COMPILE_OPTIONS)

    if(TREVANTIX_WARNINGS_AS_ERRORS)
        list(APPEND flags $<IF:$<CXX_COMPILER_ID:MSVC>,/WX,-Werror>)
    endif()

    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS "${flags}")
endfunction()

# The JUCE configuration of everything in this project.
add_library(trevantix_juce_options INTERFACE)
target_compile_definitions(trevantix_juce_options INTERFACE
    JUCE_DISPLAY_SPLASH_SCREEN=0 # Allowed under the GPLv3 or a paid JUCE licence
    JUCE_MODAL_LOOPS_PERMITTED=1 # The preset dialogs are modal
    JUCE_USE_CURL=0
    JUCE_USE_FLAC=0
    JUCE_USE_OGGVORBIS=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_WEB_BROWSER=0)
