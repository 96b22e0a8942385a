vrln_add_fuzzer(fuzz_project SOURCES ${VRLN_ENGINE_ALL} LIBRARIES ${VRLN_ENGINE_LIBS})
