set(SKAT_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
add_compile_options(${SKAT_SANITIZER_FLAGS})
add_link_options(${SKAT_SANITIZER_FLAGS})
