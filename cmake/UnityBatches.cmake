# Compiles the given C++ sources of a target in batches of eight, in the order given (a batch loads the
# precompiled header and instantiates the shared templates once). Every other source of the target,
# the generated ones included, compiles on its own, so a generated file that differs from clone to
# clone costs the compiler cache that one file, not a whole batch.
function(orvanti_unity_batches target prefix)
    if(NOT ORVANTI_UNITY_BUILD)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    set(count 0)
    foreach(source ${ARGN})
        if(source MATCHES "\\.cpp$")
            math(EXPR batch "${count} / 8")
            math(EXPR count "${count} + 1")
            set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${prefix}${batch}")
        endif()
    endforeach()
endfunction()
