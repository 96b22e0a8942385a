vrln_add_fuzzer(fuzz_load_image SOURCES ${VRLN_ENGINE_ALL} LIBRARIES ${VRLN_ENGINE_LIBS})
