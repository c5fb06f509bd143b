set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Tables name only the fields that differ from their defaults.
add_compile_options(-Wno-missing-field-initializers)
# GCC 12 warns falsely about plain std::string concatenation when optimising (GCC bug 105329).
add_compile_options(-Wno-restrict)
# A seed must give the same play on every processor.
add_compile_options(-ffp-contract=off)
add_link_options(-fuse-ld=mold)

option(CRUMBTRAIL_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(CRUMBTRAIL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
