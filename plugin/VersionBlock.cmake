# Gives Windows modules the version block that JUCE leaves out, filled in from the plug-in's settings.
function(trevantix_add_version_block plugin)
    foreach(setting COMPANY_NAME DESCRIPTION PRODUCT_NAME VERSION)
        get_target_property(${setting} ${plugin} JUCE_${setting})
    endforeach()

    string(REGEX MATCH "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+" four_numbers "${VERSION}.0.0.0")
    string(REPLACE "." "," four_numbers "${four_numbers}")
    configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/VersionBlock.rc.in" VersionBlock.rc @ONLY)

    # A target of its own, because the resource compiler trips over the quotes in JUCE's definitions.
    add_library(${plugin}_version_block OBJECT "${CMAKE_CURRENT_BINARY_DIR}/VersionBlock.rc")

    foreach(module IN LISTS ARGN)
        target_link_libraries(${module} PRIVATE ${plugin}_version_block)
    endforeach()
endfunction()
